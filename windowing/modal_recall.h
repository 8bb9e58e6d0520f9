#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace pixmora {

// Keeps an open modal window within the user's reach. The window it blocks
// can still be activated, by a click on it or by the desktop: after the modal
// window was minimised, say, on a desktop with no taskbar to bring it back
// from, where the blocked window would look active and take no input.
// Activating the blocked window brings the modal window back, shown normal,
// raised and active, whatever the window manager did to it. It is a child of
// the window it watches.
class ModalRecall : public QObject
{
public:
    explicit ModalRecall(QWidget& blocked);

private:
    void FocusWindowChanged(QWindow* active);
    void BringBack(QWidget& modal);
    void Remap(QWidget& modal);

    QWidget& blocked_;
    // While the modal window is hidden and shown again: the activations that
    // brings are its own.
    bool remapping_ = false;
};

} // namespace pixmora
