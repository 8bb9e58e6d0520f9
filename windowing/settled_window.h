#pragma once

#include "windowing/last_frame_hide.h"

namespace pixmora {

// A top-level window of the given kind whose every hiding (a close, "Done",
// Escape, the program's exit) waits for the display's answer to its last
// frame, so that hiding it and deleting it afterwards are safe: for the
// windows the program shows as Qt makes them, a message box or the colour
// dialog, which have no class of their own to wait in. The symptom, where it
// is met, the upstream report and when this can go are LastFrameHide's.
template <typename Window> class SettledWindow : public Window
{
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible) {
            Window::setVisible(true);
            return;
        }
        lastFrame_.Run([this] { Window::setVisible(false); });
    }

private:
    LastFrameHide lastFrame_{*this};
};

} // namespace pixmora
