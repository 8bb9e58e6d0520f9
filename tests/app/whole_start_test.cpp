// The program's whole start, RunProgram as app/main.cpp runs it, checked once
// its event loop runs, with the main window on screen: the window hands the
// platform the application id the desktop entry is named after (on Wayland
// the app_id, by which alone the desktop matches the window to the entry).
// Ends with status 0 when all holds; otherwise prints what does not.

#include "app/program_start.h"

#include <QApplication>
#include <QGuiApplication>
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
    if (ShownMainWindow() == nullptr) {
        faults << QStringLiteral("the main window is not on screen");
    }
    if (QGuiApplication::desktopFileName() != QLatin1String(PIXMORA_APP_ID)) {
        faults << QStringLiteral("the application id handed to the platform is '%1'")
                      .arg(QGuiApplication::desktopFileName());
    }
    return faults;
}

void CheckTheStart()
{
    const QStringList faults = Faults();
    for (const QString& fault : faults) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
    }
    QCoreApplication::exit(faults.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Qt calls this as soon as the program has created its application object;
// the zero timer fires once the event loop runs, the main window shown.
void CheckOnceRunning()
{
    QTimer::singleShot(0, QCoreApplication::instance(), CheckTheStart);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(CheckOnceRunning)

int main(int argc, char** argv)
{
    return pixmora::RunProgram(argc, argv);
}
