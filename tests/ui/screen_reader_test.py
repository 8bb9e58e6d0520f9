"""What a screen reader finds in Pixmora, read over AT-SPI as Orca reads it.

screen_reader_test.sh runs this with a session bus and at-spi2-core's
accessibility bus of the run's own, and the X server DISPLAY for the program:

    python3 screen_reader_test.py DISPLAY PROGRAM [unittest options]

Each test starts PROGRAM afresh, finds it on the accessibility bus by its
process id, works it only through what AT-SPI offers (names, descriptions,
relations, roles, actions, values, text) and ends it by Frame > Exit.
"""

import os
import subprocess
import sys
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# How long to wait for the program to show what a step leads to before the
# step fails: a guard against a hang on a loaded machine, not a measurement.
PATIENCE_SECONDS = 30

# Desktop settings that would make Qt pick a desktop's platform theme, and with
# it the desktop's own colour chooser instead of Qt's, or another display than
# the test's X server.
DESKTOP_VARIABLES = ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME",
                     "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "WAYLAND_DISPLAY")

program_display = ""
program_path = ""


def switch_on_screen_reader():
    """Tells the session's applications that a screen reader runs, as Orca does."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def properties(method, arguments):
        return bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                             method, arguments, None, Gio.DBusCallFlags.NONE, -1, None)

    properties("Set", GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                              GLib.Variant("b", True))))
    (enabled,) = properties("Get", GLib.Variant("(ss)", ("org.a11y.Status", "IsEnabled"))).unpack()
    if not enabled:
        sys.exit("screen_reader_test: the accessibility bus did not switch on")


def wait_for(what, probe):
    """Returns probe()'s first true answer; fails with what after PATIENCE_SECONDS."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while True:
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: never came")
        time.sleep(0.05)


def fresh(accessible):
    """The accessible with what AT-SPI keeps of it read again from the program."""
    accessible.clearCache()
    return accessible


def descendants(accessible):
    for child in fresh(accessible):
        if child is not None:
            yield child
            yield from descendants(child)


def states(accessible):
    return fresh(accessible).getState().getStates()


def is_focusable(accessible):
    return pyatspi.STATE_FOCUSABLE in states(accessible)


def action_names(accessible):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def act(accessible, name):
    """Runs the named action, as a screen reader's command does."""
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == name.lower():
            actions.doAction(i)
            return
    raise AssertionError(f"{accessible.name!r} has no action {name!r}: {action_names(accessible)}")


def press(accessible):
    act(accessible, "Press")


def relation_targets(accessible, relation_type):
    return [relation.getTarget(i)
            for relation in fresh(accessible).getRelationSet()
            if relation.getRelationType() == relation_type
            for i in range(relation.getNTargets())]


def announcement(accessible):
    """What a screen reader says of a control beside its name and role: the
    names of the labels it is labelled by, and its description."""
    labels = [label.name for label in relation_targets(accessible, pyatspi.RELATION_LABELLED_BY)]
    return [text.strip() for text in labels + [fresh(accessible).description] if text.strip()]


class Program:
    """One run of the program, found on the accessibility bus by its process id."""

    def __init__(self, path):
        environment = {name: value for name, value in os.environ.items()
                       if name not in DESKTOP_VARIABLES}
        environment.update(DISPLAY=program_display, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([path], env=environment)
        try:
            self.application = wait_for("the program on the accessibility bus", self._application)
            self.main_window = self.window(pyatspi.ROLE_FRAME, "Pixmora")
        except AssertionError:
            self.process.kill()
            self.process.wait()
            raise

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in fresh(desktop):
            if application is not None and application.get_process_id() == self.process.pid:
                return application if fresh(application).childCount > 0 else None
        return None

    def windows(self):
        return [window for window in fresh(self.application) if window is not None]

    def _find_window(self, role, title):
        for window in self.windows():
            if window.getRole() == role and window.name == title:
                return window
        return None

    def window(self, role, title):
        return wait_for(f"the window {title!r}", lambda: self._find_window(role, title))

    def wait_closed(self, title):
        wait_for(f"{title!r} closed",
                 lambda: all(window.name != title for window in self.windows()))

    def end(self):
        """Ends the program by Frame > Exit; kills it if a window is left open
        above the main window or Exit does not end it."""
        if self.process.poll() is None:
            left_open = [window.name for window in self.windows()[1:]]
            if left_open:
                self.process.kill()
                self.process.wait()
                raise AssertionError(f"left open: {left_open}")
            press(find(self.main_window, pyatspi.ROLE_MENU_ITEM, "Exit"))
        try:
            code = self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError("the program did not end on Frame > Exit") from None
        if code != 0:
            raise AssertionError(f"the program ended with exit code {code}")


def find(container, role, name):
    """The one control of the container with this role and name."""
    found = [accessible for accessible in descendants(container)
             if accessible.getRole() == role and accessible.name == name]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} controls of role {Atspi.role_get_name(role)} "
                             f"named {name!r} in {container.name!r}")
    return found[0]


def button(container, name):
    return find(container, pyatspi.ROLE_PUSH_BUTTON, name)


def unnamed_focusable(window):
    return [f"{accessible.getRoleName()} {accessible.description!r}"
            for accessible in descendants(window)
            if is_focusable(accessible) and not accessible.name.strip()]


# The settings labels by their first captions, and what each is announced with:
# the caption of the label beside it, or what it holds.
SETTINGS_LABELS = (
    ("(0,0)", "(X0, Y0)"),
    ("(100,100)", "(X1, Y1)"),
    ("1", "Thickness:"),
    ("Bresenham's Algorithm", "Algorithm"),
    ("Pixel Replication", "Primitive"),
)

MODIFY_DATA = "Modify Data"
DESCRIPTION_CHANGED = "object:property-change:accessible-description"


def setUpModule():
    # pyatspi still calls the parts of libatspi that newer releases deprecate.
    # Set here, since the test runner sets its own filters before the tests.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(program_path)
        self.addCleanup(self.program.end)
        self.main = self.program.main_window

    def listen(self, event_type, listener):
        pyatspi.Registry.registerEventListener(listener, event_type)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, event_type)

    def open_modify_data(self, label_caption="(0,0)"):
        press(button(self.main, label_caption))
        return self.program.window(pyatspi.ROLE_DIALOG, MODIFY_DATA)

    def close_by_done(self, dialog):
        press(button(dialog, "Done"))
        self.program.wait_closed(MODIFY_DATA)

    def test_every_focusable_control_has_a_name(self):
        self.assertEqual(unnamed_focusable(self.main), [])
        dialog = self.open_modify_data()
        self.assertEqual(unnamed_focusable(dialog), [])
        self.close_by_done(dialog)

    def test_settings_labels_are_announced_with_what_they_hold(self):
        for caption, meaning in SETTINGS_LABELS:
            with self.subTest(label=caption):
                self.assertIn(meaning, announcement(button(self.main, caption)))

    def test_clickable_controls_keep_their_descriptions_beside_their_tooltips(self):
        # Qt would describe a control by its tooltip where it has no
        # description of its own; the tooltips say what a click does, which
        # the press action says already.
        for name, description in (("(0,0)", ""), ("(100,100)", ""), ("1", ""),
                                  ("Bresenham's Algorithm", "Algorithm"),
                                  ("Pixel Replication", "Primitive"),
                                  ("BG Color", "red 224, green 224, blue 224"),
                                  ("FG Color", "red 0, green 0, blue 0")):
            with self.subTest(control=name):
                self.assertEqual(fresh(button(self.main, name)).description, description)

    def test_swatches_tell_their_colour_also_after_a_choice(self):
        background = button(self.main, "BG Color")
        drawing = button(self.main, "FG Color")
        self.assertEqual(fresh(background).description, "red 224, green 224, blue 224")
        self.assertEqual(fresh(drawing).description, "red 0, green 0, blue 0")

        # A screen reader keeps what it read until the program announces a
        # change, and then reads it anew. (The event's own data is no help: Qt
        # 6.4 sends the object there, not the new description.)
        announced = []
        self.listen(DESCRIPTION_CHANGED,
                    lambda event: announced.append((event.source.name, event.source.description)))
        press(background)
        chooser = self.program.window(pyatspi.ROLE_DIALOG, "Select Color")
        for channel, value in (("Red:", 10), ("Green:", 20), ("Blue:", 30)):
            find(chooser, pyatspi.ROLE_SPIN_BUTTON, channel).queryValue().currentValue = value
        press(button(chooser, "OK"))
        self.program.wait_closed("Select Color")

        wait_for("the new colour announced as the swatch's description",
                 lambda: ("BG Color", "red 10, green 20, blue 30") in announced)
        self.assertEqual(fresh(background).description, "red 10, green 20, blue 30")
        self.assertEqual(fresh(drawing).description, "red 0, green 0, blue 0")

    def test_drawing_area_is_a_picture(self):
        area = [accessible for accessible in descendants(self.main)
                if accessible.name == "Drawing area"]
        self.assertEqual(len(area), 1)
        self.assertEqual(area[0].getRoleName(), Atspi.role_get_name(pyatspi.ROLE_IMAGE))
        self.assertTrue(is_focusable(area[0]))

    def test_each_settings_label_pressed_opens_modify_data_and_done_closes_it(self):
        for caption, _ in SETTINGS_LABELS:
            with self.subTest(label=caption):
                dialog = self.open_modify_data(caption)
                self.assertEqual(len(self.program.windows()), 2)
                self.close_by_done(dialog)

    def test_modify_data_reads_as_it_shows(self):
        dialog = self.open_modify_data()
        for name, text in (("X0", "0"), ("Y0", "0"), ("X1", "100"), ("Y1", "100")):
            with self.subTest(box=name):
                box = find(dialog, pyatspi.ROLE_TEXT, name)
                self.assertIn(pyatspi.STATE_EDITABLE, states(box))
                self.assertEqual(box.queryText().getText(0, -1), text)

        slider = find(dialog, pyatspi.ROLE_SLIDER, "Width")
        value = slider.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue),
                         (1, 15, 1))
        value.currentValue = 15
        self.assertEqual(fresh(slider).queryValue().currentValue, 15)
        # The dialog writes the thickness into the main window at once.
        button(self.main, "15")

        self.close_by_done(dialog)
        button(self.main, "(0,0)")


def main():
    global program_display, program_path
    if len(sys.argv) < 3:
        sys.exit("usage: screen_reader_test.py DISPLAY PROGRAM [unittest options]")
    program_display = sys.argv[1]
    program_path = os.path.abspath(sys.argv[2])
    switch_on_screen_reader()
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


if __name__ == "__main__":
    main()
