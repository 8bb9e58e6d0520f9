#include "ui/controls/line_shape.h"

#include <QPainter>
#include <QPen>

namespace pixmora {

LineShape::LineShape(QPoint from, QPoint to, QWidget* parent)
    : QWidget(parent), from_(from), to_(to)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    FitGeometry();
}

void LineShape::SetBorderWidth(int width)
{
    borderWidth_ = width;
    FitGeometry();
    update();
}

void LineShape::FitGeometry()
{
    // The stroke is centred on the line or half a pixel beside it
    // (StrokeShift): half of it and one pixel more on each side hold it.
    const int reach = borderWidth_ / 2 + 1;
    // At width 15 the reach is 15 / 2 + 1 = 8, enough for the 7.5 pixels on each side. Normalizing
    // lets the points come in either order.
    setGeometry(QRect(from_, to_).normalized().adjusted(-reach, -reach, reach, reach));
}

void LineShape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(borderWidth_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPointF shift = StrokeShift();
    const QPoint origin = pos();
    painter.drawLine(QPointF(from_ - origin) + shift, QPointF(to_ - origin) + shift);
}

// A stroke of odd width centred on a pixel edge ends half-way through a
// pixel on each side: at a scale of 1 Qt rounds that to whole pixels, but at
// a whole scale of 2 or more half a block shows, a sliver above or beside
// the line's own row. Centred on the middle of the pixels, such a stroke
// covers the same pixels at a scale of 1 and whole blocks at every scale.
// Even widths already end on pixel edges.
QPointF LineShape::StrokeShift() const
{
    if (borderWidth_ % 2 == 0) {
        return {};
    }
    if (from_.y() == to_.y()) {
        return {0.0, 0.5};
    }
    if (from_.x() == to_.x()) {
        return {0.5, 0.0};
    }
    return {};
}

} // namespace pixmora
