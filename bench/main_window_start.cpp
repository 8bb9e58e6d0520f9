#include "bench/main_window_start.h"

#include "ui/dialog_color_chooser.h"
#include "ui/program_style.h"

#include <QAbstractButton>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

namespace pixmora::bench {
namespace {

// The style must be in place before the window is built.
std::unique_ptr<ColorChooser> StyledChooser()
{
    UseProgramStyle();
    return std::make_unique<DialogColorChooser>();
}

template <typename Control> Control& Child(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        throw std::runtime_error(std::string("the main window has no ") + name);
    }
    return *control;
}

} // namespace

MainWindowStart::MainWindowStart() : window_(StyledChooser()) {}

QAbstractButton& MainWindowStart::CmdDrawLine()
{
    return Child<QAbstractButton>(window_, "cmdDrawLine");
}

QWidget& MainWindowStart::PicArea()
{
    return Child<QWidget>(window_, "picArea");
}

} // namespace pixmora::bench
