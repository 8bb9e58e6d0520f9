#include "windowing/modal_recall.h"

#include "windowing/last_frame_hide.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pixmora {

namespace {

void ShowNormalAndActive(QWidget& modal)
{
    modal.showNormal();
    modal.raise();
    modal.activateWindow();
}

} // namespace

ModalRecall::ModalRecall(QWidget& blocked) : QObject(&blocked), blocked_(blocked)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalRecall::FocusWindowChanged);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    remapWait_.setObjectName(QStringLiteral("remapWait"));
    remapWait_.setSingleShot(true);
    remapWait_.setInterval(kRemapSettle);
    connect(&remapWait_, &QTimer::timeout, this, &ModalRecall::RemapIfStillBlocked);
#endif
}

void ModalRecall::FocusWindowChanged(QWindow* active)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    active_ = active;
    if (remapping_) {
        return;
    }
#endif
    QWidget* modal = QApplication::activeModalWidget();
    if (active == nullptr || modal == nullptr || modal == &blocked_ || !modal->isVisible()) {
        return;
    }
    // On X11 Qt hands the blocked window's activation on to the modal window
    // while that is mapped, though it may still be minimised as far as Qt knows.
    const bool blockedActivated = BlockedActive(active);
    const bool minimisedModalActivated = active == modal->windowHandle() && modal->isMinimized();
    if (blockedActivated || minimisedModalActivated) {
        BringBack(*modal);
    }
}

// Qt's Wayland plugin keeps the desktop's latest word on which window is
// active, even where it has dropped it on the way to Qt; past Qt's own active
// window, isActiveWindow asks the plugin.
bool ModalRecall::BlockedActive(const QWindow* active) const
{
    return active != nullptr && (active == blocked_.windowHandle() || blocked_.isActiveWindow());
}

void ModalRecall::BringBack(QWidget& modal)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Up to Qt 6.4 (Debian 12) the title bar Qt draws itself on Wayland
    // minimises its window without telling Qt, which still counts it normal,
    // and Wayland lets no program take a minimised window back: GNOME hands
    // the activation to the blocked window at once and leaves the modal one
    // out of reach. Shown afresh, a window comes back normal, on top and
    // active. It is remapped once the activation has settled.
    if (!modal.isMinimized()) {
        remapped_ = &modal;
        remapWait_.start();
        return;
    }
#endif
    ShowNormalAndActive(modal);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// The settle outlasts the wait within a showing afresh, so a showing afresh
// never starts within another.
static_assert(ModalRecall::kRemapSettle > LastFrameHide::kLimit);

// The desktop may have given the modal window the activation again itself
// meanwhile, or the blocked window's activation may have been one the desktop
// passed on as a modal window shown afresh went: the modal window is back,
// and showing it afresh once more would only take the activation from it.
void ModalRecall::RemapIfStillBlocked()
{
    QWidget* modal = remapped_;
    remapped_ = nullptr;
    if (modal != nullptr && modal == QApplication::activeModalWidget() && modal->isVisible() &&
        BlockedActive(active_)) {
        Remap(*modal);
    }
}

// Hidden and shown through its QWindow, a dialog's exec() goes on up to Qt
// 6.4: only hiding the dialog itself ends it (later Qt ends it either way).
void ModalRecall::Remap(QWidget& modal)
{
    remapping_ = true;
    LastFrameHide(modal).Run([&modal] { modal.windowHandle()->hide(); });
    modal.windowHandle()->show();
    remapping_ = false;
    ShowNormalAndActive(modal);
}
#endif

} // namespace pixmora
