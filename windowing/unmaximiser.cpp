/*
 * Undoes a maximise in two stages, driven by the window's own events. A change to maximised notes
 * the earlier place and queues the return to normal; a move of the normal window then queues a
 * check of where it landed. While place_ is empty, moves are ignored.
 */
#include "windowing/unmaximiser.h"

#include <QEvent>
#include <QWidget>

namespace pixmora {

Unmaximiser::Unmaximiser(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

// The state and the place are put back once the change has been delivered,
// not from inside it: the window system may still be making its change then.
bool Unmaximiser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.isMaximized()) {
        NoteMaximised();
        QMetaObject::invokeMethod(this, &Unmaximiser::Unmaximise, Qt::QueuedConnection);
    } else if (watched == &window_ && event->type() == QEvent::Move) {
        NoteMoved();
    }
    return false;
}

void Unmaximiser::NoteMaximised()
{
    // A place already held stays, so a second maximise cannot replace it with a corner the window
    // was just moved to.
    if (!place_) {
        const QRect normal = window_.normalGeometry();
        if (normal.isValid()) {
            place_ = normal.topLeft();
            maximisedPlaces_.clear();
        }
    }
    maximisedPlaces_.append(window_.geometry().topLeft());
}

void Unmaximiser::NoteMoved()
{
    if (!place_) {
        return;
    }
    if (window_.isMaximized()) {
        maximisedPlaces_.append(window_.geometry().topLeft());
    } else {
        QMetaObject::invokeMethod(this, &Unmaximiser::KeepPlace, Qt::QueuedConnection);
    }
}

void Unmaximiser::Unmaximise()
{
    if (window_.isMaximized()) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
    }
}

void Unmaximiser::KeepPlace()
{
    if (!place_ || window_.isMaximized() || window_.isMinimized()) {
        return;
    }
    const QPoint now = window_.geometry().topLeft();
    // The move that the setGeometry below causes ends here.
    if (now == *place_) {
        return;
    }
    // With place_ at (300, 200) and (0, 0) noted, a window at (0, 0) goes back; one at (50, 60)
    // ends the keeping.
    if (maximisedPlaces_.contains(now)) {
        window_.setGeometry(QRect(*place_, window_.size()));
    } else {
        place_.reset();
    }
}

} // namespace pixmora
