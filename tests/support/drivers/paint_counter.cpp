/*
 * Finds out whether a widget's pending paints are done by asking for one pixel more and watching
 * for the paint that covers it. WholeRepaintsCame waits for the count first, then hands over to
 * PaintedAfterAllAsked.
 */
#include "tests/support/drivers/paint_counter.h"

#include <QGuiApplication>
#include <QTest>

namespace pixmora {
namespace {

constexpr QPoint kPixel(0, 0);

class PixelPaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint of some other part of the widget does not end the wait.
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(kPixel)) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool PaintedAfterAllAsked(QWidget& widget)
{
    QGuiApplication::sync();
    PixelPaintWatch watch;
    widget.installEventFilter(&watch);
    // The widget must be visible: update() does nothing on a hidden one, so the wait would run out
    // and give false.
    widget.update(QRect(kPixel, QSize(1, 1)));
    const bool painted = QTest::qWaitFor([&watch] { return watch.painted; });
    widget.removeEventFilter(&watch);
    return painted;
}

bool WholeRepaintsCame(QWidget& widget, const PaintCounter& counter, int repaints)
{
    // If the count is not reached in time, the second wait is skipped.
    return QTest::qWaitFor([&] { return counter.wholeCount >= repaints; }) &&
           PaintedAfterAllAsked(widget);
}

} // namespace pixmora
