#include "app/program_start.h"

#include "app/window_icon_after_first_paint.h"
#include "ui/look/program_style.h"
#include "ui/services/dialog_color_chooser.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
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
// QApplication). The parser knows them, hidden from the help, so that it can
// judge a command line before a QApplication exists.
void AddToolkitOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform",    "platformpluginpath", "platformtheme",
                                     "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                     "qwindowicon", "qwindowtitle",       "session",
                                     "display",     "geometry",           "style",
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
// take. That is answered without a display, before any application object
// exists: a QApplication aborts without a display before its parser could
// speak. For --help-all, which lists Qt's window system options, and for a
// command line that opens the window, the QApplication answers.
bool AsksForTextOnly(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        return true;
    }
    return !parser.isSet(QStringLiteral("help-all")) &&
           (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")));
}

// Tells the user what is wrong with the command line where the parser tells
// its own complaints: on the error stream, or on Windows, where a desktop
// program has no console of its own, in a message box, unless the program
// shares a console it was started from.
void ReportUsageError(const QString& text)
{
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

// The program takes no arguments besides its options.
bool HasStrayArguments(const QCommandLineParser& parser)
{
    const QStringList stray = parser.positionalArguments();
    if (stray.isEmpty()) {
        return false;
    }
    // Worded like the parser's own complaint about an unknown option.
    ReportUsageError(QStringLiteral("%1: Unexpected argument '%2'.")
                         .arg(QCoreApplication::applicationName(), stray.first()));
    return true;
}

// Prints the help, the version or the complaint about the command line, and
// returns the exit status.
int AnswerWithText(QCommandLineParser& parser, int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    // Ends the program for the help, the version or an unknown option: what
    // comes back is a command line with stray arguments.
    parser.process(app);
    static_cast<void>(HasStrayArguments(parser));
    return EXIT_FAILURE;
}

} // namespace

bool AnswersWithTextOnly(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    return AsksForTextOnly(parser, arguments);
}

int RunProgram(int argc, char* argv[])
{
    DescribeProgram();
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (AsksForTextOnly(parser, Arguments(argc, argv))) {
        return AnswerWithText(parser, argc, argv);
    }

    QApplication app(argc, argv);
    // Answers --help-all, which lists Qt's own options too.
    parser.process(app);
    const std::unique_ptr<FrmLineDraw> frmLineDraw = BuildMainWindow();
    GiveWindowIconAfterFirstPaint(*frmLineDraw);
    frmLineDraw->show();
    return QApplication::exec();
}

std::unique_ptr<FrmLineDraw> BuildMainWindow()
{
    // The style must be in place before the window is built.
    UseProgramStyle();
    return std::make_unique<FrmLineDraw>(std::make_unique<DialogColorChooser>());
}

} // namespace pixmora
