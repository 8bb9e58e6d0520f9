#pragma once

#include <QCommandLineParser>
#include <QString>

namespace pixmora {

// Whether the help lists the options every Qt program takes (--help-all), or
// only the program's own (--help). The parser knows the toolkit's options
// either way, so that it can judge a command line before a QApplication
// exists.
enum class ToolkitOptions
{
    Hidden,
    Listed
};

// The program's whole command line: --help, --help-all and --version,
// besides the options every Qt program takes.
void DescribeCommandLine(QCommandLineParser& parser, ToolkitOptions toolkitOptions);

// What --help (or --help-all) prints: the usage, naming the program as its
// users type it, "pixmora", wherever it was started from; the options in two
// aligned columns; then where the user's guide is and how to have large
// pixels.
QString HelpText(ToolkitOptions toolkitOptions);

} // namespace pixmora
