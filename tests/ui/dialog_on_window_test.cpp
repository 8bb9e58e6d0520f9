#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/desktop_user.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/maximise_request.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/under_wine.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/scripted_color_chooser.h"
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
#include <functional>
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

// How long a desktop busy with a run's builds may take to carry out what it
// was asked; a wait ends as soon as it has.
constexpr int kDesktopAnswerMs = 20000;

// How the dialog is minimised before the main window is activated.
enum class Minimising
{
    kByQt,
    kFromOutside,
    kByTheMinimiseKey,
    kByQtsTitleBar,
    kAloneByAnX11WindowManager,
    kNone,
};

// Does act, and again while done does not hold within a few seconds: on a
// busy machine the desktop may take a click before it shows the window where
// the click lands, or a key before it is ready for it. Whether done held.
bool RepeatUntil(const std::function<bool()>& act, const std::function<bool()>& done)
{
    constexpr int kTries = 3;
    constexpr int kWaitPerTryMs = 4000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // An act taken late leaves nothing for the next try to do.
        if (!act()) {
            return done();
        }
        if (QTest::qWaitFor(done, kWaitPerTryMs)) {
            return true;
        }
    }
    return false;
}

// Minimises the dialog by minimise, and again while GNOME Shell has not
// minimised it (RepeatUntil). Elsewhere only Qt learns of the minimising, and
// only once: minimise runs once. Says what went wrong, if anything.
QString RepeatUntilMinimised(const QWidget& dialog, const DesktopUser& desktop,
                             const std::function<bool()>& minimise)
{
    if (desktop.Kind() != DesktopUser::Desktop::kGnomeShell) {
        return minimise() ? QString() : QStringLiteral("the desktop did not take the minimising");
    }
    return RepeatUntil(minimise, [&] { return desktop.HasMinimised(dialog); })
               ? QString()
               : QStringLiteral("the shell did not minimise the dialog");
}

// Minimises the dialog the given way; says what went wrong, if anything.
QString Minimise(QWidget& dialog, Minimising how, const DesktopUser& desktop)
{
    if (how != Minimising::kNone && !desktop.WatchMinimising(dialog)) {
        return QStringLiteral("the desktop does not watch the dialog");
    }
    const auto taken = [](bool took) {
        return took ? QString() : QStringLiteral("the desktop did not take the minimising");
    };
    switch (how) {
    case Minimising::kByQt:
        // Asked afresh on each try: Qt asks the desktop only for a change.
        return RepeatUntilMinimised(dialog, desktop, [&] {
            dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
            dialog.showMinimized();
            return true;
        });
    case Minimising::kFromOutside:
        return taken(desktop.MinimiseFromOutside(dialog));
    case Minimising::kByTheMinimiseKey:
        return RepeatUntilMinimised(dialog, desktop,
                                    [&] { return desktop.PressMinimiseKey(dialog); });
    case Minimising::kByQtsTitleBar:
        return RepeatUntilMinimised(dialog, desktop,
                                    [&] { return desktop.ClickQtTitleBarMinimise(dialog); });
    case Minimising::kAloneByAnX11WindowManager:
        return taken(DesktopUser::MinimiseAloneOnX11(dialog));
    case Minimising::kNone:
        break;
    }
    return QStringLiteral("nothing to minimise with");
}

// Waits until the minimised dialog is off the screen, and says whether it
// went. GNOME Shell takes it off, and alone knows it; on X11 it is the window
// manager that does, where there is one; Wine hands the minimising to the X
// window manager beneath, which may keep a dialog on screen.
void WaitOffScreen(QWidget& dialog, Minimising how, const DesktopUser& desktop, bool& went)
{
    went = false;
    // qWaitFor rather than QTRY_*: Qt 6.8's QTRY_* narrow their timeout to int
    // inside the macro, which -Wconversion reports here.
    if (desktop.Kind() == DesktopUser::Desktop::kGnomeShell) {
        QVERIFY(QTest::qWaitFor([&] { return desktop.HasMinimised(dialog); }, kDesktopAnswerMs));
        went = true;
        return;
    }
    if (how == Minimising::kAloneByAnX11WindowManager) {
        // Left mapped: Qt learns of it from the window manager's mark alone,
        // and of the focus it took away.
        went = QTest::qWaitFor([&] { return dialog.isMinimized() && !dialog.isActiveWindow(); });
        QVERIFY(went);
        return;
    }
    if (how == Minimising::kByQt) {
        const bool minimised = QTest::qWaitFor([&] { return dialog.isMinimized(); });
        if (!minimised && UnderWine()) {
            return;
        }
        QVERIFY(minimised);
    }
    went = QGuiApplication::platformName() != QLatin1String("xcb") ||
           QTest::qWaitFor([&] { return !dialog.windowHandle()->isExposed(); });
    QVERIFY(went || (desktop.Kind() == DesktopUser::Desktop::kNone && how == Minimising::kByQt));
}

// Whether the dialog is back where its user works: active, normal and on
// screen as Qt has it, and not minimised as the desktop has it.
bool BackAndActive(const QWidget& dialog, const DesktopUser& desktop)
{
    return dialog.isActiveWindow() && !dialog.isMinimized() && dialog.windowHandle()->isExposed() &&
           !desktop.Minimised(dialog).value_or(false);
}

// What Qt and the desktop say of the dialog, for a failed wait for it.
QString DialogState(const QWidget& dialog, const DesktopUser& desktop)
{
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); };
    const std::optional<bool> minimised = desktop.Minimised(dialog);
    const std::optional<QString> windows = desktop.WindowsSeen();
    return QStringLiteral("active: %1; minimised as Qt has it: %2; exposed: %3; minimised as the "
                          "desktop has it: %4; the active window: %5%6")
        .arg(yesNo(dialog.isActiveWindow()), yesNo(dialog.isMinimized()),
             yesNo(dialog.windowHandle()->isExposed()),
             minimised ? yesNo(*minimised) : QStringLiteral("not known"),
             QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->objectName()
                                                     : QStringLiteral("none"),
             windows ? QStringLiteral("; the desktop's windows: ") + *windows : QString());
}

// Clicks the dialog as its user does, and again while that has not made it
// active as the display has it (RepeatUntil).
bool ClickUntilActive(QWidget& dialog, const DesktopUser& desktop)
{
    return RepeatUntil([&] { return desktop.Click(Find<QWidget>(dialog, "Label1")); },
                       [&] { return dialog.isActiveWindow(); });
}

// Puts text into box as its user does: on a desktop to work, typed on its
// keyboard into the active window, where box has the focus.
void TypeInto(QLineEdit& box, const QString& text, const DesktopUser& desktop)
{
    if (desktop.Kind() == DesktopUser::Desktop::kNone) {
        Retype(box, text);
        return;
    }
    box.setFocus();
    box.selectAll();
    QVERIFY2(desktop.Type(*box.window(), text), "the desktop did not focus the box's window");
    QVERIFY(QTest::qWaitFor([&] { return box.text() == text; }));
}

} // namespace

class DialogOnWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void editsShowOnTheWindowAtOnce_data();
    void editsShowOnTheWindowAtOnce();
    void minimisedDialogComesBackWhenTheWindowIsActivated_data();
    void minimisedDialogComesBackWhenTheWindowIsActivated();
    void dialogAskedToMaximiseKeepsItsSizeAndPlace();
};

void DialogOnWindowTest::editsShowOnTheWindowAtOnce_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("Done") << "Done";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape") << "Escape";
}

// Behind the open dialog the method, primitive and thickness labels and the
// preview follow each edit at once, the point labels wait for the dialog to
// close, however it closes, and nothing is drawn when it closes.
void DialogOnWindowTest::editsShowOnTheWindowAtOnce()
{
    QFETCH(QString, closing);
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
            if (closing == QLatin1String("Done")) {
                QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
            } else if (closing == QLatin1String("close box")) {
                // As the window manager asks, through the platform window.
                dialog.windowHandle()->close();
            } else {
                QTest::keyClick(&Find<QLineEdit>(dialog, "txtX1"), Qt::Key_Escape);
            }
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
// goes on working, however it was minimised: by Qt; by another program, as a
// taskbar does; by the window manager's own key; or by the title bar Qt 6.4
// draws on Wayland, behind Qt's back (Qt still counts it normal, and GNOME
// hands the activation to the main window at once), where it is shown afresh.
// A compositing X window manager (Xfce's, GNOME's on Xorg) may minimise the
// dialog alone, leaving it mapped, and focus the main window for a click on
// it: a stand-in does that on an X display without a window manager. The last row leaves it on
// screen, to be activated through the main window all the same. On a desktop to work (DesktopUser)
// the main window is clicked and the dialog typed into there, as a user does; elsewhere Qt
// activates the main window.
void DialogOnWindowTest::minimisedDialogComesBackWhenTheWindowIsActivated_data()
{
    QTest::addColumn<Minimising>("minimising");
    QTest::newRow("minimised by Qt") << Minimising::kByQt;
    QTest::newRow("minimised by another program") << Minimising::kFromOutside;
    QTest::newRow("minimised by the window manager's key") << Minimising::kByTheMinimiseKey;
    QTest::newRow("minimised by Qt's title bar") << Minimising::kByQtsTitleBar;
    QTest::newRow("minimised alone by an X window manager")
        << Minimising::kAloneByAnX11WindowManager;
    QTest::newRow("not minimised, Qt's state left normal") << Minimising::kNone;
}

void DialogOnWindowTest::minimisedDialogComesBackWhenTheWindowIsActivated()
{
    QFETCH(const Minimising, minimising);
    const DesktopUser desktop;
    const bool onWayland = QGuiApplication::platformName() == QLatin1String("wayland");
    if (onWayland && desktop.Kind() == DesktopUser::Desktop::kNone) {
        QSKIP("Wayland lets no program activate its own window, and no desktop here takes clicks");
    }
    const bool onBareX11 = QGuiApplication::platformName() == QLatin1String("xcb") &&
                           desktop.Kind() == DesktopUser::Desktop::kNone;
    if (minimising == Minimising::kAloneByAnX11WindowManager && !onBareX11) {
        QSKIP("the stand-in for an X window manager needs an X display without one (openbox "
              "minimises a dialog only together with the window it belongs to)");
    }
    if (minimising != Minimising::kByQt && minimising != Minimising::kNone &&
        minimising != Minimising::kAloneByAnX11WindowManager &&
        desktop.Kind() == DesktopUser::Desktop::kNone) {
        QSKIP("no desktop here to minimise the dialog");
    }
    if (minimising == Minimising::kByQtsTitleBar && !onWayland) {
        QSKIP("Qt draws a title bar of its own on Wayland only");
    }
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    // Hidden before it is deleted, as the program ends it (HideAndDelete).
    const auto hideAtEnd = qScopeGuard([&] { window.hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool cameBack = false;
    bool stayedOnScreen = false;
    bool attached = false;
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(window, "lblStart"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // A desktop that guards against windows taking the focus unasked
            // gives it for a click.
            if (desktop.Kind() == DesktopUser::Desktop::kNone) {
                dialog.activateWindow();
                // Active as the display has it (Qt's Wayland plugin tells Qt
                // Test it cannot activate, and qWaitForWindowActive would not
                // wait).
                QVERIFY(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
            } else {
                QVERIFY(ClickUntilActive(dialog, desktop));
            }
            attached = minimising != Minimising::kNone && !desktop.MinimisableAlone(dialog);
            if (attached) {
                dialog.close();
                return;
            }
            if (minimising != Minimising::kNone) {
                const QString notMinimised = Minimise(dialog, minimising, desktop);
                QVERIFY2(notMinimised.isEmpty(), qPrintable(notMinimised));
                bool wentOff = false;
                WaitOffScreen(dialog, minimising, desktop, wentOff);
                if (QTest::currentTestFailed()) {
                    return;
                }
                stayedOnScreen = !wentOff;
                if (stayedOnScreen) {
                    dialog.close();
                    return;
                }
            }
            if (minimising == Minimising::kAloneByAnX11WindowManager) {
                QVERIFY(DesktopUser::FocusOnX11(window));
            } else if (desktop.Kind() == DesktopUser::Desktop::kNone) {
                window.activateWindow();
            } else {
                // A dialog on screen is what a window manager focuses for a
                // click on the window it blocks, if it takes modality in.
                QVERIFY(minimising == Minimising::kNone ? desktop.Click(window)
                                                        : desktop.ClickToFocus(window));
            }
            QVERIFY2(
                QTest::qWaitFor([&] { return BackAndActive(dialog, desktop); }, kDesktopAnswerMs),
                qPrintable(DialogState(dialog, desktop)));
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            // Still the same dialog in the same loop: its edits and "Done" work.
            TypeInto(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("250"), desktop);
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
            cameBack = !dialog.isVisible();
        });
    QCOMPARE(openings, 1);
    if (attached) {
        QSKIP("GNOME Shell here attaches the modal dialog to its window and minimises it only "
              "with that window");
    }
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
                        QCOMPARE(AskToMaximise(dialog), QString());
                        asked = true;
                        dialog.close();
                    });
    QCOMPARE(openings, 1);
    QVERIFY(asked);
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::DialogOnWindowTest)
#include "dialog_on_window_test.moc"
