#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pixmora {

// Gives the program's shut-down, once its event loop has ended, a time limit:
// past it, the program ends with its exit status all the same.
//
// The symptom: now and then, after its last window had closed, the program
// did not end. Nothing showed on screen, and the process stayed until it was
// killed. The main thread waited in Qt's Wayland plugin, in the display's
// destructor (QWaylandDisplay::~QWaylandDisplay, QThread::wait), for the
// plugin's thread for frame answers, which itself waited in libwayland's
// wl_display_read_events for another reader that was gone.
//
// Where: Qt's Wayland plugin, seen with Qt 6.4 (Debian 12) and Qt 6.8 (Debian
// 13), on a busy machine: about one start in ten hung on two cores kept busy
// by other work, none on an idle machine. On X11 and on Windows the program
// ends at once, and the limit is never reached.
//
// Upstream: no report is known. What the plugin's code shows: the main thread
// prepares a read of the display for the plugin's event thread and wakes it;
// if the shut-down tells that thread to stop before it has run, it stops
// without cancelling the read, and the next reader waits for it for ever.
//
// When it can go: once the oldest Qt the program supports cancels that read
// when its event thread stops.
//
// How: Arm starts a thread that waits for the limit. If this object is
// destroyed first, the shut-down ended in time and the thread ends; if not,
// the thread ends the process at once with the status given, as the
// shut-down would have. By then every window is closed and nothing of the
// user's is left to keep, so ending there loses nothing.
class ExitDeadline
{
public:
    // Far longer than any shut-down takes that does end: on a busy machine
    // Qt's takes well under a second.
    static constexpr std::chrono::milliseconds kLimit{5000};
    // The line the program writes to its error stream when it ends at the
    // limit.
    static constexpr char kEndedAtTheLimit[] =
        "pixmora: the window system did not let the program end in time; it ends now";

    explicit ExitDeadline(std::chrono::milliseconds limit = kLimit);
    // The shut-down ended in time: the waiting thread ends, and the status
    // stands as the program returns it.
    ~ExitDeadline();

    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;

    // From now on, the process has the limit to end; past it, it ends with
    // status. The limit counts from before Arm returns, however late a busy
    // machine runs the waiting thread. Once only: the shut-down starts once.
    // Returns status, for main to return: main's return is where the
    // shut-down starts.
    int Arm(int status);

private:
    void EndAtTheLimit(int status);

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable counting_;
    bool isCounting_ = false;
    std::condition_variable ended_;
    bool inTime_ = false;
    std::thread waiter_;
};

} // namespace pixmora
