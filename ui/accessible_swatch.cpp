/*
 * Presents a swatch to screen readers with its colour as text and a press that emits the swatch's
 * clicked signal.
 */
#include "ui/accessible_swatch.h"

#include "ui/color_swatch.h"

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
    : PressableAccessible(swatch, [swatch] { emit swatch->clicked(); })
{
}

QString AccessibleSwatch::text(QAccessible::Text t) const
{
    // Read from the widget at each query, so a colour set later needs no update here.
    if (t == QAccessible::Value) {
        return ColorText(static_cast<const ColorSwatch*>(widget())->BackColor());
    }
    return PressableAccessible::text(t);
}

} // namespace pixmora
