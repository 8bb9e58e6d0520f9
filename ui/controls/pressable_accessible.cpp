/*
 * Offers the press action ahead of the widget's own actions and queues the click it stands for.
 */
#include "ui/controls/pressable_accessible.h"

#include <QTimer>
#include <QWidget>

namespace pixmora {

PressableAccessible::PressableAccessible(QWidget* control, std::function<void()> click)
    : QAccessibleWidget(control, QAccessible::Button), click_(std::move(click))
{
}

QStringList PressableAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressableAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled()) {
        // With the widget as context, a click still waiting when the widget is destroyed is
        // dropped. The lambda copies the handler, so it does not depend on this interface living
        // on.
        QTimer::singleShot(0, widget(), [click = click_] { click(); });
    }
}

} // namespace pixmora
