#pragma once

#include <QObject>

class QWidget;

namespace pixmora::bench {

// Ends a start-up run once its window has been painted for the first time:
// prints the steady clock (CLOCK_MONOTONIC, in nanoseconds) to standard output
// and quits the application. The clock is the one the launching process reads
// before it starts the program, so the difference is the start-up time.
//
// Qt paints a window and all its children in one pass, so the first paint
// event of any of them marks the pass; a zero timer started there fires when
// the pass, and the flush of the painted window, has finished.
class FirstPaintExit : public QObject
{
public:
    // Watches `window`, which must outlive it.
    explicit FirstPaintExit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QWidget& window_;
    bool painting_ = false;
};

} // namespace pixmora::bench
