#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QEventLoop;
class QWidget;

namespace pixmora {

// Hides a top-level window only once the display has answered its last frame.
//
// The symptom: closing a window (the main window, the line data dialog, a
// message box, the colour dialog) now and then aborted the program in
// libwayland ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed"), or
// the program went on with a window already deleted.
//
// Where: Qt's Wayland plugin; seen with Qt 6.4 (Debian 12's Qt). On X11 and
// on Windows a hide is immediate.
//
// Upstream: the same abort, in another Qt program on sway, is report 668 of
// fcitx5 on GitHub (fcitx/fcitx5#668), traced there to the plugin freeing a
// frame's answer from two threads without a lock; the fix offered to Qt for it
// is https://codereview.qt-project.org/c/qt/qtwayland/+/445585 (November
// 2022). Debian 12's Qt 6.4.2, released after that, still aborts.
//
// Why later Qt versions keep it: no Qt release is known to carry that fix,
// and the wait costs a closing window at most one frame, so the wait runs on
// every Qt version on Wayland.
//
// When it can go: once the oldest Qt the program supports is known to carry
// the fix; with it go the wait of SettledWindow, which the program's windows
// all are, and the wait within ModalRecall's showing afresh.
//
// How: the plugin asks the compositor to say when each frame it hands over is
// shown, and takes that answer on a thread of its own; hiding or destroying
// the window drops the request without a lock, so an answer arriving at that
// moment is freed twice, or the thread goes on with the window. Once the
// answer is in and the thread has let go of the window, nothing is left to
// race for. The first update Qt grants the window comes after the answer, a
// frame or two later: the window is hidden then, or after a short while if the
// compositor has stopped answering. For a window not shown, hiding is
// immediate too.
class LastFrameHide : public QObject
{
    Q_OBJECT

public:
    // When the hide ran, as Run tells it; the program needs none of it, but
    // it is what tells a wait that worked from one that ran out.
    enum class Ending
    {
        // Without a wait: off Wayland, a window not on screen, or the program
        // quitting meanwhile (Qt ends every event loop then).
        kAtOnce,
        // In the first update Qt granted once the display had answered the
        // window's last frame.
        kAtTheAnswer,
        // At the limit, the display not having answered.
        kAtTheLimit,
        // Not by this call: a hide of the same window was already waiting
        // further out, and that one does it.
        kByTheWaitingHide,
    };
    Q_ENUM(Ending)

    // Longer than any answer to a frame takes from a compositor that
    // answers: Qt itself counts a window whose answer takes longer as no
    // longer shown.
    static constexpr std::chrono::milliseconds kLimit{100};

    // limit: how long a hide waits at most for the display's answer.
    explicit LastFrameHide(QWidget& window, std::chrono::milliseconds limit = kLimit);

    // Runs hide, which hides the window, as soon as that is safe, and says
    // when that was; it has run when this returns, but for kByTheWaitingHide.
    Ending Run(const std::function<void()>& hide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the wait, for the reason given, unless it has ended already: what
    // ends it first says why.
    void EndWait(Ending why);

    QWidget& window_;
    std::chrono::milliseconds limit_;
    // While a hide is waiting: the hide, the loop that waits and, once the
    // wait has ended, why.
    std::function<void()> hide_;
    QEventLoop* loop_ = nullptr;
    std::optional<Ending> ending_;
};

} // namespace pixmora
