#pragma once

#include <QLatin1String>
#include <QRect>

namespace pixmora {

// Gives a newly made control of a window its object name, the name the
// program's layout knows it by (and by which it is found), and its place in its
// container.
template <typename Control>
Control* NameAndPlace(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace pixmora
