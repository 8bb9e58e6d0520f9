#include "bench/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pixmora::bench {

FirstPaintExit::FirstPaintExit(QObject* parent, Check check)
    : QObject(parent), check_(std::move(check))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (!painting_ && event->type() == QEvent::Paint &&
        qobject_cast<QWidget*>(watched) != nullptr) {
        painting_ = true;
        QTimer::singleShot(0, this, &FirstPaintExit::Finish);
    }
    return false;
}

void FirstPaintExit::Finish()
{
    if (const QString fault = check_ ? check_() : QString(); !fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
        QCoreApplication::exit(EXIT_FAILURE);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace pixmora::bench
