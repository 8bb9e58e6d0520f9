#include "ui/look/caption_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>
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

// The captions that do not fit at a font, and the smallest share of its
// text's width or height that one of them has room for, below 1.
struct Shortfall
{
    qreal share = 1.0;
    std::vector<CaptionedControl> controls;
};

// Nothing when every caption fits at font.
std::optional<Shortfall> ShortfallAt(const std::vector<CaptionedControl>& controls,
                                     const QFont& font)
{
    const QFontMetrics metrics(font);
    Shortfall shortfall;
    for (const CaptionedControl& control : controls) {
        const auto caption = CaptionOf(*control.widget, metrics);
        if (!caption) {
            continue;
        }
        const QRect room = caption->room.intersected(control.uncovered);
        if (room.contains(caption->text)) {
            continue;
        }
        if (caption->text.width() > 0) {
            shortfall.share =
                std::min(shortfall.share, qreal(room.width()) / caption->text.width());
        }
        if (caption->text.height() > 0) {
            shortfall.share =
                std::min(shortfall.share, qreal(room.height()) / caption->text.height());
        }
        shortfall.controls.push_back(control);
    }
    if (shortfall.controls.empty()) {
        return std::nullopt;
    }
    // A caption that is merely placed outside its room still needs a smaller font.
    shortfall.share = std::clamp(shortfall.share, 0.0, 0.99);
    return shortfall;
}

// font made `steps` steps smaller, or nothing below the smallest size.
std::optional<QFont> StepsSmaller(QFont font, int steps)
{
    if (font.pointSizeF() > 0) {
        const qreal size = font.pointSizeF() - steps * kPointStep;
        if (size < kSmallestPointSize) {
            return std::nullopt;
        }
        font.setPointSizeF(size);
        return font;
    }
    const int size = font.pixelSize() - steps;
    if (size < kSmallestPixelSize) {
        return std::nullopt;
    }
    font.setPixelSize(size);
    return font;
}

// The fewest steps below font that bring its size to `share` of it or below,
// at least one; the smallest size where that lies lower.
int StepsToShare(const QFont& font, qreal share)
{
    const bool points = font.pointSizeF() > 0;
    const qreal size = points ? font.pointSizeF() : font.pixelSize();
    const qreal step = points ? kPointStep : 1.0;
    const qreal smallest = points ? kSmallestPointSize : kSmallestPixelSize;
    // Both bounds lie within a few hundred steps, so the conversion is exact.
    const qreal wanted = std::clamp(std::ceil(size * (1.0 - share) / step), 1.0,
                                    std::max(1.0, std::floor((size - smallest) / step)));
    return static_cast<int>(wanted);
}

} // namespace

// Text grows about as its font does, so the shortfall at root's own font says
// about where the captions start to fit: the search starts there and steps to
// the largest size that fits, instead of measuring every size on the way down.
void FitCaptionFont(QWidget& root)
{
    const std::vector<CaptionedControl> controls = CaptionedControls(root);
    const QFont own = root.font();
    const auto shortfall = ShortfallAt(controls, own);
    if (!shortfall) {
        root.setFont(own);
        return;
    }
    int steps = StepsToShare(own, shortfall->share);
    // A caption that fits at one size fits at every smaller one, so only the
    // captions short at root's own font are measured again.
    const auto fitsAt = [&](int atSteps) {
        const auto font = StepsSmaller(own, atSteps);
        return font && CaptionsFit(shortfall->controls, *font);
    };
    if (fitsAt(steps)) {
        while (steps > 1 && fitsAt(steps - 1)) {
            --steps;
        }
    } else {
        // Down to the smallest size, which stays when nothing fits.
        while (StepsSmaller(own, steps + 1)) {
            ++steps;
            if (fitsAt(steps)) {
                break;
            }
        }
    }
    if (const auto font = StepsSmaller(own, steps)) {
        root.setFont(*font);
    } else {
        root.setFont(own);
    }
}

} // namespace pixmora
