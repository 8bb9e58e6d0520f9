// ModalRecall alone, on a plain window and a modal dialog over it. Up to Qt
// 6.4 a modal window that Qt counts normal is brought back by showing it
// afresh; on Wayland the hide within waits for the display's answer to its
// last frame (LastFrameHide), and the display's events go on meanwhile (the
// test command runs this suite on weston too).

#include "tests/support/hide_and_delete.h"
#include "tests/support/window_test_main.h"
#include "windowing/modal_recall.h"
#include "windowing/settled_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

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

} // namespace

class ModalRecallTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void anActivationWhileTheModalWindowIsShownAfreshIsItsOwn();

private:
    std::unique_ptr<SettledWindow<QWidget>> blocked_;
    std::unique_ptr<SettledWindow<QDialog>> modal_;
};

void ModalRecallTest::cleanup()
{
    HideAndDelete(modal_);
    HideAndDelete(blocked_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The blocked window activated, and again while the recall waits to hide the
// modal one (as a desktop may hand the activation on once more): the modal
// window is shown afresh once, not once more from within its own showing.
void ModalRecallTest::anActivationWhileTheModalWindowIsShownAfreshIsItsOwn()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("a modal window that Qt counts normal is shown afresh up to Qt 6.4 only");
#else
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("only on Wayland does the showing afresh wait for the display, with its events "
              "going on");
    }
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
    ShowCounter shows;
    modal_->windowHandle()->installEventFilter(&shows);

    // The desktop's activation of the blocked window, as Qt reports it.
    const auto activateBlocked = [this] {
        emit qGuiApp->focusWindowChanged(blocked_->windowHandle());
    };
    // The second activation is queued as the recall queues its showing, so it
    // comes once that has begun.
    bool activatedAgain = false;
    bool whileShowing = false;
    const auto again = [&] {
        activatedAgain = true;
        whileShowing = shows.count == 0 && modal_->windowHandle()->isVisible();
        activateBlocked();
    };
    activateBlocked();
    QTimer::singleShot(0, this, again);
    QVERIFY(QTest::qWaitFor([&] { return activatedAgain && shows.count > 0; }));
    QVERIFY(whileShowing);
    QVERIFY(QTest::qWaitForWindowExposed(modal_.get()));

    QCOMPARE(shows.count, 1);
    QVERIFY(modal_->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), modal_.get());
#endif
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::ModalRecallTest)
#include "modal_recall_test.moc"
