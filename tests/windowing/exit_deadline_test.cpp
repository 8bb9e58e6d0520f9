#include "windowing/exit_deadline.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace pixmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kShortLimit = 100ms;
constexpr int kArmedStatus = 3;
// What a shut-down that ended of itself would end with.
constexpr int kOwnStatus = 0;

// A shut-down stuck for far longer than the limit.
[[noreturn]] void StuckShutDown()
{
    std::this_thread::sleep_for(10s);
    std::_Exit(kOwnStatus);
}

TEST(ExitDeadlineTest, AStuckShutDownEndsAtTheLimitWithTheArmedStatus)
{
    EXPECT_EXIT(
        {
            ExitDeadline deadline(kShortLimit);
            deadline.Arm(kArmedStatus);
            StuckShutDown();
        },
        testing::ExitedWithCode(kArmedStatus), std::string(ExitDeadline::kEndedAtTheLimit));
}

// The deadline gone before its limit, the process lives on past it and ends
// as it ends itself.
TEST(ExitDeadlineTest, AShutDownThatEndsInTimeKeepsItsOwnEnd)
{
    EXPECT_EXIT(
        {
            {
                ExitDeadline deadline(kShortLimit);
                deadline.Arm(kArmedStatus);
            }
            std::this_thread::sleep_for(3 * kShortLimit);
            std::exit(kOwnStatus);
        },
        testing::ExitedWithCode(kOwnStatus), "");
}

TEST(ExitDeadlineTest, AnUnarmedDeadlineNeverEndsTheProcess)
{
    EXPECT_EXIT(
        {
            const ExitDeadline deadline(kShortLimit);
            std::this_thread::sleep_for(3 * kShortLimit);
            std::exit(kOwnStatus);
        },
        testing::ExitedWithCode(kOwnStatus), "");
}

} // namespace
} // namespace pixmora
