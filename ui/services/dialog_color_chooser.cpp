#include "ui/services/dialog_color_chooser.h"

#include "surface/qt/color_conversion.h"
#include "windowing/settled_window.h"

#include <QColorDialog>

namespace pixmora {

// The system's colour dialog, as QColorDialog::getColor opens it, but one
// that closes safely on Wayland.
std::optional<Color> DialogColorChooser::ShowColor(Color current, QWidget& owner)
{
    SettledWindow<QColorDialog> dialog(ToQColor(current), &owner);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

} // namespace pixmora
