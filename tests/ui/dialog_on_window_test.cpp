#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/find_control.h"
#include "tests/support/modal_answer.h"
#include "tests/support/retype.h"
#include "tests/support/scripted_color_chooser.h"
#include "tests/support/under_wine.h"
#include "ui/controls/line_shape.h"
#include "ui/frm_input.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"
#include "ui/services/color_chooser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

namespace pixmora {
namespace {

// The five settings labels of the window and its thickness preview, as shown.
QStringList Settings(FrmLineDraw& window)
{
    QStringList shown;
    for (const char* name : {"lblStart", "lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim"}) {
        shown << Find<QLabel>(window, QLatin1String(name)).text();
    }
    shown << QString::number(Find<LineShape>(window, QStringLiteral("lineThick")).BorderWidth());
    return shown;
}

} // namespace

class DialogOnWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void editsShowOnTheWindowAtOnce();
    void minimisedDialogComesBackWhenTheWindowIsActivated_data();
    void minimisedDialogComesBackWhenTheWindowIsActivated();
    void dialogAskedToMaximiseKeepsItsSizeAndPlace();
};

// Behind the open dialog the method, primitive and thickness labels and the
// preview follow each edit at once, the point labels wait for "Done", and
// nothing is drawn when the dialog closes.
void DialogOnWindowTest::editsShowOnTheWindowAtOnce()
{
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    // Hidden before it is deleted, as the program ends it (HideAndDelete).
    const auto hideAtEnd = qScopeGuard([&] { window.hide(); });
    const std::vector<Color> area = Find<PicArea>(window, "picArea").Raster().Pixels();

    QStringList whileOpen;
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(window, "lblWidth"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            QTest::mouseClick(&Find<QRadioButton>(dialog, "optAlgo1"), Qt::LeftButton);
            QTest::mouseClick(&Find<QRadioButton>(dialog, "optPrimitive1"), Qt::LeftButton);
            QTest::keyClick(&Find<QSlider>(dialog, "sliderWidth"), Qt::Key_End);
            Retype(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("250"));
            whileOpen = Settings(window);
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
        });
    QCOMPARE(openings, 1);

    QCOMPARE(whileOpen,
             (QStringList{"(0,0)", "(100,100)", "15", "DDA Algorithm", "Rectangular Pen", "15"}));
    QCOMPARE(Settings(window),
             (QStringList{"(0,0)", "(250,100)", "15", "DDA Algorithm", "Rectangular Pen", "15"}));
    QCOMPARE(Find<PicArea>(window, "picArea").Raster().Pixels(), area);
    QVERIFY(window.findChildren<FrmInput*>().isEmpty());
}

// The dialog is modal: while it is open the main window takes no input, so a
// dialog minimised with nothing on the desktop to bring it back from would
// leave the program stuck. Activating the main window brings it back, and it
// goes on working: whether Qt minimised it, or the title bar Qt 6.4 draws on
// Wayland did so behind Qt's back (Qt still counts it normal, and GNOME hands
// the activation to the main window at once), where it is shown afresh.
void DialogOnWindowTest::minimisedDialogComesBackWhenTheWindowIsActivated_data()
{
    QTest::addColumn<bool>("byQt");
    QTest::newRow("minimised by Qt") << true;
    QTest::newRow("minimised behind Qt's back") << false;
}

void DialogOnWindowTest::minimisedDialogComesBackWhenTheWindowIsActivated()
{
    QFETCH(const bool, byQt);
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QSKIP("Wayland lets no program activate its own window");
    }
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    // Hidden before it is deleted, as the program ends it (HideAndDelete).
    const auto hideAtEnd = qScopeGuard([&] { window.hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool cameBack = false;
    bool stayedOnScreen = false;
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(window, "lblStart"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            if (byQt) {
                dialog.showMinimized();
                // qWaitFor rather than QTRY_*: Qt 6.8's QTRY_* narrow their timeout to int
                // inside the macro, which -Wconversion reports here.
                const bool minimised = QTest::qWaitFor([&] { return dialog.isMinimized(); });
                // Wine hands the minimising to the X window manager beneath, which
                // may keep a dialog on screen.
                stayedOnScreen = !minimised && UnderWine();
                if (stayedOnScreen) {
                    dialog.close();
                    return;
                }
                QVERIFY(minimised);
                // On X11 it is the window manager that minimises.
                stayedOnScreen =
                    QGuiApplication::platformName() == QLatin1String("xcb") &&
                    !QTest::qWaitFor([&] { return !dialog.windowHandle()->isExposed(); });
                if (stayedOnScreen) {
                    dialog.close();
                    return;
                }
            }
            window.activateWindow();
            QVERIFY(QTest::qWaitFor([&] {
                return dialog.isActiveWindow() && !dialog.isMinimized() &&
                       dialog.windowHandle()->isExposed();
            }));
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            // Still the same dialog in the same loop: its edits and "Done" work.
            Retype(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("250"));
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
            cameBack = !dialog.isVisible();
        });
    QCOMPARE(openings, 1);
    if (stayedOnScreen) {
        QSKIP("no window manager here takes a minimised window off the screen");
    }
    QVERIFY(cameBack);
    QCOMPARE(Find<QLabel>(window, "lblEnd").text(), QStringLiteral("(250,100)"));
    QVERIFY(window.findChildren<FrmInput*>().isEmpty());
}

// The dialog's size is fixed: a maximise request, from the title bar or the
// window manager, leaves it where and as large as it was.
void DialogOnWindowTest::dialogAskedToMaximiseKeepsItsSizeAndPlace()
{
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool asked = false;
    const int openings =
        AnswerModal([&] { QTest::mouseClick(&Find<QWidget>(window, "lblStart"), Qt::LeftButton); },
                    [&](QWidget& dialog) {
                        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                        const QRect before = dialog.geometry();
                        dialog.setWindowState(Qt::WindowMaximized);
                        QVERIFY(QTest::qWaitFor([&] { return !dialog.isMaximized(); }));
                        QVERIFY(QTest::qWaitFor([&] { return dialog.geometry() == before; }));
                        QCOMPARE(dialog.geometry(), before);
                        QCOMPARE(dialog.windowHandle()->windowStates(), Qt::WindowNoState);
                        asked = true;
                        dialog.close();
                    });
    QCOMPARE(openings, 1);
    QVERIFY(asked);
}

} // namespace pixmora

QTEST_MAIN(pixmora::DialogOnWindowTest)
#include "dialog_on_window_test.moc"
