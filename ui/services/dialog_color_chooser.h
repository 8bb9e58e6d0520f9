#pragma once

#include "ui/services/color_chooser.h"

namespace pixmora {

// The system's colour chooser: Qt's colour dialog, modal and owned by the
// window that asks.
class DialogColorChooser : public ColorChooser
{
public:
    std::optional<Color> ShowColor(Color current, QWidget& owner) override;
};

} // namespace pixmora
