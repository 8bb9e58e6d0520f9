// The engine drawing into the main window's drawing area through the Surface
// interface, every pixel a call of PicArea::PSet.

#include "engine/line_draw.h"
#include "engine/message_box.h"
#include "surface/qt/pic_area.h"
#include "surface/raster_surface.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/engine/line_settings.h"

#include <QTest>
#include <cstdint>
#include <string>

using namespace pixmora;

namespace {

constexpr Color kRed = RGB(255, 0, 0);

class CountingMessages : public MessageBox
{
public:
    void Show(const std::string& /*prompt*/) override { ++count; }
    int count = 0;
};

// Draws the current line into `area` with `ink`, and returns the number of
// messages it raised.
int Draw(Surface& area, Color ink)
{
    CountingMessages messages;
    const modLineDraw::Binding binding{area, messages};
    area.SetForeColor(ink);
    modLineDraw::DrawLine();
    return messages.count;
}

} // namespace

class PicAreaDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void getsThePixelsOfAnAreaInMemory_data();
    void getsThePixelsOfAnAreaInMemory();
    void eachDrawAsksForOneRepaint();
    void areaIsReachedThroughTheInterfaceAndItsRasterInline();
};

void PicAreaDrawingTest::getsThePixelsOfAnAreaInMemory_data()
{
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QString>("algoCode");
    QTest::addColumn<QString>("primCode");
    QTest::newRow("default line") << 0.0 << 0.0 << 100.0 << 100 << 1 << "A3"
                                  << "P1";
    QTest::newRow("diagonal, pixel replication") << 0.0 << 0.0 << 399.0 << 299 << 15 << "A1"
                                                 << "P1";
    QTest::newRow("diagonal, rectangular pen") << 0.0 << 0.0 << 399.0 << 299 << 15 << "A2"
                                               << "P2";
    QTest::newRow("steep, across the edges") << -5.0 << 250.0 << 30.0 << 320 << 6 << "A2"
                                             << "P1";
    QTest::newRow("right to left") << 100.0 << 100.0 << 0.0 << 0 << 3 << "A3"
                                   << "P2";
}

// The same lines, with the same messages, as in an area that is nothing but
// its raster, and in the area's own drawing colour.
void PicAreaDrawingTest::getsThePixelsOfAnAreaInMemory()
{
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, x1);
    QFETCH(int, y1);
    QFETCH(int, lineWidth);
    QFETCH(QString, algoCode);
    QFETCH(QString, primCode);
    const auto setLine = [&] {
        SetFreshLine({x0, y0, x1, static_cast<std::int16_t>(y1),
                      static_cast<std::int16_t>(lineWidth), algoCode.toStdString(),
                      primCode.toStdString()});
    };

    PicArea picArea;
    setLine();
    const int picAreaMessages = Draw(picArea, kRed);
    RasterSurface raster;
    setLine();
    const int rasterMessages = Draw(raster, kRed);

    QCOMPARE(picAreaMessages, rasterMessages);
    QVERIFY(picArea.Raster().Pixels() == raster.Pixels());
}

// A Draw asks for one repaint, however many pixels it sets, and the next Draw
// for the next one; a Draw that sets no pixel asks for none.
void PicAreaDrawingTest::eachDrawAsksForOneRepaint()
{
    PicArea picArea;
    picArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picArea));
    QVERIFY2(PaintedAfterAllAsked(picArea), "the area's paints since it was shown did not end");
    PaintCounter counter;
    picArea.installEventFilter(&counter);

    SetFreshLine({0.0, 0.0, 399.0, 299, 15, "A3", "P2"});
    Draw(picArea, kRed);
    QVERIFY2(WholeRepaintsCame(picArea, counter, 1), "the first draw's repaint did not come");
    QCOMPARE(counter.wholeCount, 1);
    QCOMPARE(picArea.Raster().Pixel(200, 150), kRed);

    SetFreshLine({0.0, 299.0, 399.0, 0, 1, "A1", "P1"});
    Draw(picArea, kBlack);
    QVERIFY2(WholeRepaintsCame(picArea, counter, 2), "the second draw's repaint did not come");
    QCOMPARE(counter.wholeCount, 2);
    QCOMPARE(picArea.Raster().Pixel(0, 1), kBlack);

    SetFreshLine({0.0, 0.0, 399.0, 299, -1, "A3", "P1"});
    Draw(picArea, kBlack);
    QVERIFY2(WholeRepaintsCame(picArea, counter, 2),
             "a repaint asked after the third draw never came");
    QCOMPARE(counter.wholeCount, 2);
}

// The area is a Surface like any other, called for every pixel; the raster
// that its Draw lends, as the main window draws, has its pixels set inline.
void PicAreaDrawingTest::areaIsReachedThroughTheInterfaceAndItsRasterInline()
{
    PicArea picArea;
    CountingMessages messages;
    const modLineDraw::Binding areaBinding{picArea, messages};
    QVERIFY(areaBinding.Path() == modLineDraw::AreaPath::Interface);
    bool lent = false;
    picArea.Draw([&](RasterSurface& raster) {
        lent = true;
        QVERIFY(&raster == &picArea.Raster());
        const modLineDraw::Binding rasterBinding{raster, messages};
        QVERIFY(rasterBinding.Path() == modLineDraw::AreaPath::Inline);
    });
    QVERIFY(lent);
    QVERIFY(areaBinding.Path() == modLineDraw::AreaPath::Interface);
}

PIXMORA_WINDOW_TEST_MAIN(PicAreaDrawingTest)
#include "pic_area_drawing_test.moc"
