#include "windowing/exit_deadline.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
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

// Destroyed, the deadline ends its wait at once, however long its limit: the
// shut-down that ended in time goes on at once. A destructor that waited for
// the limit would keep this test for an hour (the test's own time limit fails
// it long before).
TEST(ExitDeadlineTest, ADeadlineDestroyedBeforeItsLimitReturnsAtOnce)
{
    ExitDeadline deadline(1h);
    EXPECT_EQ(deadline.Arm(kArmedStatus), kArmedStatus);
}

// A deadline made earlier, which must never end the process: what is left
// of it while a later one runs out.
struct EarlierDeadline
{
    const char* name;
    std::unique_ptr<ExitDeadline> (*make)();
};

void PrintTo(const EarlierDeadline& deadline, std::ostream* out)
{
    *out << deadline.name;
}

std::unique_ptr<ExitDeadline> Unarmed()
{
    return std::make_unique<ExitDeadline>(kShortLimit);
}

std::unique_ptr<ExitDeadline> ArmedAndDestroyedBeforeItsLimit()
{
    ExitDeadline deadline(kShortLimit);
    deadline.Arm(kArmedStatus);
    return nullptr;
}

class ADeadlineThatMustNotEndTheProcess : public testing::TestWithParam<EarlierDeadline>
{
};

// Far past the earlier deadline's limit, a later deadline ends the process
// with a status of its own: the process was not ended before.
TEST_P(ADeadlineThatMustNotEndTheProcess, LeavesItToALaterDeadline)
{
    constexpr std::chrono::milliseconds kLaterLimit = 20 * kShortLimit;
    constexpr int kLaterStatus = 4;
    EXPECT_EXIT(
        {
            const std::unique_ptr<ExitDeadline> earlier = GetParam().make();
            ExitDeadline later(kLaterLimit);
            later.Arm(kLaterStatus);
            StuckShutDown();
        },
        testing::ExitedWithCode(kLaterStatus), std::string(ExitDeadline::kEndedAtTheLimit));
}

INSTANTIATE_TEST_SUITE_P(ExitDeadlineTest, ADeadlineThatMustNotEndTheProcess,
                         testing::Values(EarlierDeadline{"Unarmed", Unarmed},
                                         EarlierDeadline{"ArmedAndDestroyedBeforeItsLimit",
                                                         ArmedAndDestroyedBeforeItsLimit}),
                         [](const testing::TestParamInfo<EarlierDeadline>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace pixmora
