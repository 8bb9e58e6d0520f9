#include "surface/qt/pic_area.h"

#include <QImage>
#include <QPainter>
#include <bit>

namespace pixmora {

namespace {

// A colour &H00BBGGRR lies in memory as the bytes RR GG BB 00 on a
// little-endian machine, which is exactly QImage's RGBX8888: the raster is
// shown without converting a single pixel.
static_assert(std::endian::native == std::endian::little,
              "the raster is shown as RGBX8888, which needs little-endian colours");

QImage ImageOf(const RasterSurface& raster)
{
    const auto* bits = reinterpret_cast<const uchar*>(raster.Pixels().data());
    return QImage(bits, RasterSurface::kWidth, RasterSurface::kHeight,
                  RasterSurface::kWidth * static_cast<qsizetype>(sizeof(Color)),
                  QImage::Format_RGBX8888);
}

} // namespace

PicArea::PicArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picArea"));
    setFixedSize(RasterSurface::kWidth, RasterSurface::kHeight);
    // The raster covers every pixel of the widget, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

float PicArea::ScaleHeight() const
{
    return raster_.ScaleHeight();
}

Color PicArea::ForeColor() const
{
    return raster_.ForeColor();
}

void PicArea::SetForeColor(Color color)
{
    raster_.SetForeColor(color);
}

void PicArea::SetBackColor(Color color)
{
    raster_.SetBackColor(color);
    RequestRepaint();
}

void PicArea::PSet(float x, float y, Color color)
{
    raster_.PSet(x, y, color);
    RequestRepaint();
}

void PicArea::Cls()
{
    raster_.Cls();
    RequestRepaint();
}

void PicArea::RequestRepaint()
{
    if (!repaintPending_) {
        repaintPending_ = true;
        update();
    }
}

void PicArea::paintEvent(QPaintEvent* /*event*/)
{
    repaintPending_ = false;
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
