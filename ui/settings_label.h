#pragma once

#include <QLabel>

namespace pixmora {

// A label of the main window's settings panel: bordered, centred, in the
// colours of a text field, wrapping its caption at blanks. It shows its caption
// as plain text, since the point labels repeat whatever the user typed. A
// click opens the line data dialog.
class SettingsLabel : public QLabel
{
    Q_OBJECT

public:
    SettingsLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();
};

} // namespace pixmora
