#include "tests/support/drivers/maximise_request.h"

#include "tests/support/drivers/window_state_reports.h"

#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace pixmora {
namespace {

QString Described(const QRect& rect)
{
    return QStringLiteral("%1x%2 at (%3,%4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// Offscreen and on Windows the window system answers a maximise request with
// a report of its own; an X display answers only through a window manager,
// and the suites' Xvfb has none. Weston answers too, but its answer is not
// awaited: Qt 6.4's Wayland plugin acks weston's maximised configure and
// commits the window at its fixed size, which weston rejects by disconnecting
// the program. The program cannot stop that (Qt applies and acks the
// configure in one call), so on Wayland the window is looked at before weston
// has answered.
bool MaximiseIsAwaited()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"));
}

} // namespace

QString AskToMaximise(QWidget& window)
{
    const QRect before = window.geometry();
    const WindowStateReports reports(*window.windowHandle());
    window.setWindowState(Qt::WindowMaximized);
    // Until the window system has answered, the window has its size and place
    // whatever the program does.
    if (MaximiseIsAwaited() &&
        !QTest::qWaitFor([&] { return reports.Reported(Qt::WindowMaximized); })) {
        return QStringLiteral("the window system never reported the window maximised; its "
                              "reports: %1")
            .arg(reports.Described());
    }
    if (!QTest::qWaitFor([&] { return !window.isMaximized(); })) {
        return QStringLiteral("the window stays maximised");
    }
    if (!QTest::qWaitFor([&] { return window.geometry() == before; })) {
        return QStringLiteral("the window went from %1 to %2")
            .arg(Described(before), Described(window.geometry()));
    }
    if (window.windowHandle()->windowStates() != Qt::WindowNoState) {
        return QStringLiteral("its platform window keeps a state");
    }
    return {};
}

} // namespace pixmora
