/*
 * Paints a box in one stored colour and joins mouse and keyboard input into one clicked signal.
 * Mouse clicks arrive through a ClickFilter, keys through keyPressEvent. SetBackColor only stores
 * the colour and schedules a repaint.
 */
#include "ui/color_swatch.h"

#include "ui/accessible_controls.h"
#include "ui/click_filter.h"
#include "ui/color_conversion.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace pixmora {

ColorSwatch::ColorSwatch(Color color, QWidget* parent) : QFrame(parent), backColor_(color)
{
    UseAccessibleControls();
    connect(new ClickFilter(*this), &ClickFilter::clicked, this, &ColorSwatch::clicked);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorSwatch::SetBackColor(Color color)
{
    backColor_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent draws the border, since a
        // widget takes only one active painter at a time.
        QPainter painter(this);
        painter.fillRect(contentsRect(), ToQColor(backColor_));
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = contentsRect().adjusted(1, 1, -1, -1);
            option.backgroundColor = ToQColor(backColor_);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
    QFrame::paintEvent(event);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keypad Enter carries KeypadModifier, so that bit is ignored; Ctrl+Space goes on to the
        // base class.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

} // namespace pixmora
