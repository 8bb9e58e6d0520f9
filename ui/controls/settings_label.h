#pragma once

#include <QLabel>

namespace pixmora {

// A label of the main window's settings panel: bordered, centred, in the
// colours of a text field, wrapping its caption at blanks. It shows its caption
// as plain text, since the point labels repeat whatever the user typed. A
// left-button click clicks it, which opens the line data dialog; a screen
// reader finds it as a button (AccessibleSettingsLabel) named by its caption,
// whose press clicks it.
class SettingsLabel : public QLabel
{
    Q_OBJECT

public:
    SettingsLabel(const QString& caption, QWidget* parent);

    // What a click does, however it comes: emits clicked.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace pixmora
