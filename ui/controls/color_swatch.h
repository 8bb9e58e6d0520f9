#pragma once

#include "surface/color.h"

#include <QFrame>

namespace pixmora {

// A colour swatch of the main window: a bordered box filled with one colour.
// A left-button click, or Space or Enter while it has the focus, clicks it. A
// screen reader finds it as a button (AccessibleSwatch) whose value and
// description are its colour and whose press clicks it.
class ColorSwatch : public QFrame
{
    Q_OBJECT

public:
    ColorSwatch(Color color, QWidget* parent);

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);

    // What a click does, however it comes: emits clicked.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Color backColor_;
};

} // namespace pixmora
