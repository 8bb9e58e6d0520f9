#pragma once

#include "ui/controls/pressable_accessible.h"

namespace pixmora {

class ColorSwatch;

// A colour swatch as a screen reader finds it: a button named by the label
// beside it, whose value and description are the colour it shows ("red 224,
// green 224, blue 224") and whose press clicks it, which opens the colour
// chooser.
class AccessibleSwatch : public PressableAccessible
{
public:
    explicit AccessibleSwatch(ColorSwatch* swatch);

    QString text(QAccessible::Text t) const override;

private:
    const ColorSwatch& Swatch() const;
};

} // namespace pixmora
