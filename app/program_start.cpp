#include "app/program_start.h"

#include "app/command_line.h"
#include "app/window_icon_after_first_paint.h"
#include "ui/look/program_style.h"
#include "ui/services/dialog_color_chooser.h"
#include "windowing/exit_deadline.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace pixmora {
namespace {

// Name and version come from the build. The desktop file name is the
// application id the desktop entry, the metainfo and the icon are named
// after: Qt makes it the Wayland app_id, and without it no desktop entry
// matches the window.
void DescribeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral(PIXMORA_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIXMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PIXMORA_APP_ID));
}

// The command line as the parser reads it, the program's name first.
QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        arguments << QString::fromLocal8Bit(argument);
    }
    return arguments;
}

// Whether the command line is answered with a text alone: the help, the
// version, or the complaint about an option or argument the program does not
// take. That is answered without a display: a QApplication aborts without a
// display before its parser could speak. A command line that opens the window
// is for the QApplication to answer.
bool AsksForTextOnly(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        return true;
    }
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

// Whether the program shares a console it was started from, where its text
// goes to the streams. A Windows desktop program has no console of its own:
// elsewhere, on Windows, its texts are shown in message boxes.
bool SharesAConsole()
{
#ifdef Q_OS_WIN
    const HWND console = GetConsoleWindow();
    DWORD consoleProcess = 0;
    return console != nullptr && GetWindowThreadProcessId(console, &consoleProcess) != 0 &&
           consoleProcess != GetCurrentProcessId();
#else
    return true;
#endif
}

// Tells the user what is wrong with the command line, and how to learn what it
// takes, where the parser tells its own messages: on the error stream, or on
// Windows, where a desktop program has no console of its own, in a message
// box, unless the program shares a console it was started from. Worded like
// the parser's own complaints.
void ReportUsageError(const QString& complaint)
{
    const QString text =
        QStringLiteral("pixmora: %1\nRun 'pixmora --help' for the options.").arg(complaint);
#ifdef Q_OS_WIN
    if (!SharesAConsole()) {
        const std::wstring title = QCoreApplication::applicationName().toStdWString();
        MessageBoxW(nullptr, text.toStdWString().c_str(), title.c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return;
    }
#endif
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// A fixed-pitch font: Windows' own for text in columns, or else any the
// system has.
QFont HelpFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("Courier New"),
                      QStringLiteral("Courier"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The help in a box of its own, in lines as wide as the text: a message box
// would wrap them at half the screen's width.
void ShowHelpBox(const QString& text)
{
    QDialog box;
    box.setWindowTitle(QCoreApplication::applicationName());
    auto* label = new QLabel(text.trimmed());
    label->setTextFormat(Qt::PlainText);
    label->setFont(HelpFont());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
}

// Prints the help, or on Windows without a console shows it in a message box
// in a fixed-pitch font, so that its columns stay aligned as on a terminal.
int ShowHelp(int argc, char* argv[], ToolkitOptions toolkitOptions)
{
    const QString text = HelpText(toolkitOptions);
    if (SharesAConsole()) {
        std::fputs(qUtf8Printable(text), stdout);
        return EXIT_SUCCESS;
    }
    const QApplication app(argc, argv);
    UseProgramStyle();
    ShowHelpBox(text);
    return EXIT_SUCCESS;
}

// Prints the version, or on Windows without a console shows it in a message
// box, and ends the program: process() ends it.
[[noreturn]] void ShowVersion(QCommandLineParser& parser, int argc, char* argv[],
                              const QStringList& arguments)
{
    const QCoreApplication app(argc, argv);
    parser.process(arguments);
    std::exit(EXIT_FAILURE);
}

// Prints the help, the version or the complaint about the command line, and
// returns the exit status. An option the program does not take, or one that
// lacks its value, wins over the help, as it does in the parser's own answer;
// the help and the version win over an argument the program does not take.
int AnswerWithText(QCommandLineParser& parser, int argc, char* argv[])
{
    const QStringList arguments = Arguments(argc, argv);
    if (!parser.parse(arguments)) {
        ReportUsageError(parser.errorText());
        return EXIT_FAILURE;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        return ShowHelp(argc, argv, ToolkitOptions::Listed);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        return ShowHelp(argc, argv, ToolkitOptions::Hidden);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        ShowVersion(parser, argc, argv, arguments);
    }
    // The program takes no arguments besides its options.
    ReportUsageError(
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    return EXIT_FAILURE;
}

// Qt ends a program whose window system cannot be reached (no display, or a
// platform named that is not there) by aborting it, which a desktop reports as
// a crash. While the application starts, a fatal message of Qt's is printed as
// Qt prints it, and the program then ends with status 1.
QtMessageHandler qtMessages = nullptr;

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qtMessages(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

class FatalStartEndsWithStatusOne
{
public:
    FatalStartEndsWithStatusOne() { qtMessages = qInstallMessageHandler(EndOnFatalMessage); }
    ~FatalStartEndsWithStatusOne() { qInstallMessageHandler(qtMessages); }
    FatalStartEndsWithStatusOne(const FatalStartEndsWithStatusOne&) = delete;
    FatalStartEndsWithStatusOne& operator=(const FatalStartEndsWithStatusOne&) = delete;
};

// The application for the window, on the window system the environment and
// the command line name.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[])
{
    const FatalStartEndsWithStatusOne fatalStart;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

bool AnswersWithTextOnly(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser, ToolkitOptions::Hidden);
    return AsksForTextOnly(parser, arguments);
}

int RunProgram(int argc, char* argv[], std::chrono::milliseconds exitLimit)
{
    DescribeProgram();
    QCommandLineParser parser;
    DescribeCommandLine(parser, ToolkitOptions::Hidden);
    if (AsksForTextOnly(parser, Arguments(argc, argv))) {
        return AnswerWithText(parser, argc, argv);
    }

    // Made first, so that it outlives the window and the application: their
    // shut-down is what it limits, the application's own destruction too.
    ExitDeadline exitDeadline(exitLimit);
    // The options every Qt program takes are left for the QApplication, and
    // the parser has found nothing else.
    const std::unique_ptr<QApplication> app = StartApplication(argc, argv);
    const std::unique_ptr<FrmLineDraw> frmLineDraw = BuildMainWindow();
    GiveWindowIconAfterFirstPaint(*frmLineDraw);
    frmLineDraw->show();
    return exitDeadline.Arm(QApplication::exec());
}

std::unique_ptr<FrmLineDraw> BuildMainWindow()
{
    // The style must be in place before the window is built.
    UseProgramStyle();
    return std::make_unique<FrmLineDraw>(std::make_unique<DialogColorChooser>());
}

} // namespace pixmora
