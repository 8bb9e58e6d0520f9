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

// Longer than any answer to a frame takes from a compositor that answers:
// Qt itself counts a window whose answer takes longer as no longer shown.
constexpr int kLongestWaitMs = 100;

// On every Qt version: see the header for why later ones keep the wait.
bool FramesRaceTheHide()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

LastFrameHide::LastFrameHide(QWidget& window) : window_(window) {}

void LastFrameHide::Run(const std::function<void()>& hide)
{
    if (hide_) {
        return;
    }
    // A window that is not on screen itself (a system dialog stands in for
    // it, or it was never shown) hands over no frames.
    const QPointer<QWindow> handle = window_.windowHandle();
    if (!FramesRaceTheHide() || handle == nullptr || !handle->isVisible()) {
        hide();
        return;
    }
    QEventLoop loop;
    hide_ = hide;
    loop_ = &loop;
    handle->installEventFilter(this);
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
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
    loop_->quit();
    return true;
}

} // namespace pixmora
