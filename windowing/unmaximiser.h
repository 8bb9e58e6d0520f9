#pragma once

#include <QObject>

class QWidget;

namespace pixmora {

// Takes a window of fixed size back to normal whenever it is maximised.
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
// Upstream: no report to Qt or to a desktop is known.
//
// When it can go: when no desktop the program supports maximises a window of
// fixed size.
//
// How: the window's state goes back to normal at once; its other states
// (minimised, say) stay. It is a child of the window it watches.
class Unmaximiser : public QObject
{
public:
    explicit Unmaximiser(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Unmaximise();

    QWidget& window_;
};

} // namespace pixmora
