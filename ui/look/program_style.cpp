#include "ui/look/program_style.h"

#include "ui/look/icon_read_when_drawn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <optional>
#include <qdrawutil.h>

namespace pixmora {

namespace {

constexpr int kOptionCircle = 13;
constexpr int kOptionCaptionGap = 4;
// A frame's caption: where it starts on the top line, and the gap the line
// leaves on either side of it.
constexpr int kFrameCaptionIndent = 6;
constexpr int kFrameCaptionGap = 2;
constexpr int kFrameContentsMargin = 2;

// A frame with a caption, drawn the classic way: the caption sits on the top
// line, which runs through the middle of the caption's height. Frames with a
// check box are left to Fusion.
bool IsCaptionedFrame(const QStyleOptionGroupBox& frame)
{
    return !frame.text.isEmpty() && !frame.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
}

std::optional<QRect> FramePart(const QStyleOptionGroupBox& frame, QStyle::SubControl part)
{
    const int captionHeight = frame.fontMetrics.height();
    const QRect line = frame.rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (part) {
    case QStyle::SC_GroupBoxFrame:
        return line;
    case QStyle::SC_GroupBoxLabel: {
        const int width = frame.fontMetrics.horizontalAdvance(frame.text) + 2 * kFrameCaptionGap;
        return QRect(frame.rect.left() + kFrameCaptionIndent, frame.rect.top(), width,
                     captionHeight);
    }
    case QStyle::SC_GroupBoxContents:
        return line.adjusted(kFrameContentsMargin, captionHeight - captionHeight / 2,
                             -kFrameContentsMargin, -kFrameContentsMargin);
    default:
        return std::nullopt;
    }
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Every menu bar makes its extension button, with its arrow, as it is made;
// read then, the arrow's picture would load every image-format plugin before
// the window's first paint.
QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The arrow points the way the control's text runs; the control itself
    // may be gone when the arrow is read.
    QStyleOption direction;
    direction.direction = option != nullptr   ? option->direction
                          : widget != nullptr ? widget->layoutDirection()
                                              : QGuiApplication::layoutDirection();
    const QPointer<QStyle> base(baseStyle());
    return IconReadWhenDrawn([base, standardIcon, direction] {
        return base ? base->standardIcon(standardIcon, &direction) : QIcon();
    });
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kOptionCircle;
    case PM_RadioButtonLabelSpacing:
        return kOptionCaptionGap;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Some desktops put an icon on the buttons of message boxes; Pixmora's
// messages have a plain OK button on every desktop.
int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Fusion puts a frame's caption above its box, and so the top line runs
// through the first option of the line data dialog's frames.
QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (frame != nullptr && IsCaptionedFrame(*frame)) {
            if (const auto part = FramePart(*frame, subControl)) {
                return *part;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (frame != nullptr && IsCaptionedFrame(*frame)) {
            DrawFrame(*frame, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// An etched line, as the main window's settings panel has, broken where the
// caption stands on it.
void ProgramStyle::DrawFrame(const QStyleOptionGroupBox& frame, QPainter& painter,
                             const QWidget* widget) const
{
    const QRect line = subControlRect(CC_GroupBox, &frame, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(CC_GroupBox, &frame, SC_GroupBoxLabel, widget);
    painter.save();
    painter.setClipRegion(QRegion(frame.rect).subtracted(QRegion(caption)));
    qDrawShadeRect(&painter, line, frame.palette, true, 1, 0);
    painter.restore();
    const bool enabled = frame.state.testFlag(State_Enabled);
    const int mnemonic = styleHint(SH_UnderlineShortcut, &frame, widget) != 0
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    drawItemText(&painter, caption, Qt::AlignCenter | mnemonic, frame.palette, enabled, frame.text,
                 QPalette::WindowText);
}

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace pixmora
