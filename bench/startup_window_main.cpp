// The program's own start (RunProgram, as app/main.cpp runs it), timed to the
// main window's first paint and to its window icon, which the program gives
// right after that paint; ended then, so that bench_startup can time it.

#include "app/program_start.h"
#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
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

// The sizes of the window icon that could not be drawn.
QList<QSize> undrawnSizes;

// The program gives the window its icon right after the first paint, and the
// run settles only then. When an icon is set, a desktop's platform plugin
// draws it at each of its sizes and hands the pictures to the window system
// (X11's, for _NET_WM_ICON); the offscreen platform draws none, so the run
// draws them here, as that plugin does, before it reads its second clock.
void DrawIconAsTheDesktopDoes()
{
    const QIcon icon = QApplication::windowIcon();
    for (const QSize& size : icon.availableSizes()) {
        if (icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32).isNull()) {
            undrawnSizes << size;
        }
    }
}

// The start counts only if it read the icon as installed, its pictures at
// each installed size in the icon theme's folders (bench_startup puts a data
// folder with the icon first in XDG_DATA_DIRS), and the icon could be drawn
// at each of its sizes.
QString IconAsInstalled()
{
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> installedSizes;
    for (const int size : {PIXMORA_ICON_SIZES}) {
        installedSizes << QSize(size, size);
    }
    if (icon.availableSizes() != installedSizes) {
        return QStringLiteral("the window icon is not the installed pictures");
    }
    if (!undrawnSizes.isEmpty()) {
        return QStringLiteral("the window icon could not be drawn at each of its sizes");
    }
    return {};
}

// Qt calls this as soon as the program has created its application object,
// before any window exists.
void WatchForFirstPaint()
{
    UseTheDesktopsIconTheme();
    new pixmora::bench::FirstPaintExit(QCoreApplication::instance(), IconAsInstalled,
                                       QEvent::ApplicationWindowIconChange,
                                       DrawIconAsTheDesktopDoes);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)

int main(int argc, char** argv)
{
    return pixmora::RunProgram(argc, argv);
}
