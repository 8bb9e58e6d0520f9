// LastFrameHide and SettledWindow alone, on plain windows. Off Wayland a hide
// is immediate; on Wayland it waits for the display's answer to the window's
// last frame (the test command runs this suite on weston too). Either way the
// hide has run, once, when Run returns, and the window can be deleted at once.
//
// On weston the suite also stops the compositor (SIGSTOP) for a moment, so
// that a frame is surely unanswered: the hide must then wait for the answer
// that comes once weston is resumed, and without one end at the limit. Its
// ctest run on a weston of its own hands the suite that weston's process id
// in PIXMORA_WESTON_PID (tests/CMakeLists.txt); without it those cases are
// skipped.
// There a click comes too, as a window system's input does, through Qt's evdev
// mouse plugin reading a pipe of the suite's own (PipeMouse).

#include "tests/support/drivers/posted_sentinel.h"
#include "tests/support/drivers/window_test_main.h"
#include "windowing/last_frame_hide.h"
#include "windowing/settled_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <chrono>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/types.h>
#include <thread>
#endif

#ifdef Q_OS_LINUX
#include <QGenericPluginFactory>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace pixmora {

namespace {

using Ending = LastFrameHide::Ending;
using namespace std::chrono_literals;

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Far longer than a running compositor, even on a machine busy with builds,
// takes to answer a frame: a wait that meets this limit missed the answer.
constexpr std::chrono::milliseconds kPatientLimit = 10s;

// How long the compositor stays stopped when nothing else resumes it: far
// past LastFrameHide's own limit, and short of a hung suite.
constexpr std::chrono::seconds kWatchdog = 10s;

constexpr const char* kNoCompositorId =
    "stops the compositor for a moment, and needs the process id of the suite's own weston "
    "in PIXMORA_WESTON_PID (its ctest run on the display wayland-stoppable sets it)";

// The process id of the weston the suite runs on, as the test command gives it.
std::optional<qint64> CompositorId()
{
    bool given = false;
    const int id = qEnvironmentVariableIntValue("PIXMORA_WESTON_PID", &given);
#ifdef Q_OS_UNIX
    if (given && id > 0) {
        return id;
    }
#else
    Q_UNUSED(id);
    Q_UNUSED(given);
#endif
    return std::nullopt;
}

// The compositor stopped as a whole from now until Resume or the end of this
// object: meanwhile it reads nothing and answers no frame. A watchdog thread
// resumes it after kWatchdog in any case, so that a wait that has no limit
// ends, at the answer that follows, instead of hanging the suite.
class StoppedCompositor
{
public:
    explicit StoppedCompositor(qint64 id) : id_(id)
    {
#ifdef Q_OS_UNIX
        sent_ = kill(static_cast<pid_t>(id_), SIGSTOP) == 0;
        watchdog_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!resumedCondition_.wait_for(lock, kWatchdog, [this] { return resumed_; })) {
                resumed_ = true;
                byWatchdog_ = true;
                kill(static_cast<pid_t>(id_), SIGCONT);
            }
        });
#endif
    }

    StoppedCompositor(const StoppedCompositor&) = delete;
    StoppedCompositor& operator=(const StoppedCompositor&) = delete;

    ~StoppedCompositor()
    {
        Resume();
#ifdef Q_OS_UNIX
        watchdog_.join();
#endif
    }

    // Whether the compositor has stopped: a signal takes effect a moment
    // after it is sent, and a frame handed over before then could still be
    // answered.
    bool WaitUntilStopped() const
    {
        return sent_ && QTest::qWaitFor([this] { return State() == 'T'; });
    }

    void Resume()
    {
#ifdef Q_OS_UNIX
        const std::lock_guard lock(mutex_);
        if (!resumed_) {
            resumed_ = true;
            kill(static_cast<pid_t>(id_), SIGCONT);
        }
        resumedCondition_.notify_all();
#endif
    }

    bool Resumed() const
    {
#ifdef Q_OS_UNIX
        const std::lock_guard lock(mutex_);
        return resumed_;
#else
        return true;
#endif
    }

    bool ResumedByWatchdog() const
    {
#ifdef Q_OS_UNIX
        const std::lock_guard lock(mutex_);
        return byWatchdog_;
#else
        return false;
#endif
    }

private:
    // The process's state as Linux gives it: 'T' when stopped by a signal.
    char State() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(id_));
        if (!stat.open(QIODevice::ReadOnly)) {
            return '?';
        }
        // "pid (name) state ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        return nameEnd >= 0 && nameEnd + 2 < line.size() ? line.at(nameEnd + 2) : '?';
    }

    qint64 id_;
    bool sent_ = false;
#ifdef Q_OS_UNIX
    mutable std::mutex mutex_;
    std::condition_variable resumedCondition_;
    bool resumed_ = false;
    bool byWatchdog_ = false;
    std::thread watchdog_;
#endif
};

// Counts the events of one type delivered to a window (the updates Qt grants
// it, the mouse presses it gets), and lets them through.
class EventCount : public QObject
{
public:
    EventCount(QWindow& window, QEvent::Type type) : type_(type)
    {
        window.installEventFilter(this);
    }

    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_) {
            ++count_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

#ifdef Q_OS_LINUX
// A mouse of the suite's own: Qt's evdev mouse plugin reading the input
// events written into a pipe. Its clicks come to the program as a window
// system's input does, queued with the display's events, where a loop that
// excludes user input leaves them; a click sent through Qt Test would be
// delivered at once.
class PipeMouse
{
public:
    PipeMouse()
    {
        std::array<int, 2> ends{-1, -1};
        if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
            return;
        }
        read_ = ends[0];
        write_ = ends[1];
        // The plugin takes devices under /dev only, and opens one of its own
        // on the pipe; each move is its own event, so that the first, to the
        // screen's corner, ends there.
        plugin_.reset(QGenericPluginFactory::create(
            QStringLiteral("evdevmouse"), QStringLiteral("/dev/fd/%1:nocompress").arg(read_)));
    }

    PipeMouse(const PipeMouse&) = delete;
    PipeMouse& operator=(const PipeMouse&) = delete;

    ~PipeMouse()
    {
        plugin_.reset();
        for (const int end : {read_, write_}) {
            if (end >= 0) {
                close(end);
            }
        }
    }

    bool Usable() const { return plugin_ != nullptr; }

    // Moves to `point` on the screen, from its top left corner, and clicks.
    bool ClickAt(QPoint point) const
    {
        constexpr int kPastAnyScreen = 100000;
        return Send(EV_REL, REL_X, -kPastAnyScreen) && Send(EV_REL, REL_Y, -kPastAnyScreen) &&
               Send(EV_SYN, SYN_REPORT, 0) && Send(EV_REL, REL_X, point.x()) &&
               Send(EV_REL, REL_Y, point.y()) && Send(EV_SYN, SYN_REPORT, 0) &&
               Send(EV_KEY, BTN_LEFT, 1) && Send(EV_SYN, SYN_REPORT, 0) &&
               Send(EV_KEY, BTN_LEFT, 0) && Send(EV_SYN, SYN_REPORT, 0);
    }

    // Whether the plugin has read all that was sent: it has then queued it.
    bool AllRead() const
    {
        int unread = 0;
        return ioctl(write_, FIONREAD, &unread) == 0 && unread == 0;
    }

private:
    bool Send(int type, int code, int value) const
    {
        input_event event{};
        event.type = static_cast<decltype(event.type)>(type);
        event.code = static_cast<decltype(event.code)>(code);
        event.value = value;
        return write(write_, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
    }

    int read_ = -1;
    int write_ = -1;
    std::unique_ptr<QObject> plugin_;
};
#endif

std::unique_ptr<QWidget> ShownWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    return window;
}

// Waits until Qt grants the window an update, which on Wayland it does only
// once the display has answered the frame in flight: then none is.
bool WaitForTheAnswers(QWindow& window)
{
    const EventCount updates(window, QEvent::UpdateRequest);
    window.requestUpdate();
    return QTest::qWaitFor([&] { return updates.count() > 0; });
}

// Hides the window as the row says: by hide(), close() or setVisible(false).
// Returns whether the window took it.
bool HideBy(QWidget& window, const QString& how)
{
    if (how == QLatin1String("hide")) {
        window.hide();
        return true;
    }
    if (how == QLatin1String("close")) {
        return window.close();
    }
    window.setVisible(false);
    return true;
}

} // namespace

class LastFrameHideTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void hideHasRunOnceWhenRunReturns_data();
    void hideHasRunOnceWhenRunReturns();
    void hidesAtTheAnswerToTheLastFrame_data();
    void hidesAtTheAnswerToTheLastFrame();
    void hidesAtTheLimitWithoutAnAnswer();
    void hideWhileOneWaitsIsLeftToIt();
    void clicksWaitWhileTheHideWaits();
    void settledWindowIsHiddenByEveryHide_data();
    void settledWindowIsHiddenByEveryHide();
    void settledWindowWaitsForItsLastFrame_data();
    void settledWindowWaitsForItsLastFrame();
    void settledDialogEndsItsModalLoop();
};

void LastFrameHideTest::hideHasRunOnceWhenRunReturns_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("painted");
    QTest::newRow("never shown") << false << false;
    QTest::newRow("shown") << true << false;
    // Just repainted: a frame is in flight when the hide comes.
    QTest::newRow("shown, a frame in flight") << true << true;
}

void LastFrameHideTest::hideHasRunOnceWhenRunReturns()
{
    QFETCH(const bool, shown);
    QFETCH(const bool, painted);
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    if (shown) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    if (painted) {
        window->repaint();
    }
    LastFrameHide lastFrame(*window);
    int hides = 0;
    const Ending ending = lastFrame.Run([&] {
        ++hides;
        window->hide();
    });
    QCOMPARE(hides, 1);
    // Only a window on screen on Wayland hands over frames to wait for.
    if (shown && OnWayland()) {
        QVERIFY(ending == Ending::kAtTheAnswer || ending == Ending::kAtTheLimit);
    } else {
        QCOMPARE(ending, Ending::kAtOnce);
    }
    QVERIFY(!window->isVisible());
    QVERIFY(window->windowHandle() == nullptr || !window->windowHandle()->isVisible());
    // Deleted at once, as the program deletes a dialog once it has closed;
    // whatever that queued has been delivered by the sentinel.
    window.reset();
    QVERIFY2(WaitForPostedSentinel(), "the sentinel posted after the window's deletion never came");
    QCOMPARE(hides, 1);
}

void LastFrameHideTest::hidesAtTheAnswerToTheLastFrame_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("last frame answered") << false << false;
    QTest::newRow("a frame in flight") << true << false;
    // The frame is handed over while the compositor is stopped, so it is
    // surely unanswered when the hide comes; the compositor resumes once the
    // wait has begun, and only then can the answer come.
    QTest::newRow("a frame in flight, the compositor stopped") << true << true;
}

// The hide runs in the update Qt grants after the answer, and the wait ends
// there, long before its limit.
void LastFrameHideTest::hidesAtTheAnswerToTheLastFrame()
{
    QFETCH(const bool, painted);
    QFETCH(const bool, stopped);
    if (!OnWayland()) {
        QSKIP("off Wayland a hide waits for no frame");
    }
    const std::optional<qint64> compositorId = CompositorId();
    if (stopped && !compositorId) {
        QSKIP(kNoCompositorId);
    }
    const auto window = ShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(WaitForTheAnswers(*window->windowHandle()));
    std::optional<StoppedCompositor> compositor;
    if (stopped) {
        compositor.emplace(*compositorId);
        QVERIFY(compositor->WaitUntilStopped());
        // First thing in the wait.
        QTimer::singleShot(0, window.get(), [&] { compositor->Resume(); });
    }
    if (painted) {
        window->repaint();
    }
    // Installed before the wait's own filter, it sees only the updates that
    // filter lets through: none before the hide.
    const EventCount afterTheHide(*window->windowHandle(), QEvent::UpdateRequest);
    LastFrameHide lastFrame(*window, kPatientLimit);
    int hides = 0;
    bool hiddenWhileStopped = false;
    bool returned = false;
    std::optional<bool> waitWentOn;
    const Ending ending = lastFrame.Run([&] {
        ++hides;
        hiddenWhileStopped = compositor && !compositor->Resumed();
        window->hide();
        // Due once the event loop comes round again: after Run has
        // returned, unless the wait went on past the hide.
        QTimer::singleShot(0, window.get(), [&] { waitWentOn = !returned; });
    });
    returned = true;
    QVERIFY2(QTest::qWaitFor([&] { return waitWentOn.has_value(); }),
             "the call queued within the hide never came");
    QVERIFY2(!hiddenWhileStopped, "hidden while the compositor was stopped, its last frame "
                                  "unanswered");
    QVERIFY2(!waitWentOn.value_or(true), "the wait went on after the hide at the answer");
    QCOMPARE(ending, Ending::kAtTheAnswer);
    QCOMPARE(hides, 1);
    QVERIFY(!window->isVisible());
    // The update asked for at the answer, which returns only once Qt's
    // Wayland thread has let go of the window, is granted after the hide.
    QVERIFY2(QTest::qWaitFor([&] { return afterTheHide.count() > 0; }),
             "no update was asked for the window as it was hidden at the answer: Qt's Wayland "
             "thread may still hold the window when it is deleted");
}

// With the compositor stopped the answer never comes: the window is hidden
// at the program's own limit all the same.
void LastFrameHideTest::hidesAtTheLimitWithoutAnAnswer()
{
    if (!OnWayland()) {
        QSKIP("off Wayland a hide waits for no frame");
    }
    const std::optional<qint64> compositorId = CompositorId();
    if (!compositorId) {
        QSKIP(kNoCompositorId);
    }
    const auto window = ShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(WaitForTheAnswers(*window->windowHandle()));
    StoppedCompositor compositor(*compositorId);
    QVERIFY(compositor.WaitUntilStopped());
    window->repaint();
    LastFrameHide lastFrame(*window);
    int hides = 0;
    bool hiddenWhileStopped = false;
    const Ending ending = lastFrame.Run([&] {
        ++hides;
        hiddenWhileStopped = !compositor.Resumed();
        window->hide();
    });
    QVERIFY2(!compositor.ResumedByWatchdog(),
             "the wait had no limit: it ended only once the watchdog had resumed the compositor");
    QCOMPARE(ending, Ending::kAtTheLimit);
    QCOMPARE(hides, 1);
    QVERIFY(hiddenWhileStopped);
    QVERIFY(!window->isVisible());
}

// A second hide of a window whose hide is waiting runs nothing itself: the
// waiting one hides the window, once.
void LastFrameHideTest::hideWhileOneWaitsIsLeftToIt()
{
    if (!OnWayland()) {
        QSKIP("off Wayland a hide waits for no frame");
    }
    const auto window = ShownWindow();
    QVERIFY(window != nullptr);
    QVERIFY(WaitForTheAnswers(*window->windowHandle()));
    // Its answer is a frame away: the second hide comes first.
    window->repaint();
    LastFrameHide lastFrame(*window, kPatientLimit);
    int hides = 0;
    std::optional<Ending> inner;
    QTimer::singleShot(0, window.get(), [&] {
        inner = lastFrame.Run([&] {
            ++hides;
            window->hide();
        });
    });
    const Ending outer = lastFrame.Run([&] {
        ++hides;
        window->hide();
    });
    QVERIFY(inner.has_value());
    QCOMPARE(inner.value_or(Ending::kAtOnce), Ending::kByTheWaitingHide);
    QCOMPARE(outer, Ending::kAtTheAnswer);
    QCOMPARE(hides, 1);
    QVERIFY(!window->isVisible());
}

// The user's input waits while a hide waits: a click on the window, queued
// while the compositor is stopped and the hide waits for its answer, is not
// delivered to the window before it is hidden. The compositor resumes once
// the click is queued, and the hide runs at the answer.
void LastFrameHideTest::clicksWaitWhileTheHideWaits()
{
    if (!OnWayland()) {
        QSKIP("off Wayland a hide waits for no frame");
    }
    const std::optional<qint64> compositorId = CompositorId();
    if (!compositorId) {
        QSKIP(kNoCompositorId);
    }
#ifndef Q_OS_LINUX
    QSKIP("the suite's mouse is Qt's evdev plugin reading a pipe: Linux only");
#else
    const PipeMouse mouse;
    QVERIFY2(mouse.Usable(), "Qt's evdev mouse plugin did not load");
    const auto window = ShownWindow();
    QVERIFY(window != nullptr);
    QWindow& handle = *window->windowHandle();
    const EventCount presses(handle, QEvent::MouseButtonPress);
    const QPoint middle = handle.geometry().center();
    QVERIFY(mouse.ClickAt(middle));
    QVERIFY2(QTest::qWaitFor([&] { return presses.count() == 1; }),
             "the suite's mouse never clicked the window");
    QVERIFY(WaitForTheAnswers(handle));
    StoppedCompositor compositor(*compositorId);
    QVERIFY(compositor.WaitUntilStopped());
    window->repaint();
    bool clicked = false;
    QTimer read;
    read.setInterval(1ms);
    QObject::connect(&read, &QTimer::timeout, &read, [&] {
        if (mouse.AllRead()) {
            read.stop();
            compositor.Resume();
        }
    });
    QTimer::singleShot(0, window.get(), [&] {
        clicked = mouse.ClickAt(middle);
        read.start();
    });
    LastFrameHide lastFrame(*window, kPatientLimit);
    int deliveredAtTheHide = -1;
    const Ending ending = lastFrame.Run([&] {
        deliveredAtTheHide = presses.count();
        window->hide();
    });
    QVERIFY(clicked);
    QVERIFY2(!compositor.ResumedByWatchdog(), "the suite's mouse never read its click");
    QCOMPARE(ending, Ending::kAtTheAnswer);
    QVERIFY2(deliveredAtTheHide == 1,
             "a click queued during the wait was delivered to the window being hidden");
#endif
}

void LastFrameHideTest::settledWindowIsHiddenByEveryHide_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("hide") << QStringLiteral("hide");
    QTest::newRow("close") << QStringLiteral("close");
    QTest::newRow("setVisible(false)") << QStringLiteral("setVisible");
}

void LastFrameHideTest::settledWindowIsHiddenByEveryHide()
{
    QFETCH(const QString, how);
    auto window = std::make_unique<SettledWindow<QWidget>>();
    window->resize(200, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(HideBy(*window, how));
    QVERIFY(!window->isVisible());
    QVERIFY(!window->windowHandle()->isVisible());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->hide();
    QVERIFY(!window->isVisible());
}

void LastFrameHideTest::settledWindowWaitsForItsLastFrame_data()
{
    settledWindowIsHiddenByEveryHide_data();
}

// With the compositor stopped and a frame in flight, each hide of a settled
// window waits: what the event loop runs meanwhile still finds the window
// shown, and the hide ends at the limit, the compositor still stopped.
void LastFrameHideTest::settledWindowWaitsForItsLastFrame()
{
    QFETCH(const QString, how);
    if (!OnWayland()) {
        QSKIP("off Wayland a hide waits for no frame");
    }
    const std::optional<qint64> compositorId = CompositorId();
    if (!compositorId) {
        QSKIP(kNoCompositorId);
    }
    auto window = std::make_unique<SettledWindow<QWidget>>();
    window->resize(200, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(WaitForTheAnswers(*window->windowHandle()));
    StoppedCompositor compositor(*compositorId);
    QVERIFY(compositor.WaitUntilStopped());
    window->repaint();
    std::optional<bool> shownMeanwhile;
    QTimer::singleShot(0, window.get(), [&] { shownMeanwhile = window->isVisible(); });
    QVERIFY(HideBy(*window, how));
    const bool endedWhileStopped = !compositor.Resumed();
    compositor.Resume();
    QVERIFY2(QTest::qWaitFor([&] { return shownMeanwhile.has_value(); }),
             "the call queued before the hide never came");
    QVERIFY2(shownMeanwhile.value_or(false),
             "the window was hidden at once, its last frame unanswered");
    QVERIFY2(endedWhileStopped,
             "the hide had no limit: it ended only once the watchdog had resumed the compositor");
    QVERIFY(!window->isVisible());
}

// The dialog's exec() ends when its hide has run, whenever that is.
void LastFrameHideTest::settledDialogEndsItsModalLoop()
{
    SettledWindow<QDialog> dialog;
    dialog.resize(200, 100);
    bool exposed = false;
    QTimer::singleShot(0, &dialog, [&] {
        exposed = QTest::qWaitForWindowExposed(&dialog);
        dialog.accept();
    });
    QCOMPARE(dialog.exec(), static_cast<int>(QDialog::Accepted));
    QVERIFY(exposed);
    QVERIFY(!dialog.isVisible());
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::LastFrameHideTest)
#include "last_frame_hide_test.moc"
