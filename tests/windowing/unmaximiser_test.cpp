// Unmaximiser alone, on a plain window of fixed size: a maximise request is
// taken back, and the window's other states are left as they are.

#include "tests/support/hide_and_delete.h"
#include "tests/support/maximise_request.h"
#include "tests/support/window_test_main.h"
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
    QTest::addColumn<Qt::WindowStates>("kept");
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized)
                               << Qt::WindowStates(Qt::WindowNoState);
    // Minimised, to come back maximised: it stays minimised, to come back normal.
    QTest::newRow("minimised from maximised")
        << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized)
                               << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState)
                            << Qt::WindowStates(Qt::WindowNoState);
}

void UnmaximiserTest::onlyTheMaximisedStateIsTakenBack()
{
    QFETCH(const Qt::WindowStates, asked);
    QFETCH(const Qt::WindowStates, kept);
    window_->setWindowState(asked);
    // The state is put back from the event loop, once the change has been
    // delivered: whatever was going to happen has happened after one round.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window_->windowState(), kept);
}

void UnmaximiserTest::aMaximisedWindowKeepsItsSizeAndPlace()
{
    QCOMPARE(AskToMaximise(*window_), QString());
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::UnmaximiserTest)
#include "unmaximiser_test.moc"
