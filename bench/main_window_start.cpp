#include "bench/main_window_start.h"

#include "tests/support/find_control.h"
#include "ui/dialog_color_chooser.h"
#include "ui/program_style.h"

#include <QAbstractButton>
#include <QWidget>
#include <memory>

namespace pixmora::bench {
namespace {

// The style must be in place before the window is built.
std::unique_ptr<ColorChooser> StyledChooser()
{
    UseProgramStyle();
    return std::make_unique<DialogColorChooser>();
}

} // namespace

MainWindowStart::MainWindowStart() : window_(StyledChooser()) {}

QAbstractButton& MainWindowStart::CmdDrawLine()
{
    return Find<QAbstractButton>(window_, QStringLiteral("cmdDrawLine"));
}

QWidget& MainWindowStart::PicArea()
{
    return Find<QWidget>(window_, QStringLiteral("picArea"));
}

} // namespace pixmora::bench
