#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>

class QWidget;

namespace pixmora {

// Keeps an open modal window within the user's reach.
//
// The symptom: a modal window (the line data dialog, the colour dialog, a
// message box) minimised on a desktop with nothing to bring it back from,
// such as no taskbar, leaves the program stuck: the window it blocks looks
// active and takes no input.
//
// Where: any desktop that lets a modal window be minimised. On Wayland up to
// Qt 6.4 (Debian 12's Qt) also the title bar Qt draws itself, which minimises
// its window without telling Qt: Qt still counts the window normal, and
// Wayland lets no program take a minimised window back; such a window is
// shown afresh (built for Qt 6.4 and earlier only).
//
// Upstream: no report is known.
//
// When it can go: the showing afresh, for Qt's own title bar, with Qt 6.4,
// once the oldest Qt the program builds with is 6.5; the recall itself stays
// as long as desktops let a modal window be minimised.
//
// How: the blocked window can still be activated, by a click on it or by the
// desktop. Activating it brings the modal window back, shown normal, raised
// and active, whatever the window manager did to it. A modal window shown
// afresh is shown so only once the blocked window's activation has lasted
// kRemapSettle: the desktop's activations come late on a busy machine, and
// GNOME hands the activation to the blocked window as the old modal window
// goes, then activates the new one a moment after mapping it; showing it
// afresh at each such hand-over would hide and show it again and again. It
// is a child of the window it watches.
//
// The activation Qt loses. The symptom: now and then, on a busy machine, the
// modal window minimised or left behind a click on the blocked window did not
// come back: the desktop had activated the blocked window, and Qt still
// counted the modal window active. Where: Qt's Wayland plugin, seen with Qt
// 6.4 (Debian 12) on GNOME Shell, when the desktop moves the activation on
// (a minimise, a click) while the plugin's word of the one before is still on
// its way to Qt: the plugin compares the desktop's latest word with Qt's
// active window, which does not have the earlier word yet, finds no change,
// and drops it. Upstream: no report is known. When it can go: once the oldest
// Qt the program builds with hands the desktop's last activation on to Qt.
// How: a modal window Qt counts active while the desktop has the blocked
// window active is brought back as for an activation of the blocked window.
class ModalRecall : public QObject
{
public:
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // How long the blocked window's activation must last before the modal
    // window is shown afresh: longer than the desktop takes to activate a
    // window it has just mapped.
    static constexpr std::chrono::milliseconds kRemapSettle{200};
#endif

    explicit ModalRecall(QWidget& blocked);

private:
    void FocusWindowChanged(QWindow* active);
    // Whether the blocked window is active, Qt having activated `active`: as
    // Qt has it, or as the desktop has it where Qt missed its word.
    bool BlockedActive(const QWindow* active) const;
    void BringBack(QWidget& modal);

    QWidget& blocked_;

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    void RemapIfStillBlocked();
    void Remap(QWidget& modal);

    // While the modal window is hidden and shown again: the activations that
    // brings are its own.
    bool remapping_ = false;
    // The wait for the blocked window's activation to settle: a child of the
    // recall, named "remapWait" as the program names its objects.
    QTimer remapWait_{this};
    // The modal window whose recall waits for the activation to settle.
    QPointer<QWidget> remapped_;
    // The window last activated.
    QPointer<QWindow> active_;
#endif
};

} // namespace pixmora
