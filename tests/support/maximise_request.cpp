/*
 * Asks a window to maximise and checks in turn that its state clears, its geometry returns and its
 * platform window holds no state; the first check to fail gives the text returned.
 */
#include "tests/support/maximise_request.h"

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

} // namespace

QString AskToMaximise(QWidget& window)
{
    const QRect before = window.geometry();
    window.setWindowState(Qt::WindowMaximized);
    // qWaitFor runs the event loop until the condition holds or its time is up.
    if (!QTest::qWaitFor([&] { return !window.isMaximized(); })) {
        return QStringLiteral("the window stays maximised");
    }
    if (!QTest::qWaitFor([&] { return window.geometry() == before; })) {
        return QStringLiteral("the window went from %1 to %2")
            .arg(Described(before), Described(window.geometry()));
    }
    // Read once, without waiting; the window must have its platform window by now.
    if (window.windowHandle()->windowStates() != Qt::WindowNoState) {
        return QStringLiteral("its platform window keeps a state");
    }
    return {};
}

} // namespace pixmora
