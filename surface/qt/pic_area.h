#pragma once

#include "surface/raster_surface.h"

#include <QWidget>

namespace pixmora {

// The drawing area of the main window: a 400 x 300 raster kept in memory and
// shown pixel for pixel. Every operation writes into the raster and asks for a
// repaint unless one is pending already, so a whole line costs one request and
// one repaint, not one per pixel. Because the raster is kept, a drawing
// survives being covered or the window being minimised. A screen reader finds
// it as a picture.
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
    // The raster, and the flag that tells the engine when PSet would only
    // set the raster's pixel: then it sets the pixel itself.
    DirectAccess DirectPixelAccess() override { return {&raster_, &repaintPending_}; }

    const RasterSurface& Raster() const { return raster_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RequestRepaint();

    RasterSurface raster_;
    // Set from a repaint request until the repaint: the requests of one line
    // all ask for the same whole-area repaint.
    bool repaintPending_ = false;
};

} // namespace pixmora
