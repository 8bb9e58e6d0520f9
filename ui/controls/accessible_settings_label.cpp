#include "ui/controls/accessible_settings_label.h"

#include "ui/controls/settings_label.h"

namespace pixmora {

AccessibleSettingsLabel::AccessibleSettingsLabel(SettingsLabel* label)
    : PressableAccessible(label, [label] { label->click(); })
{
}

// The description is the one the window gives, and none where it gives none:
// not the tooltip, which Qt would take in its place, and which says what a
// click does, as the button's press action does already.
QString AccessibleSettingsLabel::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return Label().text();
    case QAccessible::Description:
        return Label().accessibleDescription();
    default:
        return PressableAccessible::text(t);
    }
}

const SettingsLabel& AccessibleSettingsLabel::Label() const
{
    return *static_cast<const SettingsLabel*>(widget());
}

} // namespace pixmora
