/*
 * Sets the program's style before building the main window, which takes ownership of the colour
 * chooser, then runs the event loop.
 */
#include "ui/dialog_color_chooser.h"
#include "ui/frm_line_draw.h"
#include "ui/program_style.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pixmora::UseProgramStyle();
    pixmora::FrmLineDraw frmLineDraw(std::make_unique<pixmora::DialogColorChooser>());
    frmLineDraw.show();
    return QApplication::exec();
}
