#include "surface/qt/pic_area.h"

#include "surface/qt/accessible_pic_area.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstddef>

namespace pixmora {

namespace {

// A colour &H00BBGGRR lies in memory as the bytes RR GG BB 00 on a
// little-endian machine: QImage's RGBX8888, except that RGBX8888 wants 255 in
// the fourth byte. Shown with the 0 there, the area reaches a compositor that
// blends windows by their alpha (Wayland's do) fully transparent. So the area
// is shown from a copy of the raster with that byte set, and the raster keeps
// its colours as the program stores them.
static_assert(std::endian::native == std::endian::little,
              "the raster is shown as RGBX8888, which needs little-endian colours");

constexpr Color kOpaque = 0xFF000000;

QImage ImageOf(const RasterSurface& raster)
{
    QImage image(RasterSurface::kWidth, RasterSurface::kHeight, QImage::Format_RGBX8888);
    if (image.isNull()) {
        return image;
    }
    const auto pixels = raster.Pixels().begin();
    for (int y = 0; y < RasterSurface::kHeight; ++y) {
        const auto from = pixels + std::ptrdiff_t{y} * RasterSurface::kWidth;
        std::transform(from, from + RasterSurface::kWidth,
                       reinterpret_cast<Color*>(image.scanLine(y)),
                       [](Color color) { return color | kOpaque; });
    }
    return image;
}

} // namespace

PicArea::PicArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picArea"));
    setFixedSize(RasterSurface::kWidth, RasterSurface::kHeight);
    // The raster covers every pixel of the widget, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AccessiblePicArea::Use();
}

float PicArea::ScaleHeight() const
{
    return raster_.ScaleHeight();
}

Color PicArea::ForeColor() const
{
    return raster_.ForeColor();
}

// No repaint: the pixels already set keep their colour.
void PicArea::SetForeColor(Color color)
{
    raster_.SetForeColor(color);
}

void PicArea::SetBackColor(Color color)
{
    raster_.SetBackColor(color);
    update();
}

void PicArea::PSet(float x, float y, Color color)
{
    raster_.PSet(x, y, color);
    update();
}

void PicArea::Cls()
{
    raster_.Cls();
    update();
}

void PicArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // On a high-DPI screen each raster pixel becomes a block of device pixels:
    // nearest-neighbour scaling keeps the blocks crisp and seamless.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), ImageOf(raster_));
}

// The area shows no focus mark, which would hide pixels, so a change of focus
// leaves it as it is instead of repainting it as a QWidget does.
void PicArea::focusInEvent(QFocusEvent* /*event*/) {}

void PicArea::focusOutEvent(QFocusEvent* /*event*/) {}

} // namespace pixmora
