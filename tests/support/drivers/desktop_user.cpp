#include "tests/support/drivers/desktop_user.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace pixmora {

namespace {

constexpr int kCommandLimitMs = 10000;

DesktopUser::Desktop DesktopNamed(const QByteArray& name)
{
    if (name == "gnome-shell") {
        return DesktopUser::Desktop::kGnomeShell;
    }
    if (name == "x11") {
        return DesktopUser::Desktop::kX11;
    }
    return DesktopUser::Desktop::kNone;
}

// What program printed, or nothing if it failed.
std::optional<QString> Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // What went wrong, if anything, is shown beside the failed check.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(kCommandLimitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool Runs(const QString& program, const QStringList& arguments)
{
    return Output(program, arguments).has_value();
}

// The shell's input devices, made once and kept: the virtual pointer and
// keyboard of the shell's own input, as a real mouse and keyboard are.
const char* const kDevices =
    "const backend = global.stage.get_context ? global.stage.get_context().get_backend() "
    ": imports.gi.Clutter.get_default_backend();"
    "const seat = backend.get_default_seat();"
    "globalThis.pixmoraPointer = globalThis.pixmoraPointer || seat.create_virtual_device(0);"
    "globalThis.pixmoraKeyboard = globalThis.pixmoraKeyboard || seat.create_virtual_device(1);";

// Script that presses and releases the keys of keyvals on the shell's keyboard,
// the first held until the last is let go.
QString ShellKeys(const QList<uint>& keyvals)
{
    QString script = QLatin1String(kDevices);
    for (const uint keyval : keyvals) {
        script += QStringLiteral("pixmoraKeyboard.notify_keyval(0, %1, 1);").arg(keyval);
    }
    for (auto keyval = keyvals.crbegin(); keyval != keyvals.crend(); ++keyval) {
        script += QStringLiteral("pixmoraKeyboard.notify_keyval(0, %1, 0);").arg(*keyval);
    }
    return script + QStringLiteral("true");
}

// Script that moves the shell's pointer to x, y on the desktop, where both are
// script giving numbers, and notes where it sent it (ShellPointerArrived).
QString ShellPointerTo(const QString& x, const QString& y)
{
    return QLatin1String(kDevices) +
           QStringLiteral("globalThis.pixmoraPointerTarget = [%1, %2];"
                          "pixmoraPointer.notify_absolute_motion(0, ...pixmoraPointerTarget); true")
               .arg(x, y);
}

// Script: whether the shell has taken in the last move of its pointer.
QString ShellPointerArrived()
{
    return QStringLiteral("(([x, y], [toX, toY]) => Math.abs(x - toX) < 1 && Math.abs(y - toY) < 1)"
                          "(global.get_pointer(), globalThis.pixmoraPointerTarget)");
}

QString ShellButton(bool pressed)
{
    return QLatin1String(kDevices) +
           QStringLiteral("pixmoraPointer.notify_button(0, 1, %1); true").arg(pressed ? 1 : 0);
}

QString WindowId(const QWidget& window)
{
    return QString::number(window.winId());
}

} // namespace

DesktopUser::DesktopUser() : desktop_(DesktopNamed(qgetenv("PIXMORA_DESKTOP"))) {}

// The shell places the whole surface, which holds the title bar Qt draws
// itself; the frame margins are that title bar and border.
bool DesktopUser::Click(const QWidget& widget) const
{
    const QWidget& window = *widget.window();
    if (desktop_ == Desktop::kGnomeShell) {
        const QMargins frame =
            window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
        const QPoint at =
            widget.mapTo(&window, widget.rect().center()) + QPoint(frame.left(), frame.top());
        return ShellClick(QStringLiteral("r.x + %1").arg(at.x()),
                          QStringLiteral("r.y + %1").arg(at.y()), window);
    }
    if (desktop_ == Desktop::kX11) {
        const QPoint middle = widget.mapToGlobal(widget.rect().center());
        return Runs(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(middle.x()),
                     QString::number(middle.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
    return false;
}

// Openbox minimises a window together with the window it belongs to, and
// hands a click on a window with a modal one to the modal window; Xfce's and
// GNOME's window managers on X11 focus the window clicked, which the focus
// set here does. A window minimised with its modal one is brought back as a
// taskbar does, by asking the window manager to activate it.
bool DesktopUser::ClickToFocus(const QWidget& window) const
{
    if (desktop_ != Desktop::kX11) {
        return Click(window);
    }
    if (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        return Runs(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), WindowId(window)});
    }
    return Click(window) &&
           Runs(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), WindowId(window)});
}

bool DesktopUser::Focused(const QWidget& window) const
{
    if (desktop_ == Desktop::kGnomeShell) {
        return QTest::qWaitFor([&] {
            return ShellDoes(
                QStringLiteral("global.display.focus_window === %1").arg(ShellWindow(window)));
        });
    }
    if (desktop_ == Desktop::kX11) {
        return QTest::qWaitFor([&] {
            return Output(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}) ==
                   WindowId(window);
        });
    }
    return false;
}

bool DesktopUser::PressMinimiseKey(const QWidget& window) const
{
    constexpr uint kSuperL = 0xffeb;
    constexpr uint kH = 'h';
    if (!Focused(window)) {
        return false;
    }
    if (desktop_ == Desktop::kGnomeShell) {
        return ShellDoes(ShellKeys({kSuperL, kH}));
    }
    return Runs(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+h")});
}

bool DesktopUser::MinimiseFromOutside(const QWidget& window) const
{
    if (desktop_ == Desktop::kGnomeShell) {
        return ShellDoes(QStringLiteral("%1.minimize(); true").arg(ShellWindow(window)));
    }
    if (desktop_ == Desktop::kX11) {
        return Runs(QStringLiteral("xdotool"),
                    {QStringLiteral("windowminimize"), WindowId(window)});
    }
    return false;
}

// The plain decoration lays its buttons out from the window's right edge:
// close, maximise, minimise, each 18 pixels wide with 5 between them and 8
// to the edge, in the middle of a title bar 30 pixels high.
bool DesktopUser::ClickQtTitleBarMinimise(const QWidget& window) const
{
    if (desktop_ != Desktop::kGnomeShell) {
        return false;
    }
    return ShellClick(QStringLiteral("r.x + r.width - 8 - 2 * 5 - 3 * 18 + 9"),
                      QStringLiteral("r.y + 15"), window);
}

bool DesktopUser::Type(const QWidget& window, const QString& text) const
{
    if (!Focused(window)) {
        return false;
    }
    if (desktop_ == Desktop::kGnomeShell) {
        bool typed = true;
        // Printable ASCII characters are their own keyvals.
        for (const QChar character : text) {
            typed = typed && ShellDoes(ShellKeys({character.unicode()}));
        }
        return typed;
    }
    return Runs(QStringLiteral("xdotool"),
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

namespace {

bool StandInWindowManager(const char* command, const QWidget& window)
{
    return Runs(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(PIXMORA_STAND_IN_WINDOW_MANAGER), QLatin1String(command),
                 WindowId(window)});
}

} // namespace

bool DesktopUser::MinimiseAloneOnX11(const QWidget& window)
{
    return StandInWindowManager("iconify", window);
}

bool DesktopUser::FocusOnX11(const QWidget& window)
{
    return StandInWindowManager("focus", window);
}

bool DesktopUser::MinimisableAlone(const QWidget& window) const
{
    if (desktop_ != Desktop::kGnomeShell) {
        return true;
    }
    return ShellDoes(QStringLiteral("(w => w.can_minimize() && !w.is_attached_dialog())(%1)")
                         .arg(ShellWindow(window)));
}

std::optional<bool> DesktopUser::Minimised(const QWidget& window) const
{
    if (desktop_ != Desktop::kGnomeShell) {
        return std::nullopt;
    }
    const auto answer = ShellEval(QStringLiteral("%1?.minimized ?? null").arg(ShellWindow(window)));
    if (answer == QLatin1String("true")) {
        return true;
    }
    if (answer == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

bool DesktopUser::WatchMinimising(const QWidget& window) const
{
    if (desktop_ != Desktop::kGnomeShell) {
        return true;
    }
    return ShellDoes(QStringLiteral("(w => { if (!w) { return false; }"
                                    "globalThis.pixmoraMinimised = false;"
                                    "w.connect('notify::minimized', () => {"
                                    "if (w.minimized) { globalThis.pixmoraMinimised = true; } });"
                                    "return true; })(%1)")
                         .arg(ShellWindow(window)));
}

bool DesktopUser::HasMinimised(const QWidget& window) const
{
    return desktop_ == Desktop::kGnomeShell &&
           ShellDoes(QStringLiteral("globalThis.pixmoraMinimised === true || "
                                    "(%1?.minimized ?? false)")
                         .arg(ShellWindow(window)));
}

std::optional<QString> DesktopUser::WindowsSeen() const
{
    if (desktop_ != Desktop::kGnomeShell) {
        return std::nullopt;
    }
    return ShellEval(
        ShellWindowsOfThisProgram() +
        QStringLiteral(".sort((a, b) => a.get_stable_sequence() - b.get_stable_sequence())"
                       ".map(w => `${w.get_title()} (${w.get_stable_sequence()}):` +"
                       "(w.minimized ? ' minimised' : '') + (w.showing_on_its_workspace() ? "
                       "' shown' : ' not shown') + (w.has_focus() ? ' focused' : ''))"
                       ".join('; ')"));
}

// Each step is taken on its own, as a hand does: the press once the shell has
// the pointer where it was moved to, the release a moment after the press.
bool DesktopUser::ShellClick(const QString& x, const QString& y, const QWidget& window) const
{
    const bool moved =
        ShellDoes(QStringLiteral("const r = %1.get_frame_rect();").arg(ShellWindow(window)) +
                  ShellPointerTo(x, y)) &&
        QTest::qWaitFor([this] { return ShellDoes(ShellPointerArrived()); });
    const bool pressed = moved && ShellDoes(ShellButton(true));
    // A hand's pace, which the desktop needs and nothing here checks: what a
    // window starts at a press (a move of it, from its title bar) the shell
    // takes only while the button is down, and most presses start nothing, so
    // there is no answer to wait for. Whatever the click does, the caller
    // waits for.
    constexpr int kPressMs = 100;
    QTest::qWait(kPressMs);
    // Released even if the press failed, so that no button is left down.
    const bool released = ShellDoes(ShellButton(false));
    return pressed && released;
}

std::optional<QString> DesktopUser::ShellEval(const QString& script) const
{
    const auto output =
        Output(QStringLiteral("gdbus"),
               {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                QStringLiteral("org.gnome.Shell"), QStringLiteral("--object-path"),
                QStringLiteral("/org/gnome/Shell"), QStringLiteral("--method"),
                QStringLiteral("org.gnome.Shell.Eval"), script});
    static const QRegularExpression kSucceeded(QStringLiteral("^\\(true, '(.*)'\\)$"));
    const QRegularExpressionMatch match = kSucceeded.match(output.value_or(QString()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1);
}

bool DesktopUser::ShellDoes(const QString& script) const
{
    return ShellEval(script) == QLatin1String("true");
}

QString DesktopUser::ShellWindow(const QWidget& window)
{
    const QByteArray title =
        QJsonDocument(QJsonArray{window.windowTitle()}).toJson(QJsonDocument::Compact);
    return ShellWindowsOfThisProgram() +
           QStringLiteral(".filter(w => w.get_title() === %1[0])"
                          ".reduce((newest, w) => !newest || w.get_stable_sequence() > "
                          "newest.get_stable_sequence() ? w : newest, undefined)")
               .arg(QString::fromUtf8(title));
}

QString DesktopUser::ShellWindowsOfThisProgram()
{
    return QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                          ".filter(w => w.get_pid() === %1)")
        .arg(QCoreApplication::applicationPid());
}

} // namespace pixmora
