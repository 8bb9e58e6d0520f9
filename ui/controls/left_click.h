#pragma once

#include <functional>

class QMouseEvent;
class QWidget;

namespace pixmora {

// The mouse of a control that is clicked but is no button, handled as a
// button handles it: the left button's press is taken, so that its release
// comes back to the control, and a left release inside the control runs
// click. The control's press and release handlers both pass their event on
// here; false means the event is another button's, for the control's base
// class.
bool TakeLeftClick(const QWidget& control, QMouseEvent& event, const std::function<void()>& click);

} // namespace pixmora
