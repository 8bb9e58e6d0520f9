#include "ui/accessible_controls.h"

#include "ui/accessible_settings_label.h"
#include "ui/accessible_swatch.h"
#include "ui/color_swatch.h"
#include "ui/settings_label.h"

#include <QAccessible>

namespace pixmora {

namespace {

QAccessibleInterface* AccessibleControl(const QString& /*className*/, QObject* object)
{
    if (auto* label = qobject_cast<SettingsLabel*>(object)) {
        return new AccessibleSettingsLabel(label);
    }
    if (auto* swatch = qobject_cast<ColorSwatch*>(object)) {
        return new AccessibleSwatch(swatch);
    }
    return nullptr;
}

} // namespace

// Qt keeps each factory once, however often it is installed.
void UseAccessibleControls()
{
    QAccessible::installFactory(&AccessibleControl);
}

} // namespace pixmora
