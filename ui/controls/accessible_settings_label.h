#pragma once

#include "ui/controls/pressable_accessible.h"

namespace pixmora {

class SettingsLabel;

// A settings label as a screen reader finds it: a button named by its
// caption, which it follows, whose press clicks it, which opens "Modify Data".
class AccessibleSettingsLabel : public PressableAccessible
{
public:
    explicit AccessibleSettingsLabel(SettingsLabel* label);

    QString text(QAccessible::Text t) const override;

private:
    const SettingsLabel& Label() const;
};

} // namespace pixmora
