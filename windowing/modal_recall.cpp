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
}

void ModalRecall::FocusWindowChanged(QWindow* active)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (remapping_ || active == nullptr || modal == nullptr || modal == &blocked_ ||
        !modal->isVisible()) {
        return;
    }
    // On X11 Qt hands the blocked window's activation on to the modal window
    // while that is mapped, though it may still be minimised as far as Qt knows.
    const bool blockedActivated = active == blocked_.windowHandle();
    const bool minimisedModalActivated = active == modal->windowHandle() && modal->isMinimized();
    if (blockedActivated || minimisedModalActivated) {
        BringBack(*modal);
    }
}

void ModalRecall::BringBack(QWidget& modal)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Up to Qt 6.4 (Debian 12) the title bar Qt draws itself on Wayland
    // minimises its window without telling Qt, which still counts it normal,
    // and Wayland lets no program take a minimised window back: GNOME hands
    // the activation to the blocked window at once and leaves the modal one
    // out of reach. Shown afresh, a window comes back normal, on top and
    // active. It is remapped once the activation has been dealt with.
    if (!modal.isMinimized()) {
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(&modal)] {
            if (window != nullptr && window == QApplication::activeModalWidget() &&
                window->isVisible()) {
                Remap(*window);
            }
        });
        return;
    }
#endif
    ShowNormalAndActive(modal);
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

} // namespace pixmora
