#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

namespace pixmora {

// Counts the paint events of the widgets it is installed on: all of them, and
// those that repaint a whole widget, as its own update() asks for. A window
// moved away or closed above a widget repaints only the part it uncovers.
class PaintCounter : public QObject
{
public:
    int count = 0;
    int wholeCount = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            const auto* widget = qobject_cast<QWidget*>(watched);
            const QRegion painted = static_cast<QPaintEvent*>(event)->region();
            if (widget != nullptr && QRegion(widget->rect()).subtracted(painted).isEmpty()) {
                ++wholeCount;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Makes a round trip to the display where its platform has one (X11), so that
// what the display has sent is taken in, then asks for a repaint of the
// widget's top-left pixel and waits for its paint. Qt paints whatever was
// asked of the widget before no later than that: before it, or with it, as
// one paint of more than the pixel (a whole one, where the whole widget was
// asked). Says whether the paint came.
[[nodiscard]] bool PaintedAfterAllAsked(QWidget& widget);

// Waits until `counter` has counted `repaints` whole repaints of `widget`, and
// then for whatever was asked of it meanwhile (PaintedAfterAllAsked): a count
// taken then holds every repaint asked for so far. Says whether both came.
[[nodiscard]] bool WholeRepaintsCame(QWidget& widget, const PaintCounter& counter, int repaints);

} // namespace pixmora
