#pragma once

#include "surface/color.h"

#include <QColor>

namespace pixmora {

// The program keeps colours as &H00BBGGRR; Qt's widgets and dialogs use QColor.
inline QColor ToQColor(Color color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

inline Color FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
               static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace pixmora
