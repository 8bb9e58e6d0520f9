#pragma once

#include "ui/frm_line_draw.h"

#include <memory>

namespace pixmora {

// The program from its first line to its end: answers --help and --version,
// or opens the main window and runs the event loop until the window closes.
// Returns the exit status.
int RunProgram(int argc, char* argv[]);

// The main window as the program builds it, not yet shown: the window icon
// (the icon theme's, else the program's own copy) and the program's style for
// the whole application, then
// frmLineDraw with the system's colour chooser. Needs the QApplication.
std::unique_ptr<FrmLineDraw> BuildMainWindow();

} // namespace pixmora
