// The floor of the start-up figures: the least a Qt Widgets program does to
// show a window like the main window, the same client size below one menu
// bar, and paint it once.

#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pixmora"));
    window.menuBar()->addMenu(QStringLiteral("&Frame"));
    auto* client = new QWidget(&window);
    client->setFixedSize(562, 352);
    window.setCentralWidget(client);
    const pixmora::bench::FirstPaintExit firstPaint;
    window.show();
    return QApplication::exec();
}
