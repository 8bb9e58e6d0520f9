// The program's own start (RunProgram, as app/main.cpp runs it), ended after
// the main window's first paint so that bench_startup can time it.

#include "app/program_start.h"
#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Installed, the program finds its window icon in the desktop's icon theme,
// which the platform names with the folders to look in. The offscreen
// platform that the benchmarks run on names neither, and the program would
// take its own copy of the icon; so this start names what a desktop's generic
// platform theme does: hicolor, in the icons folder of each data folder.
void UseTheDesktopsIconTheme()
{
    if (!QIcon::themeName().isEmpty()) {
        return;
    }
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << data + QStringLiteral("/icons");
    }
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

// The start counts only if it read the icon from the icon theme, as installed
// (bench_startup puts a data folder with the icon first in XDG_DATA_DIRS).
QString IconFromTheTheme()
{
    if (QApplication::windowIcon().name() == QLatin1String(PIXMORA_APP_ID)) {
        return {};
    }
    return QStringLiteral("the window icon did not come from the icon theme");
}

// Qt calls this as soon as the program has created its application object,
// before any window exists.
void WatchForFirstPaint()
{
    UseTheDesktopsIconTheme();
    new pixmora::bench::FirstPaintExit(QCoreApplication::instance(), IconFromTheTheme);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)

int main(int argc, char** argv)
{
    return pixmora::RunProgram(argc, argv);
}
