#include "ui/controls/focus_frame.h"

#include <QPainter>
#include <QRegion>

namespace pixmora {

FocusFrame::FocusFrame(QWidget& control) : QFocusFrame(control.parentWidget())
{
    setWidget(&control);
    FollowFocus();
}

// Qt's focus frame shows itself again whenever the control moves, shows or
// changes its place among its siblings; the control's focus has the last word.
bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    const bool taken = QFocusFrame::eventFilter(watched, event);
    if (watched == widget()) {
        FollowFocus();
    }
    return taken;
}

void FocusFrame::FollowFocus()
{
    setVisible(widget() != nullptr && widget()->hasFocus());
}

// Only the margin around the control is painted, whatever the style's mask.
void FocusFrame::paintEvent(QPaintEvent* /*event*/)
{
    if (widget() == nullptr) {
        return;
    }
    const QRect control(widget()->mapTo(parentWidget(), QPoint(0, 0)) - pos(), widget()->size());
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(control)));
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

} // namespace pixmora
