// Opens and closes the program's windows many times over, each time with a
// frame just handed to the display, to show whether closing a window is safe
// on a given display (window_churn_test.sh runs it on Wayland).
//
//   pixmora_window_churn main|dialog COUNT
//
// "main" builds, shows, closes and deletes the main window COUNT times, as
// the program does at exit; "dialog" opens "Modify Data" on one main window and
// closes it with "Done" COUNT times, as a user does. Each window is closed
// at a random moment within two display frames of its last repaint. After
// every close the count so far is printed, so that a run that aborts still
// tells how far it got.

#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"
#include "windowing/exit_deadline.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace pixmora;

namespace {

// Two frames of a 60 Hz display, in microseconds.
constexpr int kSpreadMicroseconds = 33'000;

// Runs the event loop for a random time up to two frames, so that the close
// that follows meets the display's answer to the last frame at every phase.
void WaitAtRandom()
{
    const qint64 wait = QRandomGenerator::global()->bounded(kSpreadMicroseconds);
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() / 1000 < wait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Report(int closed)
{
    std::printf("%d\n", closed);
    std::fflush(stdout);
}

std::unique_ptr<FrmLineDraw> OpenMainWindow()
{
    auto window = std::make_unique<FrmLineDraw>(std::make_unique<ScriptedColorChooser>());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "window_churn: the main window was never shown\n");
        std::exit(EXIT_FAILURE);
    }
    return window;
}

int ChurnMainWindows(int count)
{
    for (int closed = 0; closed < count;) {
        auto window = OpenMainWindow();
        // A repaint of the whole drawing area: a new frame for the display.
        QTest::mouseClick(&Find<QPushButton>(*window, QStringLiteral("cmdDrawLine")),
                          Qt::LeftButton);
        WaitAtRandom();
        window->close();
        window.reset();
        Report(++closed);
    }
    return EXIT_SUCCESS;
}

int ChurnDialogs(int count)
{
    const auto window = OpenMainWindow();
    QAction& modify = Find<QAction>(*window, QStringLiteral("mnuModify"));
    for (int closed = 0; closed < count;) {
        AnswerModal([&] { modify.trigger(); },
                    [](QWidget& dialog) {
                        if (!QTest::qWaitForWindowExposed(&dialog)) {
                            return;
                        }
                        // A keystroke repaints the box: a new frame.
                        QTest::keyClick(&Find<QLineEdit>(dialog, QStringLiteral("txtX0")),
                                        Qt::Key_End);
                        WaitAtRandom();
                        Find<QPushButton>(dialog, QStringLiteral("cmdDone")).click();
                    });
        Report(++closed);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    // For window_churn_test.sh, which counts the runs that ended so.
    if (argc == 2 && std::string_view(argv[1]) == "--ended-at-the-limit") {
        std::puts(ExitDeadline::kEndedAtTheLimit);
        return EXIT_SUCCESS;
    }
    // The program's own limit on its shut-down: a run ends as the program does.
    ExitDeadline exitDeadline;
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool counted = false;
    const int count = arguments.size() == 3 ? arguments.at(2).toInt(&counted) : 0;
    if (!counted || count < 1 ||
        (arguments.at(1) != QLatin1String("main") && arguments.at(1) != QLatin1String("dialog"))) {
        std::fprintf(stderr,
                     "usage: pixmora_window_churn main|dialog COUNT | --ended-at-the-limit\n");
        return EXIT_FAILURE;
    }
    UseProgramStyle();
    return exitDeadline.Arm(arguments.at(1) == QLatin1String("main") ? ChurnMainWindows(count)
                                                                     : ChurnDialogs(count));
}
