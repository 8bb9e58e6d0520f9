#pragma once

#include "surface/color.h"

#include <optional>

class QWidget;

namespace pixmora {

// The colour chooser of the main window's two swatches. The window asks it for
// a colour, opened on the colour chosen last; how it asks the user is the
// chooser's own.
class ColorChooser
{
public:
    virtual ~ColorChooser() = default;

    // Shows the chooser modally over owner with current selected. Returns the
    // colour the user confirmed, or nothing when the user cancelled.
    virtual std::optional<Color> ShowColor(Color current, QWidget& owner) = 0;
};

} // namespace pixmora
