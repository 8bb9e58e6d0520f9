/*
 * Gives a settings label a press action that emits the label's own clicked signal, and reads its
 * accessible name from the caption at each query.
 */
#include "ui/accessible_settings_label.h"

#include "ui/settings_label.h"

namespace pixmora {

AccessibleSettingsLabel::AccessibleSettingsLabel(SettingsLabel* label)
    : PressableAccessible(label, [label] { emit label->clicked(); })
{
}

QString AccessibleSettingsLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return static_cast<const SettingsLabel*>(widget())->text();
    }
    return PressableAccessible::text(t);
}

} // namespace pixmora
