#include "ui/controls/accessible_settings_label.h"

#include "ui/controls/settings_label.h"

namespace pixmora {

AccessibleSettingsLabel::AccessibleSettingsLabel(SettingsLabel* label)
    : PressableAccessible(label, [label] { label->click(); })
{
}

QString AccessibleSettingsLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        return Label().text();
    }
    return PressableAccessible::text(t);
}

const SettingsLabel& AccessibleSettingsLabel::Label() const
{
    return *static_cast<const SettingsLabel*>(widget());
}

} // namespace pixmora
