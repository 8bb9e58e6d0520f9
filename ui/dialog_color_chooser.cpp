/*
 * Asks for a colour in Qt's modal dialog, converting Color on the way in and out.
 */
#include "ui/dialog_color_chooser.h"

#include "ui/color_conversion.h"

#include <QColorDialog>

namespace pixmora {

std::optional<Color> DialogColorChooser::ShowColor(Color current, QWidget& owner)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(current), &owner);
    // Cancel comes back as an invalid colour.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return FromQColor(chosen);
}

} // namespace pixmora
