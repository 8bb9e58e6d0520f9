#pragma once

#include "ui/frm_line_draw.h"

#include <QStringList>
#include <memory>

namespace pixmora {

// The program from its first line to its end: answers --help, --help-all and
// --version, or opens the main window and runs the event loop until the window closes.
// Returns the exit status.
int RunProgram(int argc, char* argv[]);

// Whether RunProgram answers this command line, the program's name first,
// with a text alone and needs no display: the help (--help-all's too), the
// version, or the complaint about an option or argument the program does not
// take, or about a missing value. Any other command line opens the window.
bool AnswersWithTextOnly(const QStringList& arguments);

// The main window as the program builds it, not yet shown: the program's
// style for the whole application, then frmLineDraw with the system's colour
// chooser. Needs the QApplication.
std::unique_ptr<FrmLineDraw> BuildMainWindow();

} // namespace pixmora
