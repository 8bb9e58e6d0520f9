// The program's start, as app/main.cpp does it, ended after the main window's
// first paint so that bench_startup can time it.

#include "bench/first_paint_exit.h"
#include "bench/main_window_start.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pixmora::bench::MainWindowStart start;
    pixmora::bench::FirstPaintExit firstPaint(start.Window());
    start.Window().show();
    return QApplication::exec();
}
