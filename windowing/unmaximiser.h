#pragma once

#include <QObject>

class QWidget;

namespace pixmora {

// Keeps a window of fixed size at its size and place when it is asked to
// maximise: by a double-click on its title bar, by a maximise button where
// the decoration shows one though the window asks for none, or by the window
// manager. Maximised, the desktop would move the window to the screen's
// corner and paint grey around its fixed contents; so its state goes back to
// normal at once. It is a child of the window it watches.
class Unmaximiser : public QObject
{
public:
    explicit Unmaximiser(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Unmaximise();

    QWidget& window_;
};

} // namespace pixmora
