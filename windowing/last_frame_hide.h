#pragma once

#include <QObject>
#include <functional>

class QEventLoop;
class QWidget;

namespace pixmora {

// Hides a top-level window only once the display has answered its last
// frame. Qt's Wayland plugin asks the compositor to say when each frame it
// hands over is shown, and takes that answer on a thread of its own; up to
// Qt 6.4 (Debian 12) hiding or destroying the window drops the request
// without a lock, so an answer arriving at that moment is freed twice and the
// program aborts in libwayland ("wl_proxy_unref: Assertion `proxy->refcount
// > 0' failed"), or the thread goes on with a window already deleted. Once
// the answer is in and the thread has let go of the window, nothing is left
// to race for. The first update Qt grants the window comes after the answer,
// a frame or two later: the window is hidden then, or after a short while if
// the compositor has stopped answering. Off Wayland, and for a window not
// shown, hiding is immediate.
class LastFrameHide : public QObject
{
    Q_OBJECT

public:
    explicit LastFrameHide(QWidget& window);

    // Runs hide, which hides the window, as soon as that is safe; it has run
    // when this returns, unless a hide of the same window is still waiting
    // further out, which then does it.
    void Run(const std::function<void()>& hide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    // While a hide is waiting: the hide, and the loop that waits.
    std::function<void()> hide_;
    QEventLoop* loop_ = nullptr;
};

} // namespace pixmora
