#include "surface/qt/color_conversion.h"
#include "surface/qt/pic_area.h"
#include "tests/support/paint_counter.h"
#include "tests/support/window_test_main.h"
#include "windowing/settled_window.h"

#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <set>

using namespace pixmora;

namespace {
constexpr Color kRed = RGB(255, 0, 0);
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

    const QSize device = (QSizeF(400, 300) * ratio).toSize();
    QImage screen(device, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::white);
    picArea.render(&screen);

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
    PaintCounter counter;
    picArea.installEventFilter(&counter);

    picArea.PSet(1.0f, 1.0f, kRed);
    picArea.PSet(2.0f, 2.0f, kRed);
    // qWaitFor rather than QTRY_*: Qt 6.8's QTRY_* narrow their timeout to int
    // inside the macro, which -Wconversion reports here.
    QVERIFY(QTest::qWaitFor([&] { return counter.count >= 1; }));
    QCOMPARE(counter.count, 1);
    picArea.Cls();
    QVERIFY(QTest::qWaitFor([&] { return counter.count >= 2; }));
    QCOMPARE(counter.count, 2);

    picArea.hide();
    picArea.PSet(3.0f, 3.0f, kRed);
    picArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picArea));
    QVERIFY(QTest::qWaitFor([&] { return counter.count >= 3; }));
    const int shown = counter.count;
    picArea.SetBackColor(kRed);
    QVERIFY(QTest::qWaitFor([&] { return counter.count > shown; }));
    QCOMPARE(counter.count, shown + 1);
}

PIXMORA_WINDOW_TEST_MAIN(PicAreaTest)
#include "pic_area_test.moc"
