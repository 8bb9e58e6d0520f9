#include "app/window_icon_after_first_paint.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

namespace pixmora {
namespace {

#ifdef Q_OS_WIN
// Windows has no icon theme: the program's own pictures of its icon, one for
// each size Windows shows.
QIcon WindowIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pixmora/icons"));
    for (const QString& picture : pictures.entryList(QDir::Files)) {
        icon.addFile(pictures.filePath(picture));
    }
    return icon;
}
#else
constexpr std::array kPictureSizes{PIXMORA_ICON_SIZES};

// The pictures of the installed icon, at the sizes the program installs, each
// from hicolor's folder of its size in the first of the folders that icon
// themes are looked for in that has it, where every desktop's icon themes
// keep them; an empty icon when none is installed. The icon theme's own
// lookup would first read the theme's index, which on a desktop lists
// hundreds of folders: it takes more memory than all the rest of the start.
QIcon InstalledPictures()
{
    QIcon icon;
    const QStringList themeFolders = QIcon::themeSearchPaths();
    for (const int size : kPictureSizes) {
        const QString inTheme =
            QStringLiteral(PIXMORA_ICON_THEME_SIZE_DIR "/" PIXMORA_APP_ID ".png")
                .replace(QLatin1String("{size}"), QString::number(size));
        for (const QString& themes : themeFolders) {
            const QString picture = themes + QLatin1Char('/') + inTheme;
            if (QFileInfo::exists(picture)) {
                icon.addFile(picture, QSize(size, size));
                break;
            }
        }
    }
    return icon;
}

// The installed icon: its pictures, else the icon theme's (an icon installed
// with its SVG alone); where the theme has none (the program run from the
// build tree), the program's own copy of it, which is read only then.
QIcon WindowIcon()
{
    if (QIcon installed = InstalledPictures(); !installed.isNull()) {
        return installed;
    }
    const QString name = QStringLiteral(PIXMORA_APP_ID);
    if (QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    return QIcon(QStringLiteral(":/pixmora/" PIXMORA_APP_ID ".svg"));
}
#endif

} // namespace

WindowIconAfterFirstPaint::WindowIconAfterFirstPaint(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, &WindowIconAfterFirstPaint::Give);
}

bool WindowIconAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Qt paints the window and its children in one pass and then
        // flushes it; a zero timer fires once both are done.
        QTimer::singleShot(0, this, &WindowIconAfterFirstPaint::Give);
    }
    return false;
}

void WindowIconAfterFirstPaint::Give()
{
    if (given_) {
        return;
    }
    given_ = true;
    QApplication::setWindowIcon(WindowIcon());
}

void GiveWindowIconAfterFirstPaint(QWidget& window)
{
    new WindowIconAfterFirstPaint(window);
}

} // namespace pixmora
