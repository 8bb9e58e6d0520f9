// Unmaximiser alone, on a plain window of fixed size: a maximise request is
// taken back, and the window's other states are left as they are. Each case
// waits for the window system's own report of the state asked for before it
// looks at what the program made of it: offscreen and on Windows the window
// system reports every state a program asks for, at a time of its own (under
// Wine it may come rounds of the event loop later). Elsewhere some are never
// answered: an X display without a window manager answers none, openbox does
// not maximise a window of fixed size, and Wayland has no minimised state.

#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/maximise_request.h"
#include "tests/support/drivers/posted_sentinel.h"
#include "tests/support/drivers/window_state_reports.h"
#include "tests/support/drivers/window_test_main.h"
#include "windowing/unmaximiser.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace pixmora {

class UnmaximiserTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyTheMaximisedStateIsTakenBack_data();
    void onlyTheMaximisedStateIsTakenBack();
    void aMaximisedWindowKeepsItsSizeAndPlace();

private:
    std::unique_ptr<QWidget> window_;
};

void UnmaximiserTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(120, 140, 300, 200);
    window_->setFixedSize(300, 200);
    new Unmaximiser(*window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void UnmaximiserTest::cleanup()
{
    HideAndDelete(window_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void UnmaximiserTest::onlyTheMaximisedStateIsTakenBack_data()
{
    QTest::addColumn<Qt::WindowStates>("asked");
    // What the window system's report of the state asked for holds at least:
    // Windows reports a window minimised from maximised as minimised alone.
    QTest::addColumn<Qt::WindowStates>("reported");
    QTest::addColumn<Qt::WindowStates>("kept");
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized)
                               << Qt::WindowStates(Qt::WindowMaximized)
                               << Qt::WindowStates(Qt::WindowNoState);
    // Minimised, to come back maximised: it stays minimised, to come back normal.
    QTest::newRow("minimised from maximised")
        << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMinimized)
        << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized)
                               << Qt::WindowStates(Qt::WindowMinimized)
                               << Qt::WindowStates(Qt::WindowMinimized);
}

void UnmaximiserTest::onlyTheMaximisedStateIsTakenBack()
{
    QFETCH(const Qt::WindowStates, asked);
    QFETCH(const Qt::WindowStates, reported);
    QFETCH(const Qt::WindowStates, kept);
    QWindow& handle = *window_->windowHandle();
    const WindowStateReports reports(handle);
    window_->setWindowState(asked);
    QVERIFY2(QTest::qWaitFor([&] { return reports.Reported(reported); }),
             qPrintable(QStringLiteral("the window system never reported the window %1; its "
                                       "reports: %2")
                            .arg(StatesNamed(reported), reports.Described())));
    if (kept == asked) {
        // Whatever the program does about a state change it queues as the
        // change is delivered: by the sentinel it has done it.
        QVERIFY2(WaitForPostedSentinel(), "the sentinel posted after the report never came");
        QCOMPARE(window_->windowState(), kept);
        QCOMPARE(handle.windowStates(), kept);
        return;
    }
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return window_->windowState() == kept && handle.windowStates() == kept; }),
        qPrintable(QStringLiteral("the window stays %1 (its platform window %2), not %3; "
                                  "the window system's reports: %4")
                       .arg(StatesNamed(window_->windowState()), StatesNamed(handle.windowStates()),
                            StatesNamed(kept), reports.Described())));
}

void UnmaximiserTest::aMaximisedWindowKeepsItsSizeAndPlace()
{
    QCOMPARE(AskToMaximise(*window_), QString());
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::UnmaximiserTest)
#include "unmaximiser_test.moc"
