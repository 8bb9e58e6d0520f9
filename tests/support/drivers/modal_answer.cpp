#include "tests/support/drivers/modal_answer.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace pixmora {

int AnswerModal(const std::function<void()>& user,
                const std::function<void(QWidget& modal)>& answer)
{
    int answered = 0;
    bool answering = false;
    QTimer hook;
    hook.setInterval(0);
    QObject::connect(&hook, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (answering || modal == nullptr) {
            return;
        }
        ++answered;
        answering = true;
        const QPointer<QWidget> window(modal);
        answer(*modal);
        if (window != nullptr && window->isVisible()) {
            window->close();
        }
        answering = false;
    });
    hook.start();
    user();
    // A modal window that the user's act queued opens before a zero timer
    // started now fires, and is answered and counted too.
    bool caughtUp = false;
    QTimer::singleShot(0, &hook, [&caughtUp] { caughtUp = true; });
    if (!QTest::qWaitFor([&caughtUp] { return caughtUp; })) {
        qFatal("the events queued by the user's act were not handled");
    }
    hook.stop();
    return answered;
}

} // namespace pixmora
