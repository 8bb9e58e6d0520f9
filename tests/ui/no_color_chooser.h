#pragma once

#include "ui/color_chooser.h"

namespace pixmora {

// For tests that never click a swatch: every opening is a Cancel.
class NoColorChooser : public ColorChooser
{
public:
    std::optional<Color> ShowColor(Color /*current*/, QWidget& /*owner*/) override
    {
        return std::nullopt;
    }
};

} // namespace pixmora
