#include "app/command_line.h"

#include <QCommandLineOption>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace pixmora {
namespace {

// An option every Qt program takes, which QApplication removes from the
// command line: QGuiApplication's, its X11 platform's and QApplication's.
// valueName is empty for an option that takes no value.
struct ToolkitOption
{
    const char* name;
    const char* valueName;
    const char* description;
    bool x11Only;
};

constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", "platformName[:options]",
                  "The window system plugin (QPA plugin), e.g. wayland, xcb or offscreen.", false},
    ToolkitOption{"platformpluginpath", "path", "Where the window system plugins are.", false},
    ToolkitOption{"platformtheme", "theme", "The platform theme.", false},
    ToolkitOption{"plugin", "plugin", "An additional plugin to load; may be given more than once.",
                  false},
    ToolkitOption{"qmljsdebugger", "value", "Activates Qt's QML/JS debugger; Pixmora has no QML.",
                  false},
    ToolkitOption{"qwindowgeometry", "geometry",
                  "The main window's geometry, in X11's syntax, e.g. 100x100+50+50.", false},
    ToolkitOption{"qwindowicon", "icon", "The default window icon.", false},
    ToolkitOption{"qwindowtitle", "title", "The first window's title.", false},
    ToolkitOption{"reverse", "", "Lays the windows out right to left (debugging).", false},
    ToolkitOption{"session", "session", "Restores the program from an earlier session.", false},
    ToolkitOption{"style", "style", "Qt's widget style; Pixmora keeps its own look.", false},
    ToolkitOption{"stylesheet", "file", "A Qt style sheet for the windows.", false},
    ToolkitOption{"widgetcount", "",
                  "Tells at the end how many widgets were left undestroyed (debugging).", false},
    ToolkitOption{"display", "display", "The X server, e.g. :0 (X11).", true},
    ToolkitOption{"name", "name", "The program's name, as the X server knows it (X11).", true},
    ToolkitOption{"visual", "visual",
                  "TrueColor forces a TrueColor visual on an 8-bit display (X11).", true},
    ToolkitOption{"geometry", "geometry", "As --qwindowgeometry (X11).", true},
    ToolkitOption{"icon", "icon", "As --qwindowicon (X11).", true},
    ToolkitOption{"title", "title", "As --qwindowtitle (X11).", true},
    ToolkitOption{"nograb", "", "Never grabs the mouse or the keyboard (X11).", true},
    ToolkitOption{"dograb", "", "Grabs them even under a debugger, which implies --nograb (X11).",
                  true},
    ToolkitOption{"sync", "", "Talks to the X server synchronously (X11, for debugging).", true},
};

#ifdef Q_OS_WIN
constexpr bool kOnX11 = false;
#else
constexpr bool kOnX11 = true;
#endif

// Listed, the options of the X11 platform only where it can run: Qt for
// Windows takes them and does nothing with them.
void AddToolkitOptions(QCommandLineParser& parser, ToolkitOptions toolkitOptions)
{
    for (const ToolkitOption& toolkit : kToolkitOptions) {
        const QString valueName = QString::fromLatin1(toolkit.valueName);
        QCommandLineOption option(QString::fromLatin1(toolkit.name),
                                  QString::fromUtf8(toolkit.description), valueName);
        if (toolkitOptions == ToolkitOptions::Hidden || (toolkit.x11Only && !kOnX11)) {
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(option);
    }
}

// After the options: where the guide is, and the large pixels that a
// projector or a small screen wants, which Qt's scale factor gives.
QString HelpEpilogue()
{
#ifdef Q_OS_WIN
    return QStringLiteral(
        "Large pixels: set QT_SCALE_FACTOR=2 (or 3) before starting pixmora.exe,\n"
        "  e.g. in a command prompt: set QT_SCALE_FACTOR=2, then pixmora.exe.\n"
        "The user's guide: guide.html in the program's folder; installed,\n"
        "  also Start menu > Pixmora Guide.\n");
#else
    return QStringLiteral(
               "Large pixels: QT_SCALE_FACTOR=2 pixmora (or 3), or in the application menu\n"
               "  the actions \"Large Pixels\" and \"Larger Pixels\" of Pixmora's entry.\n"
               "The user's guide: %1\n")
        .arg(QStringLiteral(PIXMORA_GUIDE));
#endif
}

} // namespace

void DescribeCommandLine(QCommandLineParser& parser, ToolkitOptions toolkitOptions)
{
    parser.setApplicationDescription(QStringLiteral(PIXMORA_DESCRIPTION));
    parser.addHelpOption();
    parser.addVersionOption();
    AddToolkitOptions(parser, toolkitOptions);
    // A single-dash word is one of Qt's options (-platform, -reverse), not a
    // bundle of one-letter ones: "-reverse" holds a "v" but asks for no version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

QString HelpText(ToolkitOptions toolkitOptions)
{
    QCommandLineParser parser;
    DescribeCommandLine(parser, toolkitOptions);
    // The parser names the program by the path it was started with (on
    // Windows the whole path of pixmora.exe); the usage line is the same
    // wherever it was started from. The program takes no arguments.
    const QString options = parser.helpText().section(u'\n', 1);
    return QStringLiteral("Usage: pixmora [options]\n") + options + u'\n' + HelpEpilogue();
}

} // namespace pixmora
