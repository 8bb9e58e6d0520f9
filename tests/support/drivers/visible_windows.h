#pragma once

#include <QWidgetList>

namespace pixmora {

// The top-level windows now on screen, in the order Qt lists them.
QWidgetList VisibleWindows();

} // namespace pixmora
