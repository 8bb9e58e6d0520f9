// LastFrameHide and SettledWindow alone, on plain windows. Off Wayland a hide
// is immediate; on Wayland it waits for the display's answer to the window's
// last frame (the test command runs this suite on weston too). Either way the hide has run, once,
// when Run returns, and the window can be deleted at once.

#include "windowing/last_frame_hide.h"
#include "windowing/settled_window.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace pixmora {

class LastFrameHideTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void hideHasRunOnceWhenRunReturns_data();
    void hideHasRunOnceWhenRunReturns();
    void settledWindowIsHiddenByEveryHide_data();
    void settledWindowIsHiddenByEveryHide();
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
    lastFrame.Run([&] {
        ++hides;
        window->hide();
    });
    QCOMPARE(hides, 1);
    QVERIFY(!window->isVisible());
    QVERIFY(window->windowHandle() == nullptr || !window->windowHandle()->isVisible());
    // Deleted at once, as the program deletes a dialog once it has closed.
    window.reset();
    QCoreApplication::processEvents();
    QCOMPARE(hides, 1);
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
    if (how == QLatin1String("hide")) {
        window->hide();
    } else if (how == QLatin1String("close")) {
        QVERIFY(window->close());
    } else {
        window->setVisible(false);
    }
    QVERIFY(!window->isVisible());
    QVERIFY(!window->windowHandle()->isVisible());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->hide();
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

QTEST_MAIN(pixmora::LastFrameHideTest)
#include "last_frame_hide_test.moc"
