#include "windowing/last_frame_hide.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace pixmora {

namespace {

// On every Qt version: see the header for why later ones keep the wait.
bool FramesRaceTheHide()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

LastFrameHide::LastFrameHide(QWidget& window, std::chrono::milliseconds limit)
    : window_(window), limit_(limit)
{
}

LastFrameHide::Ending LastFrameHide::Run(const std::function<void()>& hide)
{
    if (hide_) {
        return Ending::kByTheWaitingHide;
    }
    // A window that is not on screen itself (a system dialog stands in for
    // it, or it was never shown) hands over no frames.
    const QPointer<QWindow> handle = window_.windowHandle();
    if (!FramesRaceTheHide() || handle == nullptr || !handle->isVisible()) {
        hide();
        return Ending::kAtOnce;
    }
    QEventLoop loop;
    hide_ = hide;
    loop_ = &loop;
    handle->installEventFilter(this);
    QTimer::singleShot(limit_, &loop, [this] { EndWait(Ending::kAtTheLimit); });
    // Qt grants it only after the answer to the frame in flight, if any.
    handle->requestUpdate();
    // The user's clicks and keys wait: nothing but the display goes on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (handle != nullptr) {
        handle->removeEventFilter(this);
    }
    loop_ = nullptr;
    if (const auto late = std::exchange(hide_, nullptr)) {
        late();
    }
    // A loop ended from outside, as at the program's exit, ended no wait.
    return std::exchange(ending_, std::nullopt).value_or(Ending::kAtOnce);
}

void LastFrameHide::EndWait(Ending why)
{
    if (!ending_) {
        ending_ = why;
        loop_->quit();
    }
}

// The granted update is taken here, before the window could repaint and hand
// over a new frame, and the window is hidden within it.
bool LastFrameHide::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || !hide_) {
        return QObject::eventFilter(watched, event);
    }
    // Qt's Wayland thread may still be finishing with the answer, inside the
    // window's own lock, when this comes; one more request takes that lock,
    // so it returns only once the thread is done with the window, which may
    // then be deleted.
    if (auto* handle = qobject_cast<QWindow*>(watched)) {
        handle->requestUpdate();
    }
    std::exchange(hide_, nullptr)();
    EndWait(Ending::kAtTheAnswer);
    return true;
}

} // namespace pixmora
