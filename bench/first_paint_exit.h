#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace pixmora::bench {

// Ends a start-up run once a window has been painted for the first time:
// prints the steady clock (CLOCK_MONOTONIC, in nanoseconds) to standard output
// and quits the application. The clock is the one the launching process reads
// before it starts the program, so the difference is the start-up time. The
// programs it is made for show one window, so the first paint is that
// window's.
//
// Qt paints a window and all its children in one pass, so the first paint
// event of any of them marks the pass; a zero timer started there fires when
// the pass, and the flush of the painted window, has finished.
//
// A check, when given, runs then too: what it returns, when not empty, tells
// why the run does not count, and the program prints that on standard error
// and ends with a failure instead of the clock.
class FirstPaintExit : public QObject
{
public:
    using Check = std::function<QString()>;

    // Watches every window of the application, which must exist.
    explicit FirstPaintExit(QObject* parent = nullptr, Check check = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    Check check_;
    bool painting_ = false;
};

} // namespace pixmora::bench
