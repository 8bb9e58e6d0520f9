// The program's whole start, RunProgram as app/main.cpp runs it, checked once
// the program has given the window its icon, which it does right after the
// window's first paint: the main window is on screen and hands the platform
// its icon and the application id the desktop entry is named after (on
// Wayland the app_id, by which alone the desktop matches the window to the
// entry). Ends with status 0 when all holds; otherwise prints what does not.

#include "app/program_start.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

QWidget* ShownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmLineDraw") && window->isVisible() &&
            window->windowHandle() != nullptr) {
            return window;
        }
    }
    return nullptr;
}

QStringList Faults()
{
    QStringList faults;
    const QWidget* window = ShownMainWindow();
    if (window == nullptr) {
        faults << QStringLiteral("the main window is not on screen");
    } else if (window->windowHandle()->icon().isNull()) {
        faults << QStringLiteral("the main window hands the platform no icon");
    }
    if (QGuiApplication::desktopFileName() != QLatin1String(PIXMORA_APP_ID)) {
        faults << QStringLiteral("the application id handed to the platform is '%1'")
                      .arg(QGuiApplication::desktopFileName());
    }
    return faults;
}

void CheckTheStart()
{
    static bool checked = false;
    if (checked) {
        return;
    }
    checked = true;
    const QStringList faults = Faults();
    for (const QString& fault : faults) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
    }
    QCoreApplication::exit(faults.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

// A start that gives no icon is checked after this long, and fails.
constexpr int kIconLimitMs = 10'000;

// Checks the start once the application's window icon has been set and every
// window told of it.
class CheckOnIcon : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationWindowIconChange) {
            QTimer::singleShot(0, this, CheckTheStart);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Qt calls this as soon as the program has created its application object.
void CheckOnceRunning()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new CheckOnIcon(app));
    QTimer::singleShot(kIconLimitMs, app, CheckTheStart);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(CheckOnceRunning)

int main(int argc, char** argv)
{
    return pixmora::RunProgram(argc, argv);
}
