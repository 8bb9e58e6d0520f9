#include "surface/qt/color_conversion.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/controls/line_shape.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

namespace pixmora {
namespace {

// The scale the test runs at, as the large-pixel actions of the desktop
// entry start the program: QT_SCALE_FACTOR, a whole number.
int ScaleFactor()
{
    bool whole = false;
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &whole);
    return whole ? scale : 0;
}

// The window as the screen shows it, in device pixels: read back from the
// display where the platform gives the whole window back (X11 does, for a
// window that fits on its screen), else the window painted afresh at its
// device pixel ratio (Wayland gives nothing back, and the offscreen platform,
// at a scale, only the window's top-left part).
QImage Shown(QWidget& window)
{
    QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!window.screen()->geometry().contains(window.geometry())) {
        return painted;
    }
    const QPixmap shown = window.screen()->grabWindow(window.winId());
    if (shown.size() != painted.size()) {
        return painted;
    }
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the scale x scale device pixels from `block` on all lie in shown
// and are all of colour.
bool IsBlockOf(const QImage& shown, QPoint block, int scale, QRgb colour)
{
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            const QPoint device = block + QPoint(dx, dy);
            if (!shown.valid(device) || shown.pixel(device) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The first raster pixel that is not shown as a scale x scale block of
// exactly its colour, with the block's top-left device pixel at origin; empty
// when every one is.
QString FirstBlurredPixel(const QImage& shown, QPoint origin, int scale, const PicArea& area)
{
    const RasterSurface& raster = area.Raster();
    for (int row = 0; row < RasterSurface::kHeight; ++row) {
        for (int column = 0; column < RasterSurface::kWidth; ++column) {
            const QRgb wanted = ToQColor(raster.Pixel(column, row)).rgb();
            const QPoint block = origin + QPoint(column, row) * scale;
            if (!IsBlockOf(shown, block, scale, wanted)) {
                return QStringLiteral("raster pixel %1,%2, its block at device pixel %3,%4")
                    .arg(column)
                    .arg(row)
                    .arg(block.x())
                    .arg(block.y());
            }
        }
    }
    return {};
}

// The first of the window's pixels in `pixels` (window coordinates) that is
// not shown as a scale x scale block of one colour; empty when every one is.
QString FirstSplitPixel(const QImage& shown, const QList<QPoint>& pixels, int scale)
{
    for (const QPoint pixel : pixels) {
        const QPoint block = pixel * scale;
        if (!shown.valid(block) || !IsBlockOf(shown, block, scale, shown.pixel(block))) {
            return QStringLiteral("window pixel %1,%2").arg(pixel.x()).arg(pixel.y());
        }
    }
    return {};
}

} // namespace

// The main window at Qt's scale factor, for a projector: each pixel of the
// drawing area an exact block of screen pixels, the layout unchanged in the
// program's own pixels.
class ScaledWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layoutStaysInTheProgramsOwnPixels();
    void eachRasterPixelIsAnExactBlock();
    void linesShowAsWholeBlocks();

private:
    void OpenWindow();

    std::unique_ptr<FrmLineDraw> window_;
};

void ScaledWindowTest::initTestCase()
{
    QVERIFY2(ScaleFactor() >= 2, "QT_SCALE_FACTOR must be a whole number of 2 or more");
    UseProgramStyle();
}

void ScaledWindowTest::cleanup()
{
    HideAndDelete(window_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ScaledWindowTest::OpenWindow()
{
    window_ = std::make_unique<FrmLineDraw>(std::make_unique<ScriptedColorChooser>());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ScaledWindowTest::layoutStaysInTheProgramsOwnPixels()
{
    OpenWindow();
    QCOMPARE(window_->devicePixelRatio(), qreal(ScaleFactor()));
    QCOMPARE(window_->centralWidget()->size(), QSize(562, 352));
    QCOMPARE(Find<QWidget>(*window_, "picArea").geometry(), QRect(16, 24, 400, 300));
    QCOMPARE(Find<QWidget>(*window_, "cmdDrawLine").geometry(), QRect(488, 304, 65, 25));
}

// A thick line and the start-up line, in two colours on the background: a
// blurred edge anywhere would show as a pixel of a mixed colour.
void ScaledWindowTest::eachRasterPixelIsAnExactBlock()
{
    OpenWindow();
    auto& drawLine = Find<QPushButton>(*window_, "cmdDrawLine");
    QTest::mouseClick(&drawLine, Qt::LeftButton);
    auto& area = Find<PicArea>(*window_, "picArea");
    area.SetForeColor(RGB(0, 0, 255));
    SetLine(LineSettings{20.0, 40.0, 380.0, 220, 9, "A3", "P2"});
    QTest::mouseClick(&drawLine, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] {
        return Shown(*window_).pixelColor(area.mapTo(window_.get(), QPoint(200, 170)) *
                                          ScaleFactor()) != ToQColor(kLightGrey);
    }));

    const QImage shown = Shown(*window_);
    const int scale = ScaleFactor();
    QCOMPARE(shown.size(), window_->size() * scale);
    const QString blurred =
        FirstBlurredPixel(shown, area.mapTo(window_.get(), QPoint(0, 0)) * scale, scale, area);
    QVERIFY2(blurred.isEmpty(), qPrintable(blurred));
}

// The axes, the panel's rules and the thickness preview at an odd width: each
// of their pixels an exact block, so that no sliver of a line shows beside
// the row it lies in (above "(0,0)", say). Text is drawn at the screen's own
// pixels, so the labels' pixels are left out.
void ScaledWindowTest::linesShowAsWholeBlocks()
{
    OpenWindow();
    window_->SetThicknessPreview(9);
    // The preview's bottom row, four below the line it strokes, once shown.
    const auto& preview = Find<LineShape>(*window_, "lineThick");
    const QPoint previewBottom =
        preview.mapTo(window_.get(), QPoint(preview.width() / 2, preview.height() / 2 + 4));
    QVERIFY(QTest::qWaitFor([&] {
        return Shown(*window_).pixelColor(previewBottom * ScaleFactor()) == QColor(Qt::black);
    }));

    QList<QRect> labels;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        labels.append(QRect(label->mapTo(window_.get(), QPoint(0, 0)), label->size()));
    }
    QList<QPoint> linePixels;
    for (const LineShape* line : window_->findChildren<LineShape*>()) {
        const QRect onWindow(line->mapTo(window_.get(), QPoint(0, 0)), line->size());
        for (int y = onWindow.top(); y <= onWindow.bottom(); ++y) {
            for (int x = onWindow.left(); x <= onWindow.right(); ++x) {
                const QPoint pixel(x, y);
                if (std::none_of(labels.cbegin(), labels.cend(),
                                 [&](const QRect& label) { return label.contains(pixel); })) {
                    linePixels.append(pixel);
                }
            }
        }
    }
    QVERIFY(!linePixels.isEmpty());
    const QImage shown = Shown(*window_);
    const int scale = ScaleFactor();
    QCOMPARE(shown.size(), window_->size() * scale);
    const QString split = FirstSplitPixel(shown, linePixels, scale);
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::ScaledWindowTest)
#include "scaled_window_test.moc"
