// ModalRecall alone, on a plain window and a modal dialog over it, with the
// desktop's activations reported as Qt reports them. Up to Qt 6.4 a modal
// window that Qt counts normal is brought back by showing it afresh; on
// Wayland the hide within waits for the display's answer to its last frame
// (LastFrameHide), and the display's events go on meanwhile (the test command
// runs this suite on weston and Xvfb too).

#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/posted_sentinel.h"
#include "tests/support/drivers/window_test_main.h"
#include "windowing/modal_recall.h"
#include "windowing/settled_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

namespace pixmora {

namespace {

// Counts the times the windows it is installed on are shown.
class ShowCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs `fired` once, as the timer it is installed on fires, before the timer
// tells its receivers.
class TimerWatch : public QObject
{
public:
    explicit TimerWatch(std::function<void()> fired) : fired_(std::move(fired)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && fired_) {
            std::exchange(fired_, nullptr)();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fired_;
};

// Tells, for a window, in the update of which window it was hidden, if in
// any: the update last delivered, to any window, before it was hidden.
class HiddenInUpdate : public QObject
{
public:
    explicit HiddenInUpdate(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

    // From now on: the window's next hide, and the updates before it.
    void Watch()
    {
        lastUpdated_ = nullptr;
        hiddenIn_ = nullptr;
        hidden_ = false;
    }

    bool hidden() const { return hidden_; }
    QObject* hiddenIn() const { return hiddenIn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            lastUpdated_ = watched;
        } else if (watched == &window_ && event->type() == QEvent::Hide && !hidden_) {
            hidden_ = true;
            hiddenIn_ = lastUpdated_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QPointer<QObject> lastUpdated_;
    QPointer<QObject> hiddenIn_;
    bool hidden_ = false;
};

} // namespace

class ModalRecallTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anActivationWhileTheModalWindowIsShownAfreshIsItsOwn();
    void anActivationTheModalWindowTakesBackAtOnceShowsNothingAfresh();
    void aModalWindowShownAfreshIsHiddenAtItsOwnLastFrame();

private:
    // The desktop's activation of a window, as Qt reports it.
    static void Activate(QWidget& window)
    {
        emit qGuiApp->focusWindowChanged(window.windowHandle());
    }

    // Waits until the recall has nothing left to do: what was queued so far
    // has been delivered, and its wait for the blocked window's activation to
    // settle, if one runs, has run out, with the showing afresh it brought.
    bool RecallIsSettled() const
    {
        const auto* remapWait = blocked_->findChild<QTimer*>(QStringLiteral("remapWait"));
        return remapWait != nullptr && WaitForPostedSentinel() &&
               QTest::qWaitFor([remapWait] { return !remapWait->isActive(); });
    }

    std::unique_ptr<SettledWindow<QWidget>> blocked_;
    std::unique_ptr<SettledWindow<QDialog>> modal_;
    ShowCounter shows_;
};

// A plain window with a recall, and a modal dialog open over it.
void ModalRecallTest::init()
{
    shows_.count = 0;
    blocked_ = std::make_unique<SettledWindow<QWidget>>();
    blocked_->resize(300, 200);
    new ModalRecall(*blocked_);
    blocked_->show();
    QVERIFY(QTest::qWaitForWindowExposed(blocked_.get()));
    modal_ = std::make_unique<SettledWindow<QDialog>>();
    modal_->setModal(true);
    modal_->resize(200, 100);
    modal_->show();
    QVERIFY(QTest::qWaitForWindowExposed(modal_.get()));
    QCOMPARE(QApplication::activeModalWidget(), modal_.get());
    modal_->windowHandle()->installEventFilter(&shows_);
}

void ModalRecallTest::cleanup()
{
    if (modal_ != nullptr) {
        modal_->windowHandle()->removeEventFilter(&shows_);
    }
    HideAndDelete(modal_);
    HideAndDelete(blocked_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The blocked window activated, and again while the recall waits to hide the
// modal one (as a desktop may hand the activation on once more), with nothing
// activating the modal window afterwards, as a desktop may not: the modal
// window is shown afresh once, not once more for the activation its own
// showing brought.
void ModalRecallTest::anActivationWhileTheModalWindowIsShownAfreshIsItsOwn()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("a modal window that Qt counts normal is shown afresh up to Qt 6.4 only");
#else
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("only on Wayland does the showing afresh wait for the display, with its events "
              "going on");
    }
    modal_->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
    // The second activation is queued as the recall's wait ends, before the
    // showing afresh begins, so it comes within the showing's own wait.
    auto* remapWait = blocked_->findChild<QTimer*>(QStringLiteral("remapWait"));
    QVERIFY(remapWait != nullptr);
    bool activatedAgain = false;
    bool whileShowing = false;
    TimerWatch watch([&] {
        QTimer::singleShot(0, this, [&] {
            activatedAgain = true;
            whileShowing = shows_.count == 0 && modal_->windowHandle()->isVisible();
            Activate(*blocked_);
        });
    });
    remapWait->installEventFilter(&watch);
    Activate(*blocked_);
    QVERIFY(QTest::qWaitFor([&] { return activatedAgain && shows_.count > 0; }));
    remapWait->removeEventFilter(&watch);
    QVERIFY(whileShowing);
    QVERIFY(QTest::qWaitForWindowExposed(modal_.get()));
    QVERIFY2(RecallIsSettled(), "the recall's wait for the activation to settle never ran out");

    QCOMPARE(shows_.count, 1);
    QVERIFY(modal_->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), modal_.get());
#endif
}

// The blocked window activated, and the modal window again straight after (as
// GNOME does when a program's activation comes late, or when it hands the
// activation to the blocked window as a modal window shown afresh goes and
// then activates the new one): the modal window is where the user works, and
// nothing is shown afresh. An activation of the blocked window that lasts
// still shows the modal window afresh, once.
void ModalRecallTest::anActivationTheModalWindowTakesBackAtOnceShowsNothingAfresh()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("a modal window that Qt counts normal is shown afresh up to Qt 6.4 only");
#else
    Activate(*blocked_);
    Activate(*modal_);
    QVERIFY2(RecallIsSettled(), "the recall's wait for the activation to settle never ran out");
    QCOMPARE(shows_.count, 0);

    Activate(*blocked_);
    QVERIFY2(QTest::qWaitFor([&] { return shows_.count > 0; }),
             "the modal window was never shown afresh");
    QVERIFY(QTest::qWaitForWindowExposed(modal_.get()));
    QVERIFY2(RecallIsSettled(), "the recall's wait for the activation to settle never ran out");
    QCOMPARE(shows_.count, 1);
    QCOMPARE(QApplication::activeModalWidget(), modal_.get());
#endif
}

// On Wayland the modal window shown afresh is hidden once the display has
// answered its own last frame: within an update of its own window, not of the
// window it blocks.
void ModalRecallTest::aModalWindowShownAfreshIsHiddenAtItsOwnLastFrame()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("a modal window that Qt counts normal is shown afresh up to Qt 6.4 only");
#else
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("only on Wayland does the showing afresh wait for the display");
    }
    auto* remapWait = blocked_->findChild<QTimer*>(QStringLiteral("remapWait"));
    QVERIFY(remapWait != nullptr);
    HiddenInUpdate hide(*modal_);
    TimerWatch watch([&] { hide.Watch(); });
    remapWait->installEventFilter(&watch);
    Activate(*blocked_);
    QVERIFY2(QTest::qWaitFor([&] { return shows_.count > 0; }),
             "the modal window was never shown afresh");
    remapWait->removeEventFilter(&watch);
    QVERIFY2(hide.hidden(), "the modal window was shown afresh without a hide");
    QVERIFY2(hide.hiddenIn() != blocked_->windowHandle(),
             "the modal window was hidden at the last frame of the window it blocks, not its "
             "own");
    QVERIFY2(hide.hiddenIn() == modal_->windowHandle(),
             "the modal window was hidden outside an update of its own: its wait ended at the "
             "limit, or waited for no frame");
#endif
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::ModalRecallTest)
#include "modal_recall_test.moc"
