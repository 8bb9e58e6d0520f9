#include "ui/controls/accessible_swatch.h"

#include "ui/controls/color_swatch.h"

namespace pixmora {

namespace {

QString ColorText(Color color)
{
    return QStringLiteral("red %1, green %2, blue %3")
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color));
}

} // namespace

AccessibleSwatch::AccessibleSwatch(ColorSwatch* swatch)
    : PressableAccessible(swatch, [swatch] { swatch->click(); })
{
}

// The colour is the swatch's value, and its description too: Qt's AT-SPI
// bridge passes a button's description on, but not its value.
QString AccessibleSwatch::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value || t == QAccessible::Description) {
        return ColorText(Swatch().BackColor());
    }
    return PressableAccessible::text(t);
}

const ColorSwatch& AccessibleSwatch::Swatch() const
{
    return *static_cast<const ColorSwatch*>(widget());
}

} // namespace pixmora
