#pragma once

#include "surface/raster_surface.h"

#include <QWidget>
#include <utility>

namespace pixmora {

// The drawing area of the main window: a 400 x 300 raster kept in memory and
// shown pixel for pixel. Each operation that changes what is shown writes into
// the raster and calls update(), which Qt gathers into one repaint however
// often it is called before the repaint; paintEvent only draws the raster.
// Because the raster is kept, a drawing survives being covered or the window
// being minimised. A screen reader finds it as a picture.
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

    // Runs `drawing` on the raster shown, to set many pixels at once, then
    // asks for one repaint that shows them all.
    template <typename Drawing> void Draw(Drawing&& drawing)
    {
        blank_ = false;
        std::forward<Drawing>(drawing)(raster_);
        update();
    }
    // The raster shown, to read.
    const RasterSurface& Raster() const { return raster_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    RasterSurface raster_;
    // Nothing set since the raster was last cleared: every pixel has the
    // background colour, and the area is shown as one fill of it, without
    // the copy of the raster that showing its pixels takes.
    bool blank_ = true;
};

} // namespace pixmora
