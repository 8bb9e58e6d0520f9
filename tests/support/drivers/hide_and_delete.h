#pragma once

#include <memory>

namespace pixmora {

// Deletes a window as the program ends its own: hidden first. The program's
// windows then wait for the display's answer to their last frame, which
// Wayland on Qt 6.4 needs (windowing/last_frame_hide.h); deleting a window still on
// screen hides it without that wait.
template <typename Window> void HideAndDelete(std::unique_ptr<Window>& window)
{
    if (window != nullptr) {
        window->hide();
        window.reset();
    }
}

} // namespace pixmora
