#include "app/window_icon_after_first_paint.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWidget>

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
// The installed icon, from the icon theme; where the theme has none (the
// program run from the build tree), the program's own copy of it, which is
// read only then.
QIcon WindowIcon()
{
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
