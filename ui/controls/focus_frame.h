#pragma once

#include <QFocusFrame>

namespace pixmora {

// A mark around a control while the control has the keyboard focus, drawn in
// its container's margin around it, so that it hides nothing of the control:
// for a control whose every pixel counts, such as the drawing area. Qt's focus
// frame keeps it around the control and below it, and out of what a screen
// reader finds; this one shows itself only while the control has the focus,
// and is drawn in the colour of a selection.
class FocusFrame : public QFocusFrame
{
    Q_OBJECT

public:
    explicit FocusFrame(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowFocus();
};

} // namespace pixmora
