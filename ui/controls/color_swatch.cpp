#include "ui/controls/color_swatch.h"

#include "surface/qt/color_conversion.h"
#include "ui/controls/accessible_swatch.h"
#include "ui/controls/left_click.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace pixmora {

namespace {

// Black on a light colour, white on a dark one.
QColor ContrastingColor(const QColor& color)
{
    constexpr int kMiddleGrey = 128;
    return qGray(color.rgb()) < kMiddleGrey ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

ColorSwatch::ColorSwatch(Color color, QWidget* parent) : QFrame(parent), backColor_(color)
{
    QAccessible::installFactory(&AccessibleFactory<ColorSwatch, AccessibleSwatch>);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // The hand says that a click does something here.
    setCursor(Qt::PointingHandCursor);
}

// A screen reader keeps what it read of the swatch until told that it changed.
void ColorSwatch::SetBackColor(Color color)
{
    backColor_ = color;
    update();
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void ColorSwatch::click()
{
    emit clicked();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QColor color = ToQColor(backColor_);
        painter.fillRect(contentsRect(), color);
        // The style's focus mark fills what it frames with a tint, and the
        // swatch must show its colour exactly; so the mark is a dotted line,
        // shown like the style's own only once the keyboard has moved the focus.
        if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            painter.setPen(QPen(ContrastingColor(color), 1, Qt::DotLine));
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (!TakeLeftClick(*this, *event, [this] { click(); })) {
        QFrame::mousePressEvent(event);
    }
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (!TakeLeftClick(*this, *event, [this] { click(); })) {
        QFrame::mouseReleaseEvent(event);
    }
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

} // namespace pixmora
