#include "surface/qt/color_conversion.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/window_test_main.h"

#include <QImage>
#include <QTest>
#include <array>

using namespace pixmora;

namespace {

// Black is the colour whose stored word is all zero bits, so it is the one a
// fourth byte taken for alpha turns fully transparent.
constexpr std::array<Color, 6> kInk{kBlack,         kWhite,         RGB(255, 0, 0),
                                    RGB(0, 255, 0), RGB(0, 0, 255), RGB(1, 2, 3)};
constexpr Color kBackground = RGB(12, 34, 56);

} // namespace

// The drawing area reaches the screen opaque: a compositor that blends windows
// by their alpha, as Wayland's do, shows every pixel of it in exactly its
// colour, while the raster keeps its colours as the program stores them.
class PicAreaOpacityTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsEveryPixelOpaqueInItsColour_data();
    void paintsEveryPixelOpaqueInItsColour();
};

void PicAreaOpacityTest::paintsEveryPixelOpaqueInItsColour_data()
{
    QTest::addColumn<QImage::Format>("format");
    // A window's backing store with an alpha channel, as on Wayland, and the
    // other ways of keeping alpha.
    QTest::newRow("premultiplied ARGB") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("ARGB") << QImage::Format_ARGB32;
    QTest::newRow("premultiplied RGBA") << QImage::Format_RGBA8888_Premultiplied;
    // And a backing store without alpha, as on X11 without a compositor.
    QTest::newRow("RGB32") << QImage::Format_RGB32;
}

void PicAreaOpacityTest::paintsEveryPixelOpaqueInItsColour()
{
    QFETCH(QImage::Format, format);
    PicArea picArea;
    picArea.SetBackColor(kBackground);
    for (std::size_t i = 0; i < kInk.size(); ++i) {
        const auto column = static_cast<float>(10 * i);
        picArea.PSet(column, 0.0f, kInk[i]);
        picArea.PSet(column, 299.0f, kInk[i]);
    }

    QImage target(RasterSurface::kWidth, RasterSurface::kHeight, format);
    target.fill(Qt::transparent);
    picArea.render(&target);

    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QColor shown = target.pixelColor(x, y);
            const Color stored = picArea.Raster().Pixel(x, y);
            if (shown.alpha() != 255 || shown.rgb() != ToQColor(stored).rgb()) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) shows %3 with alpha %4 for %5")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.name())
                                     .arg(shown.alpha())
                                     .arg(ToQColor(stored).name())));
            }
        }
    }
    // Painting leaves the stored words as they were: the fourth byte stays 0.
    QCOMPARE(picArea.Raster().Pixel(0, 0), kBlack);
    QCOMPARE(picArea.Raster().Pixel(50, 299), RGB(1, 2, 3));
    QCOMPARE(picArea.Raster().Pixel(5, 5), kBackground);
}

PIXMORA_WINDOW_TEST_MAIN(PicAreaOpacityTest)
#include "pic_area_opacity_test.moc"
