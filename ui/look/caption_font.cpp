#include "ui/look/caption_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <optional>
#include <vector>

namespace pixmora {

namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr qreal kPointStep = 0.5;
constexpr int kSmallestPixelSize = 8;

// The caption as shown: without the '&' that marks an access key.
QString ShownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// The part of widget that no sibling stacked above it covers, in widget's own
// coordinates. A sibling that starts to the right of the widget's left edge
// cuts off the right of it; one that starts lower down cuts off the bottom.
QRect UncoveredRect(const QWidget& widget)
{
    QRect uncovered = widget.geometry();
    bool above = false;
    for (const QObject* child : widget.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == &widget) {
            above = true;
            continue;
        }
        if (!above || sibling == nullptr || sibling->isWindow() || sibling->isHidden() ||
            !sibling->geometry().intersects(uncovered)) {
            continue;
        }
        const QRect cover = sibling->geometry();
        if (cover.left() > uncovered.left()) {
            uncovered.setRight(cover.left() - 1);
        } else if (cover.top() > uncovered.top()) {
            uncovered.setBottom(cover.top() - 1);
        }
    }
    return uncovered.translated(-widget.pos());
}

// Where the caption would be drawn with font, and the room it has there.
struct CaptionPlace
{
    QRect text;
    QRect room;
};

std::optional<CaptionPlace> LabelCaption(const QLabel& label, const QFontMetrics& metrics)
{
    if (label.text().isEmpty()) {
        return std::nullopt;
    }
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return CaptionPlace{metrics.boundingRect(room, flags, label.text()), room};
}

std::optional<CaptionPlace> ButtonCaption(const QAbstractButton& button,
                                          const QFontMetrics& metrics)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.fontMetrics = metrics;
    option.text = button.text();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const auto element = radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
    const QRect room = button.style()->subElementRect(element, &option, &button);
    const Qt::Alignment alignment =
        radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter);
    return CaptionPlace{
        metrics.boundingRect(room, static_cast<int>(alignment), ShownCaption(button.text())), room};
}

std::optional<CaptionPlace> GroupBoxCaption(const QGroupBox& box, const QFontMetrics& metrics)
{
    if (box.title().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.fontMetrics = metrics;
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect text =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return CaptionPlace{text, box.rect()};
}

std::optional<CaptionPlace> CaptionOf(const QWidget& widget, const QFontMetrics& metrics)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return LabelCaption(*label, metrics);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return ButtonCaption(*button, metrics);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return GroupBoxCaption(*box, metrics);
    }
    return std::nullopt;
}

// A control whose caption takes root's font, and the part of it that no other
// control covers. Neither depends on the font, so they are found once.
struct CaptionedControl
{
    const QWidget* widget;
    QRect uncovered;
};

std::vector<CaptionedControl> CaptionedControls(const QWidget& root)
{
    std::vector<CaptionedControl> controls;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        // Controls with a font of their own keep it; hidden ones show nothing.
        if (widget->window() != root.window() || widget->isHidden() ||
            widget->testAttribute(Qt::WA_SetFont)) {
            continue;
        }
        controls.push_back({widget, UncoveredRect(*widget)});
    }
    return controls;
}

bool CaptionsFit(const std::vector<CaptionedControl>& controls, const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const auto& [widget, uncovered] : controls) {
        const auto caption = CaptionOf(*widget, metrics);
        if (caption && !caption->room.intersected(uncovered).contains(caption->text)) {
            return false;
        }
    }
    return true;
}

// One step smaller, or nothing when the font is as small as it may get.
std::optional<QFont> SmallerFont(QFont font)
{
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - kPointStep < kSmallestPointSize) {
            return std::nullopt;
        }
        font.setPointSizeF(font.pointSizeF() - kPointStep);
        return font;
    }
    if (font.pixelSize() - 1 < kSmallestPixelSize) {
        return std::nullopt;
    }
    font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

void FitCaptionFont(QWidget& root)
{
    const std::vector<CaptionedControl> controls = CaptionedControls(root);
    QFont font = root.font();
    while (!CaptionsFit(controls, font)) {
        const auto smaller = SmallerFont(font);
        if (!smaller) {
            break;
        }
        font = *smaller;
    }
    root.setFont(font);
}

} // namespace pixmora
