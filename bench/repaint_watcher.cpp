/*
 * Turns the event loop until an event filter on the widget has seen a paint or the time is up. Arm
 * must come before the action that repaints, or an earlier paint ends the wait at once.
 */
#include "bench/repaint_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pixmora::bench {

RepaintWatcher::RepaintWatcher(QWidget& widget) : widget_(widget)
{
    widget_.installEventFilter(this);
}

RepaintWatcher::~RepaintWatcher()
{
    widget_.removeEventFilter(this);
}

bool RepaintWatcher::WaitForPaint(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!painted_ && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return painted_;
}

bool RepaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &widget_ && event->type() == QEvent::Paint) {
        painted_ = true;
    }
    return false;
}

} // namespace pixmora::bench
