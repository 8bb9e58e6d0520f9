#include "surface/qt/pic_area.h"

#include "surface/qt/accessible_pic_area.h"
#include "surface/qt/color_conversion.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstddef>

namespace pixmora {

namespace {

// The raster keeps a colour as the program stores it, &H00BBGGRR. The area
// is shown from a copy in QImage's RGB32, 0xFFRRGGBB, the format of Qt's
// backing stores without alpha, which Qt copies as it is into those with
// premultiplied alpha too: a copy in another format would be converted at
// every paint, on threads that Qt starts for that at the first. The copy's
// alpha is 255: a compositor that blends windows by their alpha (Wayland's
// do) shows every pixel opaque.
constexpr Color kOpaque = 0xFF000000;

constexpr Color ShownWord(Color color)
{
    return kOpaque | (color & 0x0000FF00) | ((color >> 16) & 0xFF) | ((color & 0xFF) << 16);
}

static_assert(ShownWord(0x00332211) == 0xFF112233);

QImage ImageOf(const RasterSurface& raster)
{
    QImage image(RasterSurface::kWidth, RasterSurface::kHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const auto pixels = raster.Pixels().begin();
    for (int y = 0; y < RasterSurface::kHeight; ++y) {
        const auto from = pixels + std::ptrdiff_t{y} * RasterSurface::kWidth;
        std::transform(from, from + RasterSurface::kWidth,
                       reinterpret_cast<Color*>(image.scanLine(y)), ShownWord);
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

// A new background colour clears the raster.
void PicArea::SetBackColor(Color color)
{
    raster_.SetBackColor(color);
    blank_ = true;
    update();
}

void PicArea::PSet(float x, float y, Color color)
{
    raster_.PSet(x, y, color);
    blank_ = false;
    update();
}

void PicArea::Cls()
{
    raster_.Cls();
    blank_ = true;
    update();
}

void PicArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (blank_) {
        painter.fillRect(rect(), ToQColor(raster_.BackColor()));
        return;
    }
    // On a high-DPI screen each raster pixel becomes a block of device pixels:
    // nearest-neighbour scaling keeps the blocks crisp and seamless.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), ImageOf(raster_));
}

// The area shows no focus mark of its own, which would hide pixels (its window
// marks the focus in the margin around it), so a change of focus leaves it as
// it is instead of repainting it as a QWidget does.
void PicArea::focusInEvent(QFocusEvent* /*event*/) {}

void PicArea::focusOutEvent(QFocusEvent* /*event*/) {}

} // namespace pixmora
