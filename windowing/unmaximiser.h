#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <optional>

class QWidget;

namespace pixmora {

// Takes a window of fixed size back to normal whenever it is maximised, at the
// place it had before.
//
// The symptom: a double-click on the title bar, a maximise button that the
// decoration shows though the window asks for none, or the window manager
// maximises the window; the desktop then moves it to the screen's corner and
// paints grey around its fixed contents.
//
// Where: desktops whose window manager maximises a window whatever its fixed
// size, with any Qt: it is the desktop's doing, not Qt's. GNOME on Wayland is
// one: https://github.com/karl-zylinski/karl2d/pull/263 meets the same there
// with a toolkit of its own.
//
// A second symptom, once the state is back: the window, normal again, is
// moved to the corner the maximise put it in, and stays there. Where: Wine 10
// (Debian 13) under an X window manager, with Qt 6.8, now and then on a busy
// machine. Qt 6.8 moves a maximised window once more as it hears of the
// maximise (QWindowsWindow::handleWindowStateChange sets its placement), and
// Wine, which has asked the window manager for the maximise and then for the
// normal state in quick succession, applies the manager's late answer to the
// first as a plain move of the normal window. Wine 8 with Qt 6.4 (Debian 12)
// never did.
//
// Upstream: no report to Qt, Wine or a desktop is known.
//
// When it can go: when no desktop the program supports maximises a window of
// fixed size; the second part when no supported Wine moves a window after
// its state has gone back to normal.
//
// How: the window's state goes back to normal at once; its other states
// (minimised, say) stay. Until the window is moved elsewhere, a normal window
// found at a place it had while maximised is put back where it was before.
// It is a child of the window it watches.
class Unmaximiser : public QObject
{
public:
    explicit Unmaximiser(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NoteMaximised();
    void NoteMoved();
    void Unmaximise();
    void KeepPlace();

    QWidget& window_;
    // Where the window was before it was maximised, while it is kept there.
    std::optional<QPoint> place_;
    // Where the window has been while maximised since.
    QList<QPoint> maximisedPlaces_;
};

} // namespace pixmora
