#pragma once

#include "surface/color.h"

#include <QFrame>

namespace pixmora {

// A colour swatch of the main window: a bordered box filled with one colour.
// A mouse click, or Space or Enter while it has the focus, clicks it. A screen
// reader finds it as a button whose value is its colour and whose press
// clicks it.
class ColorSwatch : public QFrame
{
    Q_OBJECT

public:
    ColorSwatch(Color color, QWidget* parent);

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Color backColor_;
};

} // namespace pixmora
