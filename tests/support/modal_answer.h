#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pixmora {

// Does what a user does (a click or key that opens modal windows: the line
// data dialog, a message box) while answer stands ready to handle each modal
// window from inside its own loop, as soon as that loop runs. Returns how many
// modal windows answer handled; answer must close the window it is given.
inline int AnswerModal(const std::function<void()>& user,
                       const std::function<void(QWidget& modal)>& answer)
{
    int answered = 0;
    QTimer hook;
    hook.setInterval(0);
    QObject::connect(&hook, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
            ++answered;
            answer(*modal);
        }
    });
    hook.start();
    user();
    hook.stop();
    return answered;
}

} // namespace pixmora
