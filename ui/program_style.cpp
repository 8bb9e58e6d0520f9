#include "ui/program_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace pixmora {

namespace {
constexpr int kOptionCircle = 13;
constexpr int kOptionCaptionGap = 4;
} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace pixmora
