/*
 * Builds one main window and hands out the controls inside it that a benchmark clicks or repaints.
 */
#include "bench/main_window_start.h"

#include "app/program_start.h"
#include "tests/support/drivers/find_control.h"

#include <QAbstractButton>
#include <QWidget>

namespace pixmora::bench {

MainWindowStart::MainWindowStart() : window_(BuildMainWindow()) {}

QAbstractButton& MainWindowStart::CmdDrawLine()
{
    // Nothing is cached: the search runs on each call, so a click timed in latency_bench.cpp
    // includes it.
    return Find<QAbstractButton>(*window_, QStringLiteral("cmdDrawLine"));
}

QWidget& MainWindowStart::PicArea()
{
    return Find<QWidget>(*window_, QStringLiteral("picArea"));
}

} // namespace pixmora::bench
