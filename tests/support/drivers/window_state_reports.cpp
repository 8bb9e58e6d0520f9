/*
 * Collects a window's state reports by watching its events from outside. The constructor starts
 * the watch, the event filter appends to a list as events are delivered, and the queries only read
 * that list, so a report counts once the event loop has handled it.
 */
#include "tests/support/drivers/window_state_reports.h"

#include <QEvent>
#include <QMetaEnum>
#include <QStringList>
#include <QWindow>
#include <algorithm>

namespace pixmora {

WindowStateReports::WindowStateReports(QWindow& window) : window_(window)
{
    window_.installEventFilter(this);
}

bool WindowStateReports::Reported(Qt::WindowStates states) const
{
    // One single report must hold all the states: minimized followed by maximized does not answer
    // for both together. With WindowNoState any report will do, and with no reports the answer is
    // false.
    return std::any_of(reported_.cbegin(), reported_.cend(), [states](Qt::WindowStates reported) {
        return (reported & states) == states;
    });
}

QString WindowStateReports::Described() const
{
    if (reported_.isEmpty()) {
        return QStringLiteral("none");
    }
    QStringList named;
    for (const Qt::WindowStates states : reported_) {
        named.append(StatesNamed(states));
    }
    return named.join(QStringLiteral(", then "));
}

// Qt has set the platform window's state to the reported one when it
// delivers the report.
bool WindowStateReports::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        reported_.append(window_.windowStates());
    }
    return QObject::eventFilter(watched, event);
}

QString StatesNamed(Qt::WindowStates states)
{
    if (states == Qt::WindowNoState) {
        return QStringLiteral("WindowNoState");
    }
    return QString::fromLatin1(
        QMetaEnum::fromType<Qt::WindowStates>().valueToKeys(static_cast<int>(states.toInt())));
}

} // namespace pixmora
