#include "ui/settings_label.h"

#include <QMouseEvent>

namespace pixmora {

SettingsLabel::SettingsLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setIndent(0);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
}

void SettingsLabel::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here, where it becomes the click.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void SettingsLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace pixmora
