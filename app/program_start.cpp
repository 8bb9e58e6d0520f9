#include "app/program_start.h"

#include "app/window_icon_after_first_paint.h"
#include "ui/look/program_style.h"
#include "ui/services/dialog_color_chooser.h"
#include "windowing/exit_deadline.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <array>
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

// The options every Qt program takes, which QApplication removes from the
// command line (the Qt 6 options of QGuiApplication, its X11 platform and
// QApplication), as --help-all lists them. The parser knows them, hidden from
// the help, so that it can judge a command line before a QApplication exists.
void AddToolkitOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform",      "platformpluginpath",
                                     "platformtheme", "plugin",
                                     "qmljsdebugger", "qwindowgeometry",
                                     "qwindowicon",   "qwindowtitle",
                                     "session",       "display",
                                     "name",          "visual",
                                     "geometry",      "icon",
                                     "title",         "style",
                                     "stylesheet"};
    const char* const withoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : withoutValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The program's whole command line: --help and --version, besides the options
// every Qt program takes.
void DescribeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(PIXMORA_DESCRIPTION));
    parser.addHelpOption();
    parser.addVersionOption();
    AddToolkitOptions(parser);
    // A single-dash word is one of Qt's options (-platform, -reverse), not a
    // bundle of one-letter ones: "-reverse" holds a "v" but asks for no version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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

// Tells the user what is wrong with the command line, and how to learn what it
// takes, where the parser tells its own messages: on the error stream, or on
// Windows, where a desktop program has no console of its own, in a message
// box, unless the program shares a console it was started from. Worded like
// the parser's own complaints.
void ReportUsageError(const QString& complaint)
{
    const QString text = QStringLiteral("%1: %2\nRun 'pixmora --help' for the options.")
                             .arg(QCoreApplication::applicationName(), complaint);
#ifdef Q_OS_WIN
    const HWND console = GetConsoleWindow();
    DWORD consoleProcess = 0;
    if (console == nullptr || GetWindowThreadProcessId(console, &consoleProcess) == 0 ||
        consoleProcess == GetCurrentProcessId()) {
        const std::wstring title = QCoreApplication::applicationName().toStdWString();
        MessageBoxW(nullptr, text.toStdWString().c_str(), title.c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return;
    }
#endif
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// Prints the help with the options every Qt program takes, which only a
// QApplication knows, and ends the program. It needs no window, so that
// QApplication runs on Qt's offscreen platform and needs no display. Windows
// always has its own platform, and the program ships no other there.
[[noreturn]] void ShowFullHelp(QCommandLineParser& parser, int argc, char* argv[],
                               const QStringList& arguments)
{
#ifdef Q_OS_WIN
    const QApplication app(argc, argv);
#else
    static_cast<void>(argc);
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    std::array<char*, 3> offscreenArguments{argv[0], platformOption, offscreen};
    int offscreenCount = static_cast<int>(offscreenArguments.size());
    const QApplication app(offscreenCount, offscreenArguments.data());
#endif
    parser.process(arguments);
    std::exit(EXIT_FAILURE);
}

// Prints the help or the version, and ends the program: process() ends it
// whenever either is asked for.
[[noreturn]] void ShowHelpOrVersion(QCommandLineParser& parser, int argc, char* argv[],
                                    const QStringList& arguments)
{
    if (parser.isSet(QStringLiteral("help-all"))) {
        ShowFullHelp(parser, argc, argv, arguments);
    }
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
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        ShowHelpOrVersion(parser, argc, argv, arguments);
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
    DescribeCommandLine(parser);
    return AsksForTextOnly(parser, arguments);
}

int RunProgram(int argc, char* argv[], std::chrono::milliseconds exitLimit)
{
    DescribeProgram();
    QCommandLineParser parser;
    DescribeCommandLine(parser);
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
