#pragma once

#include "surface/raster_surface.h"

#include <QWidget>

namespace pixmora {

// The drawing area of the main window: a 400 x 300 raster kept in memory and
// shown pixel for pixel. Every operation writes into the raster and asks for a
// repaint; Qt folds the requests of one handler into a single repaint, so a
// whole line costs one repaint. Because the raster is kept, a drawing survives
// being covered or the window being minimised.
class PicArea : public QWidget, public Surface
{
    Q_OBJECT

public:
    explicit PicArea(QWidget* parent = nullptr);

    float ScaleHeight() const override;
    Color ForeColor() const override;
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override;
    void Cls() override;

    const RasterSurface& Raster() const { return raster_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    RasterSurface raster_;
};

} // namespace pixmora
