#include "ui/modal_recall.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace pixmora {

namespace {

void BringBack(QWidget& modal)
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
    if (active == nullptr || modal == nullptr || modal == &blocked_ || !modal->isVisible()) {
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

} // namespace pixmora
