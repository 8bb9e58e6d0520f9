#include "ui/controls/settings_label.h"

#include "ui/controls/accessible_settings_label.h"

#include <QAccessible>
#include <QMouseEvent>

namespace pixmora {

SettingsLabel::SettingsLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    QAccessible::installFactory(&AccessibleFactory<SettingsLabel, AccessibleSettingsLabel>);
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

void SettingsLabel::click()
{
    emit clicked();
}

// The left button's press is taken, so that its release comes back here; a
// release inside the label clicks it.
void SettingsLabel::mousePressEvent(QMouseEvent* event)
{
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
        click();
    }
}

} // namespace pixmora
