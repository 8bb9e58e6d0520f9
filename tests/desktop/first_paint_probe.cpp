// The program itself, started with the environment and the arguments a
// desktop entry's action gives it, which says how its main window first
// painted and then closes that window, as the user would:
//   pixmora_first_paint_probe [argument...]
// prints, once the main window paints,
//   device pixel ratio R; window W x H; backing store BW x BH
// the window in the program's own pixels, its backing store in the screen's.

#include "app/program_start.h"
#include "ui/frm_line_draw.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPaintDevice>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// How long the main window may take to paint for the first time.
constexpr int kPaintBoundMs = 120'000;

class FirstPaintReport : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (reported_ || event->type() != QEvent::Paint) {
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        auto* window =
            widget == nullptr ? nullptr : qobject_cast<pixmora::FrmLineDraw*>(widget->window());
        if (window == nullptr || window->backingStore() == nullptr) {
            return false;
        }
        reported_ = true;
        const QPaintDevice& device = *window->backingStore()->paintDevice();
        std::printf("device pixel ratio %g; window %d x %d; backing store %d x %d\n",
                    window->devicePixelRatio(), window->width(), window->height(), device.width(),
                    device.height());
        std::fflush(stdout);
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    bool reported_ = false;
};

void ReportFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintReport(QCoreApplication::instance()));
    QTimer::singleShot(kPaintBoundMs, [] {
        std::fprintf(stderr, "the main window did not paint within %d ms\n", kPaintBoundMs);
        std::_Exit(EXIT_FAILURE);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ReportFirstPaint)

int main(int argc, char* argv[])
{
    return pixmora::RunProgram(argc, argv);
}
