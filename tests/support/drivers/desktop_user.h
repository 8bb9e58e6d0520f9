#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace pixmora {

// Works the desktop as its user does, through the desktop itself and not
// through Qt: a click there is the desktop's, which it also takes as a reason
// to activate the window clicked, and a minimise by the window manager is one
// Qt learns of only as the desktop tells it. On the headless GNOME Shell of
// scripts/lib/headless-displays.bash through the shell's own script (gdbus),
// on an X display with a window manager through xdotool: PIXMORA_DESKTOP
// ("gnome-shell", "x11") says which; elsewhere there is no desktop to work.
class DesktopUser
{
public:
    enum class Desktop
    {
        kNone,
        kGnomeShell,
        kX11,
    };

    DesktopUser();

    Desktop Kind() const { return desktop_; }

    // Each says whether the desktop took it.

    // A left click on the middle of widget, where the desktop shows it.
    bool Click(const QWidget& widget) const;
    // A click on the window that also focuses it, as GNOME's and Xfce's
    // window managers do, on X11 too; on X11 a window that is not on screen
    // is activated from its taskbar entry instead.
    bool ClickToFocus(const QWidget& window) const;
    // The desktop's key for minimising the active window, `window`: Super+H,
    // GNOME's own and the one the test displays bind in openbox. It is
    // pressed once the shell or the window manager has made `window` its
    // focused one, which on a busy machine may come after Qt has seen it
    // activated.
    bool PressMinimiseKey(const QWidget& window) const;
    // Minimises the window as a taskbar does: on X11 another program asks the
    // window manager (WM_CHANGE_STATE), on GNOME the shell minimises it itself.
    bool MinimiseFromOutside(const QWidget& window) const;
    // A click on the minimise button of the title bar that Qt draws itself on
    // Wayland (its plain decoration); GNOME Shell only.
    bool ClickQtTitleBarMinimise(const QWidget& window) const;
    // Keys typed on the desktop's keyboard, to `window` once the desktop has
    // made it its focused one: a click on the window a modal one blocks
    // focuses that window first, and the modal one only once Qt has asked.
    bool Type(const QWidget& window, const QString& text) const;

    // On an X display without a window manager, what a compositing one
    // (Xfce's, GNOME's on Xorg) may do: minimise the window alone, leaving it
    // mapped, and focus the window clicked
    // (tests/support/standins/stand_in_window_manager.py). Openbox minimises a window
    // only with the one it belongs to, and unmaps it.
    static bool MinimiseAloneOnX11(const QWidget& window);
    static bool FocusOnX11(const QWidget& window);

    // Whether the desktop lets the window be minimised on its own: GNOME
    // Shell attaches a modal dialog it knows as one (Qt 6.8 tells it) to its
    // window, and minimises it only with that window.
    bool MinimisableAlone(const QWidget& window) const;

    // Whether the desktop has the window minimised, where only the desktop
    // knows it (GNOME Shell): Qt's Wayland plugin is not told.
    std::optional<bool> Minimised(const QWidget& window) const;
    // From now on the desktop notes when it minimises the window, however
    // briefly: activated at once, the window it blocks may bring a modal
    // window back before a look at it could see it minimised. GNOME Shell
    // only; elsewhere there is nothing to note, and it says true.
    bool WatchMinimising(const QWidget& window) const;
    // Whether the window has been minimised since it was last watched, as the
    // desktop noted, or is minimised now.
    bool HasMinimised(const QWidget& window) const;

    // What the desktop has of this program's windows, to explain a failed
    // check: on GNOME Shell each one's title, and whether it is minimised,
    // shown and focused, oldest first; nothing elsewhere.
    std::optional<QString> WindowsSeen() const;

private:
    // Waits until the desktop has made `window` its focused one; says whether
    // it has.
    bool Focused(const QWidget& window) const;
    // The shell's answer to script, in JSON, or nothing if it gave none.
    std::optional<QString> ShellEval(const QString& script) const;
    bool ShellDoes(const QString& script) const;
    // A left click at x, y, script giving numbers from r, the frame of the
    // shell's window that shows window.
    bool ShellClick(const QString& x, const QString& y, const QWidget& window) const;
    // Script naming the shell's window of this program that shows window:
    // the newest of that title, since a window closed or shown afresh may
    // linger in the shell a moment (while it fades out).
    static QString ShellWindow(const QWidget& window);
    // Script giving the shell's windows of this program, as an array.
    static QString ShellWindowsOfThisProgram();

    Desktop desktop_ = Desktop::kNone;
};

} // namespace pixmora
