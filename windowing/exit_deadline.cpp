#include "windowing/exit_deadline.h"

#include <cstdio>
#include <cstdlib>

namespace pixmora {

ExitDeadline::ExitDeadline(std::chrono::milliseconds limit) : limit_(limit) {}

ExitDeadline::~ExitDeadline()
{
    if (!waiter_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        inTime_ = true;
    }
    ended_.notify_one();
    waiter_.join();
}

int ExitDeadline::Arm(int status)
{
    std::unique_lock lock(mutex_);
    if (!waiter_.joinable()) {
        waiter_ = std::thread([this, status] { EndAtTheLimit(status); });
        counting_.wait(lock, [this] { return isCounting_; });
    }
    return status;
}

void ExitDeadline::EndAtTheLimit(int status)
{
    std::unique_lock lock(mutex_);
    // The lock is let go only as the wait below begins: once Arm has it
    // back, this thread waits, woken by the end of the shut-down or the limit.
    isCounting_ = true;
    counting_.notify_one();
    if (ended_.wait_for(lock, limit_, [this] { return inTime_; })) {
        return;
    }
    // The main thread is stuck in the window system's shut-down; it holds
    // none of the standard streams there, and the error stream is unbuffered.
    std::fprintf(stderr, "%s\n", kEndedAtTheLimit);
    std::_Exit(status);
}

} // namespace pixmora
