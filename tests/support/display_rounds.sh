# shellcheck shell=bash
# Sourced by the test command (scripts/test.sh) and by the soak of the window
# suites (tools/soak-window-suites.sh): which window suites run on which of
# the test command's displays, beyond ctest, which runs every suite on Qt's
# offscreen platform, and the Windows round, which runs every suite under
# Wine. Paths are those of the programs in a build folder.
# shellcheck disable=SC2034 # read by those scripts

# The main window and its dialog on the two kinds of display a desktop gives
# the program: Wayland (the default session of Debian's desktop, where Qt
# picks its Wayland plugin, here a headless weston) and X11 (an Xvfb).
display_suites=(tests/ui/frm_line_draw_test tests/ui/dialog_on_window_test tests/ui/drawing_on_window_test
    tests/windowing/last_frame_hide_test tests/windowing/modal_recall_test
    tests/surface/qt/pic_area_test)

# The main window at the scales of the desktop entry's large-pixel actions,
# on the same two displays.
scaled_suite=tests/ui/scaled_window_test
scaled_factors=(2 3)

# The tests whose windows are minimised and brought back, which need a
# desktop that does that as GNOME does (a headless GNOME Shell) and one that
# does it on X11 (the Xvfb under openbox): a suite and the test functions of
# it that run there (the rest of it runs on the displays above).
desktop_suite=tests/ui/dialog_on_window_test
desktop_functions=(minimisedDialogComesBackWhenTheWindowIsActivated)
