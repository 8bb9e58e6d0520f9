#pragma once

#include <QIcon>
#include <functional>

namespace pixmora {

// An icon whose pictures are read only once it is first drawn, or asked for
// its sizes: `read` gives the icon itself, then.
//
// Qt's styles read an icon's picture file as the icon is made, and a
// program's first reading of a picture file loads every image-format plugin
// there is. An icon made with a window, for a control that may never show,
// would load them all before the window's first paint.
QIcon IconReadWhenDrawn(std::function<QIcon()> read);

} // namespace pixmora
