/*
 * Turns a left-button release on one watched widget into a clicked signal, and keeps left presses
 * and releases from the widget's own handlers.
 */
#include "ui/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace pixmora {

ClickFilter::ClickFilter(QWidget& control) : QObject(&control), control_(control)
{
    control.installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched != &control_ || !(press || release)) {
        return QObject::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return QObject::eventFilter(watched, event);
    }
    // A release after dragging off the control is still consumed, but gives no click.
    if (release && control_.rect().contains(mouse->position().toPoint())) {
        emit clicked();
    }
    return true;
}

} // namespace pixmora
