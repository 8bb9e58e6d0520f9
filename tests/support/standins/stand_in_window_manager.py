"""Does to a window on an X display without a window manager what a
compositing window manager (Xfce's, GNOME's on Xorg) may do to it: minimises
it alone, marking it iconic (WM_STATE) while it stays mapped, so that the
window manager can still show it in previews, and takes the focus off it; or
gives it the input focus, as such a window manager does for a window clicked.
  stand_in_window_manager.py iconify|focus WINDOW-ID
Run with the display in DISPLAY."""

import sys

from Xlib import X, Xatom, display

ICONIC_STATE = 3


def event_time(screen, window):
    """The server's time, from a property changed on window: the program that
    owns window learns it too, and a focus it hands on at that time holds."""
    window.change_attributes(event_mask=X.PropertyChangeMask)
    mark = screen.intern_atom("_PIXMORA_STAND_IN_TIME")
    window.change_property(mark, Xatom.CARDINAL, 32, [0])
    while True:
        event = screen.next_event()
        if event.type == X.PropertyNotify and event.atom == mark:
            return event.time


def main():
    command, window_id = sys.argv[1], int(sys.argv[2])
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    if command == "iconify":
        wm_state = screen.intern_atom("WM_STATE")
        window.change_property(wm_state, wm_state, 32, [ICONIC_STATE, X.NONE])
        # A minimised window keeps no focus.
        screen.screen().root.set_input_focus(X.RevertToPointerRoot, event_time(screen, window))
    elif command == "focus":
        window.set_input_focus(X.RevertToParent, event_time(screen, window))
    else:
        sys.exit(f"stand_in_window_manager: no command {command!r}")
    screen.sync()


if __name__ == "__main__":
    main()
