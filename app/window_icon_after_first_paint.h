#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace pixmora {

// Gives the whole application its window icon (the installed one, else the
// program's own copy) right after the first paint of a window, or a second
// after it is made should the window not have been painted by then.
//
// Finding the icon's pictures and reading them is a good part of the start,
// which would come before the window's first paint. So the window is painted
// first, and the icon follows as soon as that paint has been flushed; should
// the window not be painted soon (started minimised), the icon comes after a
// while all the same.
class WindowIconAfterFirstPaint final : public QObject
{
public:
    // Watches `window`, which owns it.
    explicit WindowIconAfterFirstPaint(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kLatestMs = 1000;

    void Give();

    bool given_ = false;
};

// Makes a WindowIconAfterFirstPaint for `window`, which owns it.
void GiveWindowIconAfterFirstPaint(QWidget& window);

} // namespace pixmora
