// The program's whole run, RunProgram as app/main.cpp runs it, with a
// shut-down that does not end: the application's own destruction blocks (in
// a routine Qt calls as the application is destroyed). The limit ends the
// process all the same, with the event loop's status, and says so.

#include "app/program_start.h"
#include "windowing/exit_deadline.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Longer than the window's own shut-down takes on a loaded machine
// (milliseconds), so that the limit is reached in the application's
// destruction; far shorter than the blocked shut-down.
constexpr std::chrono::milliseconds kShortLimit = 1s;
// A routine that blocked this long and then let the shut-down go on would
// end the process with the same status, but without the limit's line.
constexpr std::chrono::seconds kBlockedShutDown = 60s;
// Not a status the program ends with of itself.
constexpr int kEventLoopStatus = 3;

void BlockTheApplicationsDestruction()
{
    std::this_thread::sleep_for(kBlockedShutDown);
}

// Called as the application is made: its destruction is to block, and its
// event loop ends with kEventLoopStatus as soon as it runs.
void BlockTheShutDownOnceRunning()
{
    qAddPostRoutine(BlockTheApplicationsDestruction);
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [] { QCoreApplication::exit(kEventLoopStatus); });
}

[[noreturn]] void RunTheProgram()
{
    qAddPreRoutine(BlockTheShutDownOnceRunning);
    std::array<char, 8> programName{"pixmora"};
    std::array<char*, 1> arguments{programName.data()};
    // As main returns RunProgram's status.
    std::exit(
        pixmora::RunProgram(static_cast<int>(arguments.size()), arguments.data(), kShortLimit));
}

TEST(ShutDownLimitTest, AShutDownBlockedInTheApplicationsDestructionEndsAtTheLimit)
{
    EXPECT_EXIT(RunTheProgram(), testing::ExitedWithCode(kEventLoopStatus),
                std::string(pixmora::ExitDeadline::kEndedAtTheLimit));
}

} // namespace
