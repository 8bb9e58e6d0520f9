#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;

namespace pixmora {

// The look of Pixmora's windows: Qt's Fusion style, which lays out the same
// on every desktop, with option-button circles small enough for the 13-pixel
// option buttons of the line data dialog, frames whose caption sits on their
// top line as a classic frame's does, and message-box buttons without icons.
// The colours stay the desktop's. The menu bar's extension button, which shows
// only when the menus do not fit, reads its arrow when it first shows, not as
// the window is made.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawFrame(const QStyleOptionGroupBox& frame, QPainter& painter,
                   const QWidget* widget) const;
};

// Makes ProgramStyle the application's style; the program calls it at start,
// before it creates a window.
void UseProgramStyle();

} // namespace pixmora
