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

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace pixmora
