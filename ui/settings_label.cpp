/*
 * Sets up a QLabel, which has no click signal of its own, so that clicks reported by a ClickFilter
 * are re-emitted as the label's.
 */
#include "ui/settings_label.h"

#include "ui/accessible_controls.h"
#include "ui/click_filter.h"

namespace pixmora {

SettingsLabel::SettingsLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    UseAccessibleControls();
    connect(new ClickFilter(*this), &ClickFilter::clicked, this, &SettingsLabel::clicked);
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setIndent(0);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // Without this, a child widget lets its parent's background show through, and the Base role
    // set above would not be painted.
    setAutoFillBackground(true);
}

} // namespace pixmora
