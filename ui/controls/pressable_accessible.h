#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace pixmora {

// What a screen reader finds for a control that is clicked but is no button
// (a settings label, a colour swatch): a button whose press action runs the
// control's click(). Like Qt's own buttons, a press returns at once and the
// click follows from the event loop, so that a modal window it opens does not
// hold the reader. Each such control has its own interface, derived from this
// one, in the file beside it.
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(QWidget* control, std::function<void()> click);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    std::function<void()> click_;
};

// The factory a control installs (QAccessible::installFactory) so that Qt
// finds the `Accessible` interface for every `Control`. Qt keeps each factory
// once, however often it is installed.
template <typename Control, typename Accessible>
QAccessibleInterface* AccessibleFactory(const QString& /*className*/, QObject* object)
{
    if (auto* control = qobject_cast<Control*>(object)) {
        return new Accessible(control);
    }
    return nullptr;
}

} // namespace pixmora
