#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace pixmora {

// What a screen reader finds for a control that is clicked but is no button
// (a settings label, a colour swatch): a button whose press action clicks it.
// Like Qt's own buttons, a press returns at once and the click follows from
// the event loop, so that a modal window it opens does not hold the reader.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(QWidget* control, std::function<void()> click);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    std::function<void()> click_;
};

} // namespace pixmora
