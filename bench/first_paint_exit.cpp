/*
 * Follows the start of an application through one event filter on the application object. The
 * filter starts a zero timer at the first widget paint; Painted then reads the clock and goes on
 * to Settled, or leaves that to the awaited event if it has not come yet. Settled ends the run,
 * with two clock readings or with a fault.
 */
#include "bench/first_paint_exit.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pixmora::bench {
namespace {

long long Nanoseconds(std::chrono::steady_clock::duration sinceEpoch)
{
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

} // namespace

FirstPaintExit::FirstPaintExit(QObject* parent, Check check, QEvent::Type awaited, Settle settle)
    : QObject(parent), check_(std::move(check)), awaited_(awaited), settle_(std::move(settle))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (!painting_ && event->type() == QEvent::Paint &&
        qobject_cast<QWidget*>(watched) != nullptr) {
        painting_ = true;
        QTimer::singleShot(0, this, &FirstPaintExit::Painted);
    }
    if (awaited_ != QEvent::None && !awaitedSent_ && event->type() == awaited_) {
        awaitedSent_ = true;
        // Before the paint has been read only the flag is set, and Painted goes on from it. The
        // filter sees the event before its receiver does, so the timer lets it be handled first.
        if (paintRead_) {
            QTimer::singleShot(0, this, &FirstPaintExit::Settled);
        }
    }
    return false;
}

void FirstPaintExit::Painted()
{
    paintedAt_ = std::chrono::steady_clock::now().time_since_epoch();
    paintRead_ = true;
    if (awaited_ == QEvent::None || awaitedSent_) {
        Settled();
    }
}

void FirstPaintExit::Settled()
{
    if (settling_) {
        return;
    }
    settling_ = true;
    if (settle_) {
        settle_();
    }
    // Read after settle_, so that its work counts, and before check_, whose time does not.
    const auto settledAt =
        awaited_ == QEvent::None ? paintedAt_ : std::chrono::steady_clock::now().time_since_epoch();
    if (const QString fault = check_ ? check_() : QString(); !fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
        QCoreApplication::exit(EXIT_FAILURE);
        return;
    }
    std::printf("%lld\n%lld\n", Nanoseconds(paintedAt_), Nanoseconds(settledAt));
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace pixmora::bench
