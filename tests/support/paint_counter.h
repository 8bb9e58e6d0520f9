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

} // namespace pixmora
