#include "windowing/unmaximiser.h"

#include <QEvent>
#include <QWidget>

namespace pixmora {

Unmaximiser::Unmaximiser(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

// The state is put back once the change has been delivered, not from inside it.
bool Unmaximiser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.isMaximized()) {
        QMetaObject::invokeMethod(this, &Unmaximiser::Unmaximise, Qt::QueuedConnection);
    }
    return false;
}

void Unmaximiser::Unmaximise()
{
    if (window_.isMaximized()) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
    }
}

} // namespace pixmora
