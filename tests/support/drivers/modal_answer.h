#pragma once

#include <functional>

class QWidget;

namespace pixmora {

// Does what a user does (a click or key that opens modal windows: the line
// data dialog, a message box) while answer stands ready to handle each modal
// window from inside its own loop, as soon as that loop runs, and until the
// events that user left queued have been handled. Returns how many modal
// windows answer handled. The answer must close the window it is given;
// one it leaves open is closed after it, as by the close box, so that a
// failed step cannot leave the run waiting. While an answer runs (it may wait
// for the window, running the loop) no other answer starts.
int AnswerModal(const std::function<void()>& user,
                const std::function<void(QWidget& modal)>& answer);

} // namespace pixmora
