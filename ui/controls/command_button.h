#pragma once

#include <QPushButton>

namespace pixmora {

// A push button that is never a default button: Enter presses it only while it
// has the focus, as Space does, and Enter elsewhere in its window presses nothing.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pixmora
