#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace pixmora::bench {

FirstPaintExit::FirstPaintExit(QWidget& window) : window_(window)
{
    qApp->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!painting_ && event->type() == QEvent::Paint && widget != nullptr &&
        widget->window() == &window_) {
        painting_ = true;
        QTimer::singleShot(0, this, &FirstPaintExit::Finish);
    }
    return false;
}

void FirstPaintExit::Finish()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QApplication::quit();
}

} // namespace pixmora::bench
