#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <chrono>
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
// A start may go on after that paint: with an awaited event type, the run
// waits after the paint until an event of that type has been sent to any
// object (or finds it already sent before the paint), does the settling work,
// when given, and reads the clock again. The program prints two lines, the
// clock at the end of the first paint and the clock once the start has
// settled; without an awaited event both are the first.
//
// A check, when given, runs last: what it returns, when not empty, tells
// why the run does not count, and the program prints that on standard error
// and ends with a failure instead of the clock.
class FirstPaintExit : public QObject
{
public:
    using Check = std::function<QString()>;
    using Settle = std::function<void()>;

    // Watches every window of the application, which must exist.
    explicit FirstPaintExit(QObject* parent = nullptr, Check check = {},
                            QEvent::Type awaited = QEvent::None, Settle settle = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Painted();
    void Settled();

    Check check_;
    QEvent::Type awaited_;
    Settle settle_;
    bool painting_ = false;
    bool paintRead_ = false;
    bool awaitedSent_ = false;
    bool settling_ = false;
    std::chrono::steady_clock::duration paintedAt_{};
};

} // namespace pixmora::bench
