#pragma once

#include "ui/frm_line_draw.h"
#include "windowing/exit_deadline.h"

#include <QStringList>
#include <chrono>
#include <memory>

namespace pixmora {

// The program from its first line to its end: answers --help, --help-all,
// --version and a command line it does not take with a text, or opens the
// main window and runs the event loop until the window closes.
// Returns the exit status. Once the event loop has ended, the shut-down (the
// window's and the application's) has exitLimit to end; past it, the process
// ends with the event loop's status (ExitDeadline). The program itself keeps
// the default, ExitDeadline::kLimit.
int RunProgram(int argc, char* argv[], std::chrono::milliseconds exitLimit = ExitDeadline::kLimit);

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
