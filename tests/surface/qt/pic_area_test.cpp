#include "surface/qt/color_conversion.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/window_test_main.h"
#include "windowing/settled_window.h"

#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <set>

using namespace pixmora;

namespace {
constexpr Color kRed = RGB(255, 0, 0);

// The area as a screen of `ratio` device pixels to a pixel shows it, on white.
QImage Shown(PicArea& picArea, qreal ratio)
{
    QImage screen((QSizeF(400, 300) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::white);
    picArea.render(&screen);
    return screen;
}
} // namespace

// The drawing area on a high-DPI screen: every surface pixel becomes a block
// of screen pixels in exactly its colour, with no smoothing between blocks.
class PicAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void showsEachPixelAsACrispBlock_data();
    void showsEachPixelAsACrispBlock();
    void changesAfterARepaintAskForAnother();
    void showsWhatItHoldsAfterEachChange_data();
    void showsWhatItHoldsAfterEachChange();
};

void PicAreaTest::showsEachPixelAsACrispBlock_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
    QTest::newRow("1.5x") << 1.5;
}

void PicAreaTest::showsEachPixelAsACrispBlock()
{
    QFETCH(qreal, ratio);
    PicArea picArea;
    // A checkerboard corner and a lone pixel: the hardest cases for smoothing.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if ((x + y) % 2 == 0) {
                picArea.PSet(static_cast<float>(x), static_cast<float>(y), kRed);
            }
        }
    }
    picArea.PSet(200.0f, 150.0f, kRed);

    const QImage screen = Shown(picArea, ratio);

    std::set<QRgb> colours;
    for (int x = 0; x < screen.width(); ++x) {
        for (int y = 0; y < screen.height(); ++y) {
            colours.insert(screen.pixel(x, y));
        }
    }
    QCOMPARE(colours, (std::set<QRgb>{ToQColor(kRed).rgb(), ToQColor(kLightGrey).rgb()}));
    // Each surface pixel covers the screen pixels whose centres it contains.
    const auto at = [&](qreal x, qreal y) {
        return screen.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    QCOMPARE(at(200.5, 150.5), ToQColor(kRed));
    QCOMPARE(at(199.5, 150.5), ToQColor(kLightGrey));
    QCOMPARE(at(201.5, 150.5), ToQColor(kLightGrey));
    QCOMPARE(at(200.5, 151.5), ToQColor(kLightGrey));
    QCOMPARE(at(1.5, 0.5), ToQColor(kLightGrey));
    QCOMPARE(at(1.5, 1.5), ToQColor(kRed));
}

// The pixels of one line ask for one repaint between them; whatever changes
// after that repaint, also while the area was hidden, asks for the next one.
void PicAreaTest::changesAfterARepaintAskForAnother()
{
    // Shown on its own, and hidden before it is deleted, as the program's
    // windows are (HideAndDelete).
    SettledWindow<PicArea> picArea;
    picArea.show();
    const auto hideAtEnd = qScopeGuard([&] { picArea.hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(&picArea));
    QVERIFY2(PaintedAfterAllAsked(picArea), "the area's paints since it was shown did not end");
    PaintCounter counter;
    picArea.installEventFilter(&counter);

    picArea.PSet(1.0f, 1.0f, kRed);
    picArea.PSet(2.0f, 2.0f, kRed);
    QVERIFY2(WholeRepaintsCame(picArea, counter, 1), "the two pixels' repaint did not come");
    QCOMPARE(counter.wholeCount, 1);
    picArea.Cls();
    QVERIFY2(WholeRepaintsCame(picArea, counter, 2), "the clearing's repaint did not come");
    QCOMPARE(counter.wholeCount, 2);

    picArea.hide();
    picArea.PSet(3.0f, 3.0f, kRed);
    picArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picArea));
    QVERIFY2(WholeRepaintsCame(picArea, counter, 3), "the area shown again was not repainted");
    const int shown = counter.wholeCount;
    picArea.SetBackColor(kRed);
    QVERIFY2(WholeRepaintsCame(picArea, counter, shown + 1),
             "the new background's repaint did not come");
    QCOMPARE(counter.wholeCount, shown + 1);
}

using Change = std::function<void(PicArea&)>;
Q_DECLARE_METATYPE(Change)

void PicAreaTest::showsWhatItHoldsAfterEachChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<qreal>("ratio");
    const Change fresh = [](PicArea&) {};
    const Change pixel = [](PicArea& area) { area.PSet(10.0f, 20.0f, kRed); };
    const Change cleared = [pixel](PicArea& area) {
        pixel(area);
        area.Cls();
    };
    const Change newBackground = [pixel](PicArea& area) {
        pixel(area);
        area.SetBackColor(kRed);
    };
    const Change drawn = [](PicArea& area) {
        area.SetBackColor(kRed);
        area.Draw([](RasterSurface& raster) {
            raster.PSet(0.0f, 0.0f, kBlack);
            raster.PSet(399.0f, 299.0f, kBlack);
        });
    };
    for (const qreal ratio : {1.0, 1.5}) {
        QTest::addRow("fresh, %gx", ratio) << fresh << ratio;
        QTest::addRow("a pixel set, %gx", ratio) << pixel << ratio;
        QTest::addRow("cleared, %gx", ratio) << cleared << ratio;
        QTest::addRow("a new background, %gx", ratio) << newBackground << ratio;
        QTest::addRow("drawn on it, %gx", ratio) << drawn << ratio;
    }
}

// Fresh, cleared or drawn on, the area shows every pixel of its raster, and
// nothing else.
void PicAreaTest::showsWhatItHoldsAfterEachChange()
{
    QFETCH(Change, change);
    QFETCH(qreal, ratio);
    PicArea picArea;
    change(picArea);
    const QImage screen = Shown(picArea, ratio);
    for (int x = 0; x < screen.width(); ++x) {
        for (int y = 0; y < screen.height(); ++y) {
            const QColor held = ToQColor(
                picArea.Raster().Pixel(static_cast<int>(x / ratio), static_cast<int>(y / ratio)));
            if (screen.pixelColor(x, y) != held) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) is not the raster's colour")
                                     .arg(x)
                                     .arg(y)));
            }
        }
    }
}

PIXMORA_WINDOW_TEST_MAIN(PicAreaTest)
#include "pic_area_test.moc"
