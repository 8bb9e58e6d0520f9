/*
 * Fits a widget around a line and paints the line in it. The end points stay in the parent's
 * coordinates, so a new width only needs a new geometry.
 */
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
    // The stroke is centred on the line: half of it lies on each side.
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
    // The widget's position turns parent coordinates into its own.
    const QPoint origin = pos();
    painter.drawLine(from_ - origin, to_ - origin);
}

} // namespace pixmora
