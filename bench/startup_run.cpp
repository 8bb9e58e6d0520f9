/*
 * Starts one program with its standard output on a pipe, and turns the two clock readings it
 * prints into times since just before the spawn. The pipe serves as both data channel and end
 * signal: reading goes on until the write end is closed everywhere, and only then is the child
 * reaped for its exit status and memory use. A failure at any step comes back as text in the
 * result's error field, with the figures left at zero.
 */
#include "bench/startup_run.h"

#include "bench/clock.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pixmora::bench {
namespace {

std::string ErrorText(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

// No start takes this long; a program still running then is stuck.
constexpr int kStartLimitMs = 30'000;

// Everything the program writes to standard output until it closes it, or
// nothing when it has not closed it within the limit.
std::optional<std::string> ReadAll(int fd)
{
    std::string text;
    char buffer[256];
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStartLimitMs);
    for (;;) {
        // Recomputed on every pass, so partial output or an interrupted call cannot extend the
        // limit: after 12 s, poll gets at most 18,000 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd output{fd, POLLIN, 0};
        const int ready = poll(&output, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready == 0) {
            return std::nullopt;
        }
        const ssize_t count = ready > 0 ? read(fd, buffer, sizeof buffer) : -1;
        if (count > 0) {
            // A reading may arrive split over several reads, so the pieces are joined here and
            // parsed only after end of file.
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

// The program's own clock readings, in nanoseconds: at its first paint and
// once its start settled, each on a line of its own; nothing when the output
// is not just that.
struct Readings
{
    long long paintedAt = 0;
    long long settledAt = 0;
};

// Accepts "120\n450\n" as 120 and 450; a missing last newline, a third line or empty output gives
// nothing.
std::optional<Readings> ReadingsOf(const std::string& output)
{
    Readings readings;
    const char* next = output.data();
    const char* const end = output.data() + output.size();
    for (long long* reading : {&readings.paintedAt, &readings.settledAt}) {
        const auto [last, error] = std::from_chars(next, end, *reading);
        if (error != std::errc() || last == end || *last != '\n') {
            return std::nullopt;
        }
        next = last + 1;
    }
    if (next != end) {
        return std::nullopt;
    }
    return readings;
}

// Owns the spawn's file actions, so they are destroyed on every way out; copying is deleted
// because two owners would destroy them twice.
class SpawnActions
{
public:
    explicit SpawnActions(int outputFd)
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

StartupRun RunUntilFirstPaint(const std::string& program)
{
    StartupRun run;
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copy that dup2 makes
    // on standard output lacks the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.error = ErrorText("pipe", errno);
        return run;
    }
    pid_t pid = 0;
    int spawnError = 0;
    long long startedAt = 0;
    {
        const SpawnActions actions(pipeFds[1]);
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        startedAt =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
                .count();
        // posix_spawn returns its error number instead of setting errno, hence the separate
        // variable.
        spawnError = posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, arguments, environ);
    }
    // Must come before reading: while this process holds a write end, end of file never arrives
    // and every run would hit the limit.
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        run.error = ErrorText("cannot start " + program, spawnError);
        return run;
    }
    const std::optional<std::string> output = ReadAll(pipeFds[0]);
    close(pipeFds[0]);
    if (!output) {
        // A killed child must still be reaped below, or it would remain a zombie and the wait
        // could last as long as the stuck program.
        kill(pid, SIGKILL);
    }

    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, so an earlier run's larger peak cannot leak
    // into this one.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            run.error = ErrorText("wait4", errno);
            return run;
        }
    }
    if (!output) {
        run.error = program + " was not painted, or its start did not settle, within " +
                    std::to_string(kStartLimitMs) + " ms";
        return run;
    }
    const std::optional<Readings> readings = ReadingsOf(*output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !readings ||
        readings->paintedAt < startedAt || readings->settledAt < readings->paintedAt) {
        run.error = program + " did not end normally after its first paint";
        return run;
    }
    // Nanoseconds to seconds: a start at 1,000,000,000 and a paint at 1,250,000,000 give 0.25.
    run.seconds = static_cast<double>(readings->paintedAt - startedAt) * 1e-9;
    run.settledSeconds = static_cast<double>(readings->settledAt - startedAt) * 1e-9;
    run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

} // namespace pixmora::bench
