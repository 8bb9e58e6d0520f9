#pragma once

#include <QString>

class QWidget;

namespace pixmora {

// Asks `window` to maximise, as a title-bar double-click or the window manager
// does, waits for the window system to report it maximised where that is
// awaited (not on X11 or Wayland), and then for the window to come back to its size and place,
// with no state left on its platform window. Returns what went otherwise, or
// nothing.
QString AskToMaximise(QWidget& window);

} // namespace pixmora
