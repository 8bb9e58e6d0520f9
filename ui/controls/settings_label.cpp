/*
 * Dresses a QLabel as a framed field and turns the mouse into its clicked signal. Press and
 * release both pass through TakeLeftClick, which runs click() on a left release inside the label;
 * other buttons go on to QLabel.
 */
#include "ui/controls/settings_label.h"

#include "ui/controls/accessible_settings_label.h"
#include "ui/controls/left_click.h"

#include <QAccessible>

namespace pixmora {

SettingsLabel::SettingsLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    QAccessible::installFactory(&AccessibleFactory<SettingsLabel, AccessibleSettingsLabel>);
    // Set before the caption, so that typed text such as "<b>" is never read as markup.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setIndent(0);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // Without this the Base colour would not be painted behind the text.
    setAutoFillBackground(true);
    // The hand says that a click does something here.
    setCursor(Qt::PointingHandCursor);
}

void SettingsLabel::click()
{
    emit clicked();
}

void SettingsLabel::mousePressEvent(QMouseEvent* event)
{
    if (!TakeLeftClick(*this, *event, [this] { click(); })) {
        QLabel::mousePressEvent(event);
    }
}

void SettingsLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!TakeLeftClick(*this, *event, [this] { click(); })) {
        QLabel::mouseReleaseEvent(event);
    }
}

} // namespace pixmora
