#pragma once

#include "ui/frm_line_draw.h"

#include <memory>

class QAbstractButton;
class QWidget;

namespace pixmora::bench {

// The main window built the way the program builds it (BuildMainWindow), not
// yet shown. Needs the QApplication.
class MainWindowStart
{
public:
    MainWindowStart();

    FrmLineDraw& Window() { return *window_; }
    // The controls a benchmark drives, found by their object names.
    QAbstractButton& CmdDrawLine();
    QWidget& PicArea();

private:
    std::unique_ptr<FrmLineDraw> window_;
};

} // namespace pixmora::bench
