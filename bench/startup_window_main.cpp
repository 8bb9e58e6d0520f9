// The program's own start (RunProgram, as app/main.cpp runs it), ended after
// the main window's first paint so that bench_startup can time it.

#include "app/program_start.h"
#include "bench/first_paint_exit.h"

#include <QCoreApplication>

namespace {

// Qt calls this as soon as the program has created its application object,
// before any window exists.
void WatchForFirstPaint()
{
    new pixmora::bench::FirstPaintExit(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)

int main(int argc, char** argv)
{
    return pixmora::RunProgram(argc, argv);
}
