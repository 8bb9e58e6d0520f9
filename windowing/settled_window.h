#pragma once

#include "windowing/last_frame_hide.h"

#include <QObject>
#include <QWidget>
#include <concepts>

namespace pixmora {

// A fix that watches a window from outside it, made with the window as a
// child of it (Unmaximiser, ModalRecall).
template <typename Fix>
concept WindowFix = std::derived_from<Fix, QObject> && std::constructible_from<Fix, QWidget&>;

// A top-level window of the given kind with the window-system fixes it needs,
// named where the window is declared (windowing/README.md lists them all):
// each of Fixes is made with the window, and every hiding of it (a close,
// "Done", Escape, the program's exit) waits for the display's answer to its
// last frame (LastFrameHide), so that hiding it and deleting it afterwards
// are safe. Each of the program's windows is one: the main window and the
// line data dialog derive from it, and the message boxes and the colour
// dialog, which have no class of their own, are made as one. The wait is here
// and not in a fix of its own, as Qt tells a window nothing before it hides it.
template <std::derived_from<QWidget> Window, WindowFix... Fixes> class SettledWindow : public Window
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
    // Makes each of Fixes for the window, which owns it from then on.
    struct MadeFixes
    {
        explicit MadeFixes(QWidget& window) { (new Fixes(window), ...); }
    };

    LastFrameHide lastFrame_{*this};
    MadeFixes fixes_{*this};
};

} // namespace pixmora
