#include "ui/services/modal_message_box.h"

#include "windowing/settled_window.h"

#include <QMessageBox>

namespace pixmora {

void ModalMessageBox::Show(const std::string& prompt)
{
    // The slope warning separates its two lines with a bare carriage return.
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    SettledWindow<QMessageBox> box(QMessageBox::NoIcon, QStringLiteral("Pixmora"), text,
                                   QMessageBox::Ok, &owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace pixmora
