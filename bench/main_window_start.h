#pragma once

#include "ui/frm_line_draw.h"

class QAbstractButton;
class QWidget;

namespace pixmora::bench {

// The main window set up the way the program starts it: the program's style,
// then frmLineDraw with the system's colour chooser. Needs the QApplication.
class MainWindowStart
{
public:
    MainWindowStart();

    FrmLineDraw& Window() { return window_; }
    // The controls a benchmark drives, found by their object names.
    QAbstractButton& CmdDrawLine();
    QWidget& PicArea();

private:
    FrmLineDraw window_;
};

} // namespace pixmora::bench
