/*
 * Drives the line-drawing window through Qt Test and checks it from both sides: what the raster
 * and the controls store, and what a grab of the client area shows. Qt runs init before each test
 * function or data row, which opens a new window, and cleanup after it, which deletes the window
 * and restores the application-wide font and palette. The window owns the scripted colour chooser;
 * chooser_ only borrows it, to prepare answers and to read which colours it was opened on. The
 * line settings live in the global modGlobals::drawingState, which opening a window resets, so
 * tests change them after OpenWindow and before the draw.
 */
#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "surface/qt/color_conversion.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/maximise_request.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/line_shape.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <memory>

using namespace pixmora;

namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);
// One factor is widened to ptrdiff_t so that the product has the type CountOf returns; QCOMPARE
// wants the same type on both sides.
constexpr std::ptrdiff_t kAreaPixels =
    std::ptrdiff_t{RasterSurface::kWidth} * RasterSurface::kHeight;

// Counts exact matches only. A result equal to kAreaPixels therefore means that the whole area has
// this one colour and no other pixel is left in it.
std::ptrdiff_t CountOf(const RasterSurface& raster, Color color)
{
    return std::count(raster.Pixels().begin(), raster.Pixels().end(), color);
}

// The pixels of the start-up line (0,0)-(100,100): column x, row 300 - x for
// x = 1..100; its start point falls on row 300, just below the area.
bool HasDefaultLine(const RasterSurface& raster, Color color)
{
    // Checks that the line's pixels are there, from (1,299) up to (100,200), not that the rest is
    // empty. A test that needs the exact picture has to add a CountOf check.
    for (int x = 1; x <= 100; ++x) {
        if (raster.Pixel(x, 300 - x) != color) {
            return false;
        }
    }
    return true;
}

// Whether two grabs of the client area differ only inside the given rectangles.
bool SameOutside(const QImage& before, const QImage& after, const QList<QRect>& inside)
{
    // Grabs of different size count as different, which also keeps the loops below from reading
    // outside the second image.
    if (before.size() != after.size()) {
        return false;
    }
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // QRect::contains takes in the edge pixels, so a rectangle excuses its own border rows
            // and columns but nothing beyond them.
            const bool covered =
                std::any_of(inside.begin(), inside.end(),
                            [x, y](const QRect& rect) { return rect.contains(x, y); });
            if (!covered && before.pixel(x, y) != after.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Columns inside a label's border that hold a pixel much darker than its background.
int InkColumns(QLabel& label)
{
    // Only the contents rectangle is grabbed, because a dark label border would otherwise count as
    // ink in its columns.
    const QImage image = label.grab(label.contentsRect()).toImage();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // qGray runs from 0 to 255, so 128 splits dark from light at the middle. The break
            // counts a column once however many dark pixels it holds.
            if (qGray(image.pixel(x, y)) < 128) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, except that initTestCase, init
// and cleanup frame the run and a slot ending in _data supplies the rows for the slot of the same
// name. Helpers stay outside the slots section so that they are not run as tests.
class FrmLineDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheLayoutCaptionsAndAnEmptyArea();
    void loadSetsTheDefaults();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void linesAreDrawnWhereTheLayoutPutsThem_data();
    void linesAreDrawnWhereTheLayoutPutsThem();
    void windowHasAFixedClientAreaAndOnlyACloseBox();
    void windowAskedToMaximiseKeepsItsSizeAndPlace();
    void fixedWhiteBackgroundsKeepBlackTextUnderADarkTheme();
    void captionsShowWholeWithALargeFont();

    void drawButtonAndDrawLineGiveTheSamePixelsAndLinesAccumulate();
    void oneDrawRepaintsTheAreaOnce();
    void clearFillsTheAreaAndChangesNothingElse();
    void backgroundChoiceFillsTheAreaAndItsSwatch();
    void drawingColourChoiceAppliesToLaterPixelsOnly();
    void cancelChangesNothing();
    void swatchesAnswerSpaceAndEnter();
    void focusedSwatchStillShowsItsColour();
    void swatchClickedWithTheMouseShowsNoFocusMark();
    void clickableControlsShowAHandAndSayWhatAClickDoes_data();
    void clickableControlsShowAHandAndSayWhatAClickDoes();
    void drawingAreaFocusIsMarkedAroundItAndHidesNoPixel();
    void slopeWarningIsAModalMessageBoxOwnedByTheWindow();

    void focusMovesThroughTheFourControlsOnly();
    void menusAreReachableByKeys_data();
    void menusAreReachableByKeys();
    void exitClosesTheWindowAtOnce();

    void pointLabelsShowTextAsCharacters();
    void pointLabelsTakeAnyText_data();
    void pointLabelsTakeAnyText();
    void thicknessPreviewFollows();

    void settingsLabelsAndModifyOpenTheDialog_data();
    void settingsLabelsAndModifyOpenTheDialog();

private:
    void OpenWindow();
    bool KeysReachTheWindow() const;
    template <typename Control> Control* Find(const char* name) const;
    // Refers to the live raster of the current window, so later draws show through it. A test that
    // compares before and after has to copy Pixels() first, and a reference must not be kept
    // across OpenWindow.
    const RasterSurface& Raster() const { return Find<PicArea>("picArea")->Raster(); }
    // Renders the central widget alone, without the menu bar, so points count from the client
    // area's corner. A point given relative to Frame1 needs that frame's corner (440,8) added.
    QImage GrabClient() const { return window_->centralWidget()->grab().toImage(); }

    // Borrowed from window_, which owns the chooser; valid only as long as that window lives, and
    // set again by each OpenWindow.
    ScriptedColorChooser* chooser_ = nullptr;
    std::unique_ptr<FrmLineDraw> window_;
    // These two are default-constructed with the test object and put back by cleanup, so that a
    // large font or a dark palette set by one test does not reach the next.
    QFont desktopFont_;
    QPalette desktopPalette_;
};

void FrmLineDrawTest::initTestCase()
{
    UseProgramStyle();
}

void FrmLineDrawTest::init()
{
    // The style's standard palette is set before the window is built, so that checks for exact
    // colours do not depend on the theme of the desktop running them.
    QApplication::setPalette(QApplication::style()->standardPalette());
    OpenWindow();
}

// The window goes first, so that restoring the font and the palette has no window left to restyle.
void FrmLineDrawTest::cleanup()
{
    HideAndDelete(window_);
    chooser_ = nullptr;
    QApplication::setFont(desktopFont_);
    QApplication::setPalette(desktopPalette_);
    // Objects given to deleteLater stay alive until this event is delivered. Without the flush
    // they would still be among the top-level widgets counted next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // topLevelWidgets lists hidden windows too, so a dialog that was closed but never deleted also
    // fails here.
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
}

// Replaces whatever window is open, so a test can change the application's palette, font or
// settings and call this again to see a window built under them.
void FrmLineDrawTest::OpenWindow()
{
    HideAndDelete(window_);
    auto chooser = std::make_unique<ScriptedColorChooser>();
    // The raw pointer has to be taken before the move, which leaves the local unique_ptr empty.
    chooser_ = chooser.get();
    window_ = std::make_unique<FrmLineDraw>(std::move(chooser));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Wayland lets no program activate its own window: there the compositor
    // decides, and a headless one never does.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
}

// False where the window could not be activated, as under Wayland. Tests that depend on the real
// keyboard focus ask this first and skip instead of failing.
bool FrmLineDrawTest::KeysReachTheWindow() const
{
    return window_->isActiveWindow();
}

// Turns the reference from the shared lookup into a pointer. The namespace must be written out,
// because this member hides the free function of the same name.
template <typename Control> Control* FrmLineDrawTest::Find(const char* name) const
{
    return &pixmora::Find<Control>(*window_, QLatin1String(name));
}

void FrmLineDrawTest::startsWithTheLayoutCaptionsAndAnEmptyArea()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmLineDraw"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Pixmora"));
    QCOMPARE(Find<QLabel>("lblStart")->text(), QStringLiteral("(0,0)"));
    QCOMPARE(Find<QLabel>("lblEnd")->text(), QStringLiteral("(100,100)"));
    QCOMPARE(Find<QLabel>("lblWidth")->text(), QStringLiteral("1"));
    QCOMPARE(Find<QLabel>("lblAlgorithm")->text(), QStringLiteral("Bresenham's Algorithm"));
    QCOMPARE(Find<QLabel>("lblThickPrim")->text(), QStringLiteral("Pixel Replication"));
    QCOMPARE(Find<QPushButton>("cmdDrawLine")->text(), QStringLiteral("&Draw"));
    QCOMPARE(Find<LineShape>("lineThick")->BorderWidth(), 1);

    // The count covers the whole area, so one stray pixel drawn at start-up would fail it.
    QCOMPARE(CountOf(Raster(), kLightGrey), kAreaPixels);
    QCOMPARE(Raster().ForeColor(), kBlack);
    QCOMPARE(Find<ColorSwatch>("picBG")->BackColor(), kLightGrey);
    QCOMPARE(Find<ColorSwatch>("picFG")->BackColor(), kBlack);
    // What the screen shows, not only what is stored.
    const QImage client = GrabClient();
    QCOMPARE(client.pixelColor(16 + 200, 24 + 150), ToQColor(kLightGrey));
    // picBG sits at (56,16) in Frame1 and is 49 by 17, so (80,24) is its middle; adding the
    // frame's corner gives (520,32). The middle of picFG lies 24 rows lower.
    QCOMPARE(client.pixelColor(440 + 80, 8 + 24), ToQColor(kLightGrey));
    QCOMPARE(client.pixelColor(440 + 80, 8 + 48), ToQColor(kBlack));
    QCOMPARE(client.pixelColor(300, 340), QColor(Qt::white));
    // "(400,300)" reaches one column into the panel and one row into the
    // area, but both lie above it.
    QVERIFY(client.pixelColor(440, 16) != QColor(Qt::white));
    // Label9 covers columns 392 to 440 and rows 8 to 24, so this point is in the label's last row,
    // which is also the first row of the area.
    QCOMPARE(client.pixelColor(400, 24), ToQColor(kLightGrey));
}

void FrmLineDrawTest::loadSetsTheDefaults()
{
    // The window from init is removed first and the settings are spoiled while none is open, so
    // that correct values afterwards can only come from opening the new one.
    HideAndDelete(window_);
    DrawingState& state = modGlobals::drawingState;
    // X0 can hold text as well as a number, so the reset has to replace the kind of value too, not
    // just its amount.
    state.X0 = std::string("x");
    state.Y1 = -7;
    state.LineWidth = 9;
    state.AlgoCode = "A1";
    state.PrimCode = "P2";
    OpenWindow();
    QCOMPARE(state.X0.ToNumber(), 0.0);
    QCOMPARE(state.Y0.ToNumber(), 0.0);
    QCOMPARE(state.X1.ToNumber(), 100.0);
    QCOMPARE(state.Y1, std::int16_t{100});
    QCOMPARE(state.LineWidth, std::int16_t{1});
    QCOMPARE(state.AlgoCode, std::string("A3"));
    QCOMPARE(state.PrimCode, std::string("P1"));
}

void FrmLineDrawTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("inFrame1");
    // The control's name serves twice, as the row's label in the test output and as the name to
    // look up. The rectangle is relative to the parent: picBG at (56,16) in Frame1 is at (496,24)
    // in the client area.
    const auto row = [](const char* name, QRect geometry, bool inFrame1) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << inFrame1;
    };
    row("Frame1", {440, 8, 113, 289}, false);
    row("cmdDrawLine", {488, 304, 65, 25}, false);
    row("picArea", {16, 24, 400, 300}, false);
    row("Label9", {392, 8, 49, 17}, false);
    row("Label2", {432, 320, 33, 17}, false);
    row("Label1", {0, 328, 25, 17}, false);
    row("Label3", {0, 0, 33, 17}, false);
    row("Label4", {8, 16, 49, 17}, true);
    row("picBG", {56, 16, 49, 17}, true);
    row("Label5", {8, 40, 49, 17}, true);
    row("picFG", {56, 40, 49, 17}, true);
    row("Label6", {8, 80, 49, 17}, true);
    row("lblStart", {48, 80, 57, 17}, true);
    row("Label7", {8, 112, 49, 17}, true);
    row("lblEnd", {48, 112, 57, 17}, true);
    row("Label8", {8, 152, 57, 17}, true);
    row("lblWidth", {64, 152, 41, 17}, true);
    row("lblAlgorithm", {8, 208, 97, 33}, true);
    row("lblThickPrim", {8, 248, 97, 33}, true);
}

void FrmLineDrawTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, inFrame1);
    // findChild searches the whole tree, so a control placed in the wrong parent would still be
    // found with the right rectangle. The parent is therefore compared separately below.
    const auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    const QWidget* parent = inFrame1 ? Find<QWidget>("Frame1") : window_->centralWidget();
    QCOMPARE(control->parentWidget(), parent);
}

void FrmLineDrawTest::linesAreDrawnWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QPoint>("onLine");
    QTest::addColumn<QPoint>("beside");
    // A point in the middle of each line, in client coordinates, and one two
    // pixels off it.
    QTest::newRow("Line2") << QPoint(8, 172) << QPoint(10, 172);
    QTest::newRow("Line1") << QPoint(216, 328) << QPoint(216, 330);
    // From here on the points lie in Frame1, so its corner is added: Line3 is tested at (496,80)
    // and must be white again at (496,82).
    QTest::newRow("Line3") << QPoint(440 + 56, 8 + 72) << QPoint(440 + 56, 8 + 74);
    QTest::newRow("Line4") << QPoint(440 + 56, 8 + 144) << QPoint(440 + 56, 8 + 146);
    QTest::newRow("lineThick") << QPoint(440 + 56, 8 + 184) << QPoint(440 + 56, 8 + 186);
    QTest::newRow("Line5") << QPoint(440 + 56, 8 + 200) << QPoint(440 + 56, 8 + 202);
}

void FrmLineDrawTest::linesAreDrawnWhereTheLayoutPutsThem()
{
    QFETCH(QPoint, onLine);
    QFETCH(QPoint, beside);
    const QImage client = GrabClient();
    QCOMPARE(client.pixelColor(onLine), QColor(Qt::black));
    QCOMPARE(client.pixelColor(beside), QColor(Qt::white));
}

void FrmLineDrawTest::windowHasAFixedClientAreaAndOnlyACloseBox()
{
    const QWidget* client = window_->centralWidget();
    QCOMPARE(client->size(), QSize(562, 352));
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // menu bar.
    QCOMPARE(client->y(), window_->menuBar()->geometry().bottom() + 1);
    QCOMPARE(window_->width(), 562);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
}

// What the desktop's title bar asks for, by a double-click or a maximise
// button that the window did not ask for, or what the window manager asks.
void FrmLineDrawTest::windowAskedToMaximiseKeepsItsSizeAndPlace()
{
    QCOMPARE(AskToMaximise(*window_), QString());
    QCOMPARE(window_->centralWidget()->size(), QSize(562, 352));
}

void FrmLineDrawTest::fixedWhiteBackgroundsKeepBlackTextUnderADarkTheme()
{
    // The palette has to change while no window is open, so that the new window is built under the
    // dark theme from the start. cleanup restores the palette.
    HideAndDelete(window_);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(250, 250, 250));
    QApplication::setPalette(dark);
    OpenWindow();

    for (const char* name : {"Label1", "Label4", "Label8", "Label9"}) {
        const auto* label = Find<QLabel>(name);
        QCOMPARE(label->palette().color(label->backgroundRole()), QColor(Qt::white));
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
    }
    // The settings labels keep the colours of a text field.
    const auto* lblStart = Find<QLabel>("lblStart");
    // Base and Text are expected to come through from the theme here, unlike the fixed black on
    // white of the labels above.
    QCOMPARE(lblStart->palette().color(lblStart->backgroundRole()), dark.color(QPalette::Base));
    QCOMPARE(lblStart->palette().color(lblStart->foregroundRole()), dark.color(QPalette::Text));
    const QImage client = GrabClient();
    // (10,251) in Frame1 is just inside the top left corner of lblThickPrim, which starts at
    // (8,248). The next point, (110,150), is bare panel, since the labels end at column 104.
    QCOMPARE(client.pixelColor(440 + 10, 8 + 251), QColor(20, 20, 20));
    QCOMPARE(client.pixelColor(440 + 110, 8 + 150), QColor(Qt::white));
}

void FrmLineDrawTest::captionsShowWholeWithALargeFont()
{
    HideAndDelete(window_);
    QFont large = QApplication::font();
    // At 20 points a line of text is taller than a label of 17 pixels, so the check below fails if
    // the labels take over the application's font size as it is.
    large.setPointSize(20);
    QApplication::setFont(large);
    OpenWindow();

    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        const QRect room = label->contentsRect();
        // Measures the text with the label's own alignment and wrapping, as it is laid out on
        // screen. The rectangle returned may grow past the room given, and that is what the check
        // looks for.
        const QRect text = label->fontMetrics().boundingRect(
            room, static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        QVERIFY2(room.contains(text), qPrintable(label->objectName()));
    }
    const auto* draw = Find<QPushButton>("cmdDrawLine");
    // Measures "Draw" rather than the stored "&Draw", because the ampersand only marks the access
    // key and takes no room when painted.
    QVERIFY(draw->fontMetrics().horizontalAdvance(QStringLiteral("Draw")) < draw->width());
}

void FrmLineDrawTest::drawButtonAndDrawLineGiveTheSamePixelsAndLinesAccumulate()
{
    DrawingState& state = modGlobals::drawingState;
    // Draws the default diagonal, then a horizontal line from (0,50) to (100,50), which falls on
    // row 250. SetDefaults comes first so that the second use does not start from the Y values the
    // first one left.
    const auto drawTwoLines = [&](const std::function<void()>& draw) {
        SetDefaults();
        draw();
        state.Y0 = 50.0;
        state.Y1 = 50;
        draw();
    };

    drawTwoLines([this] { QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton); });
    QVERIFY(HasDefaultLine(Raster(), kBlack));
    for (int x = 0; x <= 100; ++x) {
        QCOMPARE(Raster().Pixel(x, 250), kBlack);
    }
    // The diagonal shows 100 pixels because its start lies below the area, the horizontal line
    // shows 101, and the shared pixel counts once, which makes 200. Any extra or missing black
    // pixel breaks the sum.
    QCOMPARE(CountOf(Raster(), kBlack), 100 + 101 - 1); // they cross at (50,50)
    // A copy, since the raster is cleared and drawn again before the comparison.
    const std::vector<Color> byButton = Raster().Pixels();

    // Without the clear, the lines drawn by the button would still be there and the comparison
    // would pass even if the menu item drew nothing.
    Find<QAction>("mnuClear")->trigger();
    drawTwoLines([this] { Find<QAction>("mnuLine")->trigger(); });
    QVERIFY(Raster().Pixels() == byButton);
}

void FrmLineDrawTest::oneDrawRepaintsTheAreaOnce()
{
    auto* picArea = Find<PicArea>("picArea");
    // Paints still pending from showing the window have to be over before the counter is
    // installed, or they would be counted as the draw's.
    QVERIFY2(PaintedAfterAllAsked(*picArea), "the area's paints since it was shown did not end");
    PaintCounter counter;
    picArea->installEventFilter(&counter);
    // A thick line sets many pixels in one draw, so a repaint for each pixel or stroke would show
    // up clearly in the count.
    modGlobals::drawingState.LineWidth = 15;
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    QVERIFY2(WholeRepaintsCame(*picArea, counter, 1), "the draw's repaint did not come");
    // The wait above establishes that a repaint came; this exact count also rejects a second one.
    QCOMPARE(counter.wholeCount, 1);
    // And the screen shows what was drawn.
    QCOMPARE(GrabClient().pixelColor(16 + 50, 24 + 250), QColor(Qt::black));
}

void FrmLineDrawTest::clearFillsTheAreaAndChangesNothingElse()
{
    // The answer is prepared before the click, because the chooser is consulted while the click is
    // handled. Both colours are moved off their defaults so that a clear that reset them would be
    // noticed.
    chooser_->Answer(kBlue);
    QTest::mouseClick(Find<ColorSwatch>("picBG"), Qt::LeftButton);
    chooser_->Answer(kRed);
    QTest::mouseClick(Find<ColorSwatch>("picFG"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    QVERIFY(HasDefaultLine(Raster(), kRed));

    Find<QAction>("mnuClear")->trigger();
    QCOMPARE(CountOf(Raster(), kBlue), kAreaPixels);
    QCOMPARE(Raster().ForeColor(), kRed);
    QCOMPARE(Find<ColorSwatch>("picBG")->BackColor(), kBlue);
    QCOMPARE(Find<ColorSwatch>("picFG")->BackColor(), kRed);
    QCOMPARE(modGlobals::drawingState.X1.ToNumber(), 100.0);
    QCOMPARE(Find<QLabel>("lblEnd")->text(), QStringLiteral("(100,100)"));
    // The two openings are the two clicks above, so clearing did not open the chooser.
    QCOMPARE(chooser_->OpenedOn().size(), std::size_t{2});
}

void FrmLineDrawTest::backgroundChoiceFillsTheAreaAndItsSwatch()
{
    // Something must be on the area first, so that the full count of blue below proves the line
    // was wiped and not just the empty part recoloured.
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    chooser_->Answer(kBlue);
    QTest::mouseClick(Find<ColorSwatch>("picBG"), Qt::LeftButton);

    // The chooser opens on black although the clicked swatch is light grey: nothing has been
    // chosen yet in this window, and it does not start from the swatch's own colour.
    QCOMPARE(chooser_->OpenedOn(), std::vector<Color>{kBlack});
    QCOMPARE(CountOf(Raster(), kBlue), kAreaPixels);
    QCOMPARE(Raster().BackColor(), kBlue);
    QCOMPARE(Raster().ForeColor(), kBlack);
    QCOMPARE(Find<ColorSwatch>("picBG")->BackColor(), kBlue);
    QCOMPARE(Find<ColorSwatch>("picFG")->BackColor(), kBlack);
    QCOMPARE(GrabClient().pixelColor(440 + 80, 8 + 24), ToQColor(kBlue));
}

void FrmLineDrawTest::drawingColourChoiceAppliesToLaterPixelsOnly()
{
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    chooser_->Answer(kRed);
    QTest::mouseClick(Find<ColorSwatch>("picFG"), Qt::LeftButton);

    QCOMPARE(Find<ColorSwatch>("picFG")->BackColor(), kRed);
    QCOMPARE(Find<ColorSwatch>("picBG")->BackColor(), kLightGrey);
    QVERIFY(HasDefaultLine(Raster(), kBlack));
    modGlobals::drawingState.Y0 = 50.0;
    modGlobals::drawingState.Y1 = 50;
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    // (10,250) is on the new horizontal line and (10,290) on the earlier diagonal, so the pair
    // shows the new colour applied without recolouring old pixels.
    QCOMPARE(Raster().Pixel(10, 250), kRed);
    QCOMPARE(Raster().Pixel(10, 290), kBlack);

    // The chooser opens on the colour chosen last, through either swatch.
    chooser_->Answer(std::nullopt);
    QTest::mouseClick(Find<ColorSwatch>("picBG"), Qt::LeftButton);
    // The second opening, through picBG, starts on the red chosen through picFG. The parentheses
    // around the vector keep the comma in its braces from splitting the macro's arguments.
    QCOMPARE(chooser_->OpenedOn(), (std::vector<Color>{kBlack, kRed}));
}

void FrmLineDrawTest::cancelChangesNothing()
{
    // The drawing colour is made blue first, so that a cancel falling back to the default black
    // would be seen.
    chooser_->Answer(kBlue);
    QTest::mouseClick(Find<ColorSwatch>("picFG"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    const std::vector<Color> drawing = Raster().Pixels();
    // Compared after each cancel, so a dialog left behind, even a hidden one, would raise the
    // number.
    const auto windows = QApplication::topLevelWidgets().size();

    for (const char* swatch : {"picBG", "picFG"}) {
        chooser_->Answer(std::nullopt);
        QTest::mouseClick(Find<ColorSwatch>(swatch), Qt::LeftButton);
        QVERIFY(Raster().Pixels() == drawing);
        QCOMPARE(Raster().ForeColor(), kBlue);
        QCOMPARE(Find<ColorSwatch>("picBG")->BackColor(), kLightGrey);
        QCOMPARE(Find<ColorSwatch>("picFG")->BackColor(), kBlue);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
    // The first opening starts on black and the two cancelled ones on blue, so a cancel does not
    // change the colour remembered as chosen last.
    QCOMPARE(chooser_->OpenedOn(), (std::vector<Color>{kBlack, kBlue, kBlue}));
}

void FrmLineDrawTest::swatchesAnswerSpaceAndEnter()
{
    auto* picBG = Find<ColorSwatch>("picBG");
    auto* picFG = Find<ColorSwatch>("picFG");
    picBG->setFocus();
    chooser_->Answer(kBlue);
    // The key event goes straight to the swatch, so this test needs no active window and has no
    // skip.
    QTest::keyClick(picBG, Qt::Key_Space);
    QCOMPARE(picBG->BackColor(), kBlue);
    picFG->setFocus();
    chooser_->Answer(kRed);
    QTest::keyClick(picFG, Qt::Key_Return);
    QCOMPARE(picFG->BackColor(), kRed);
    QCOMPARE(Raster().ForeColor(), kRed);
}

// The focus mark is drawn on a swatch's colour but must not tint it: the
// swatch is there to show the colour exactly.
void FrmLineDrawTest::focusedSwatchStillShowsItsColour()
{
    if (!KeysReachTheWindow()) {
        QSKIP("keys reach only the active window, and this one was not made active");
    }
    for (const char* name : {"picBG", "picFG"}) {
        auto* swatch = Find<ColorSwatch>(name);
        // Taken before Tab gives this swatch the focus. On the second pass the focus is still on
        // picBG, so picFG is unfocused as well.
        const QImage unfocused = swatch->grab().toImage();
        // Reached by Tab, as a keyboard user does, so the focus mark shows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The loop ends because both swatches are in the Tab chain, which
        // focusMovesThroughTheFourControlsOnly checks.
        while (QApplication::focusWidget() != swatch) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QImage focused = swatch->grab().toImage();
        // Without this, a swatch that drew no focus mark at all would pass the colour check below.
        QVERIFY2(focused != unfocused, name);
        const QColor color = ToQColor(swatch->BackColor());
        // Leaves out a band of three pixels inside the border, where the mark may be drawn; each
        // pixel further in must be the exact colour.
        const QRect inside = swatch->contentsRect().adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                QCOMPARE(focused.pixelColor(x, y), color);
            }
        }
    }
}

// The dotted focus mark is for the keyboard user; a click gives the swatch
// the focus too, but shows no mark, whether or not a colour is chosen.
void FrmLineDrawTest::swatchClickedWithTheMouseShowsNoFocusMark()
{
    if (!KeysReachTheWindow()) {
        QSKIP("only the active window has a focused control, and this one was not made active");
    }
    for (const char* name : {"picBG", "picFG"}) {
        auto* swatch = Find<QWidget>(name);
        const QImage unfocused = swatch->grab().toImage();
        // A cancelled choice keeps the swatch's colour, so any difference between the two grabs
        // would have to come from the focus.
        chooser_->Answer(std::nullopt);
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), swatch);
        QCOMPARE(swatch->grab().toImage(), unfocused);
    }
    // One opening for each swatch shows that the clicks really took effect, so the missing mark is
    // not due to a click that was ignored.
    QCOMPARE(chooser_->OpenedOn().size(), std::size_t{2});
}

void FrmLineDrawTest::clickableControlsShowAHandAndSayWhatAClickDoes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("toolTip");
    const QString settings = QStringLiteral("Click to change the line settings");
    for (const char* label : {"lblStart", "lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim"}) {
        QTest::newRow(label) << QString::fromLatin1(label) << settings;
    }
    QTest::newRow("picBG")
        << QStringLiteral("picBG")
        << QStringLiteral("Click to choose the background color; a new one clears the drawing");
    QTest::newRow("picFG") << QStringLiteral("picFG")
                           << QStringLiteral("Click to choose the color of the lines drawn next");
}

void FrmLineDrawTest::clickableControlsShowAHandAndSayWhatAClickDoes()
{
    QFETCH(QString, control);
    const auto& widget = pixmora::Find<QWidget>(*window_, control);
    QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);
    // QTEST reads the expected text from the named column of the current row, which is why toolTip
    // is not fetched above.
    QTEST(widget.toolTip(), "toolTip");
}

// The mark lies in the margin around the area, below it: with the focus on
// the area and without it, every pixel of the area is the same, and only the
// margin tells them apart.
void FrmLineDrawTest::drawingAreaFocusIsMarkedAroundItAndHidesNoPixel()
{
    if (!KeysReachTheWindow()) {
        QSKIP("only the active window has a focused control, and this one was not made active");
    }
    // Pixels on every edge of the area, where a mark would lie first.
    modGlobals::drawingState.X0 = 0.0;
    // Running from (0,0) to (399,300) gives a slope of about 0.75. That is between 0 and 1, so no
    // slope warning opens to hold up the click below.
    modGlobals::drawingState.Y0 = 0.0;
    modGlobals::drawingState.X1 = 399.0;
    modGlobals::drawingState.Y1 = 300;
    modGlobals::drawingState.LineWidth = 15;
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    auto* picArea = Find<PicArea>("picArea");
    const QRect area = picArea->geometry();

    // The reason is given as Tab so that the focus arrives as it does for a keyboard user.
    picArea->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return Find<QWidget>("picAreaFocus")->isVisible(); }));
    const QImage focused = GrabClient();
    QTest::keyClick(picArea, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("cmdDrawLine"));
    QVERIFY(!Find<QWidget>("picAreaFocus")->isVisible());
    const QImage unfocused = GrabClient();

    // Equal grabs alone could both hide the same pixels, so the loop below also compares the
    // screen with the raster.
    QCOMPARE(focused.copy(area), unfocused.copy(area));
    for (int y = 0; y < RasterSurface::kHeight; ++y) {
        for (int x = 0; x < RasterSurface::kWidth; ++x) {
            QCOMPARE(focused.pixelColor(area.topLeft() + QPoint(x, y)),
                     ToQColor(Raster().Pixel(x, y)));
        }
    }
    // Two pixels on each side: the area at (16,24), 400 by 300, becomes (14,22), 404 by 304.
    const QRect margin = area.adjusted(-2, -2, 2, 2);
    QVERIFY(focused != unfocused);
    // The Draw button shows the focus it took.
    QVERIFY(SameOutside(focused, unfocused, {margin, Find<QWidget>("cmdDrawLine")->geometry()}));
    // Each side of the margin is marked.
    for (const QPoint beside :
         {QPoint(area.left() - 1, area.center().y()), QPoint(area.right() + 1, area.center().y()),
          QPoint(area.center().x(), area.top() - 1),
          QPoint(area.center().x(), area.bottom() + 1)}) {
        // right() and bottom() are the last column and row inside the area, so the points tested
        // one step beyond them are column 416 and row 324.
        QVERIFY(focused.pixelColor(beside) != unfocused.pixelColor(beside));
    }
}

void FrmLineDrawTest::slopeWarningIsAModalMessageBoxOwnedByTheWindow()
{
    modGlobals::drawingState.X1 = 50.0; // slope 2
    QString text;
    const auto drawLine = [this] {
        QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    };
    // The handler runs while the click is still waiting for the box to close, so it sees the
    // window in the middle of the draw. The number returned is how many modal windows were
    // answered.
    const int answered = AnswerModal(drawLine, [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box != nullptr);
        QCOMPARE(box->parentWidget(), window_.get());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->windowTitle(), QStringLiteral("Pixmora"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QVERIFY(box->button(QMessageBox::Ok)->icon().isNull());
        // The message contains a "<", which must be shown as a character and not be taken for the
        // start of markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // On a line of slope 2 the point at x = 1 has y = 2, which is row 298. It is still the
        // background colour while the box is open.
        QCOMPARE(Raster().Pixel(1, 298), kLightGrey); // shown before the first pixel
        text = box->text();
        // The click that started the draw returns only once the box is closed, so the handler has
        // to dismiss it.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(answered, 1);
    QCOMPARE(text, QStringLiteral("Value of m < 0 or > 1\nMay Not Work Properly!!!"));
    // Drawing goes on once the box is dismissed.
    QVERIFY(CountOf(Raster(), kBlack) > 0);
}

void FrmLineDrawTest::focusMovesThroughTheFourControlsOnly()
{
    if (!KeysReachTheWindow()) {
        QSKIP("keys reach only the active window, and this one was not made active");
    }
    const QList<QWidget*> chain{Find<QWidget>("picArea"), Find<QWidget>("cmdDrawLine"),
                                Find<QWidget>("picBG"), Find<QWidget>("picFG")};
    QCOMPARE(QApplication::focusWidget(), chain[0]);
    for (int step = 1; step <= chain.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder wraps the index: after the fourth Tab it is 4 % 4 = 0, so the focus must
        // be back on the drawing area.
        QCOMPARE(QApplication::focusWidget(), chain[step % chain.size()]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), chain[3]);

    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        // findChildren also returns menus, which are windows of their own, and hidden widgets;
        // neither is a stop for Tab here. The comparison works both ways: an extra stop fails, and
        // so does a missing one.
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) != 0 &&
                              widget->window() == window_.get() && widget->isVisible();
        QCOMPARE(takesTab, chain.contains(widget));
    }
}

void FrmLineDrawTest::menusAreReachableByKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("item");
    // Alt+F opens the menu bar; the arrows walk it; an item's access key picks it.
    QTest::newRow("Frame > Clear") << QList<int>{Qt::Key_C} << QStringLiteral("mnuClear");
    QTest::newRow("Data > Modify")
        << QList<int>{Qt::Key_Right, Qt::Key_M} << QStringLiteral("mnuModify");
    QTest::newRow("Draw > Line") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_L}
                                 << QStringLiteral("mnuLine");
    // Left from the first menu wraps round to the last, so this row reaches Draw from the other
    // side and picks the item without its access key.
    QTest::newRow("Draw > Line by Enter")
        << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Return} << QStringLiteral("mnuLine");
}

void FrmLineDrawTest::menusAreReachableByKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, item);
    if (!KeysReachTheWindow()) {
        QSKIP("keys reach only the active window, and this one was not made active");
    }
    bool triggered = false;
    connect(window_->findChild<QAction*>(item), &QAction::triggered, this,
            [&] { triggered = true; });
    const auto typeKeys = [&] {
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        for (const int key : keys) {
            // Looked up again for each key, because an arrow key closes one menu and opens its
            // neighbour, which then has to receive the next key.
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup != nullptr);
            QTest::keyClick(popup, static_cast<Qt::Key>(key));
        }
        // The wait is part of the action given to AnswerModal, so a dialog that the menu item
        // opens still falls within that call.
        QVERIFY(QTest::qWaitFor([&] { return triggered; }));
    };
    // Data > Modify opens the dialog: close it as soon as it is open.
    const int answered = AnswerModal(typeKeys, [](QWidget& modal) { modal.close(); });
    QVERIFY(triggered);
    // Only Modify opens a dialog. Line draws with the default settings, whose slope of 1 gives no
    // warning, so the count stays 0 there.
    QCOMPARE(answered, item == QLatin1String("mnuModify") ? 1 : 0);
    if (item == QLatin1String("mnuLine")) {
        QVERIFY(HasDefaultLine(Raster(), kBlack));
    }
}

void FrmLineDrawTest::exitClosesTheWindowAtOnce()
{
    // With a drawing on the area there is something to lose, so this also shows that leaving asks
    // no question.
    QTest::mouseClick(Find<QPushButton>("cmdDrawLine"), Qt::LeftButton);
    Find<QAction>("mnuExit")->trigger();
    // The window is closed but still exists; cleanup deletes it.
    QVERIFY(!window_->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void FrmLineDrawTest::pointLabelsShowTextAsCharacters()
{
    auto* lblStart = Find<QLabel>("lblStart");
    window_->SetStartCaption(QStringLiteral("1"));
    // A single plain digit gives the measure for the comparison below, so the test does not depend
    // on the width of a particular font.
    const int one = InkColumns(*lblStart);
    window_->SetStartCaption(QStringLiteral("<b>1</b>"));
    QCOMPARE(lblStart->text(), QStringLiteral("<b>1</b>"));
    // Eight characters leave far more ink than a bold "1" would.
    QVERIFY(InkColumns(*lblStart) > 3 * one);
    for (const char* name : {"lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim"}) {
        // For the other labels the plain text format is checked directly instead of counting ink
        // again.
        QCOMPARE(Find<QLabel>(name)->textFormat(), Qt::PlainText);
    }
}

void FrmLineDrawTest::pointLabelsTakeAnyText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("image markup") << QStringLiteral("(<img src=\"file:///etc/passwd\">,0)");
    QTest::newRow("control characters") << QString::fromUtf8("(\t\x01\x1b[2J\r\n,\x7f)");
    QTest::newRow("right to left") << QString::fromUtf8("(\u05e9\u05dc\u05d5\u05dd,\u202e12)");
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('9'));
    QTest::newRow("empty") << QString();
}

void FrmLineDrawTest::pointLabelsTakeAnyText()
{
    QFETCH(QString, caption);
    // The reference image holds the normal captions; afterwards only the rectangles of the two
    // changed labels may differ from it.
    const QImage before = GrabClient();
    window_->SetStartCaption(caption);
    window_->SetEndCaption(caption);
    QCOMPARE(Find<QLabel>("lblStart")->text(), caption);
    QCOMPARE(Find<QLabel>("lblEnd")->text(), caption);
    // The fixed rectangles show that neither a very long nor an empty caption makes the label
    // grow, shrink or move.
    QCOMPARE(Find<QLabel>("lblStart")->geometry(), QRect(48, 80, 57, 17));
    QCOMPARE(Find<QLabel>("lblEnd")->geometry(), QRect(48, 112, 57, 17));
    // However long or strange, a caption is painted inside its own label only.
    QList<QRect> labels;
    for (const char* name : {"lblStart", "lblEnd"}) {
        const QLabel* label = Find<QLabel>(name);
        // The labels' own positions count from Frame1, while the grabs count from the client area.
        // mapTo converts them: lblStart at (48,80) becomes (488,88).
        labels << QRect(label->mapTo(window_->centralWidget(), QPoint(0, 0)), label->size());
    }
    QVERIFY(SameOutside(before, GrabClient(), labels));
}

void FrmLineDrawTest::thicknessPreviewFollows()
{
    // Counts black pixels down one column of Frame1, over rows 170 to 198. That lies below the
    // width label, which ends at row 168, and above Line5 at row 200, so only the preview line is
    // counted.
    const auto darkRowsAt = [this](int x) {
        const QImage client = GrabClient();
        int rows = 0;
        for (int y = 8 + 170; y <= 8 + 198; ++y) {
            rows += client.pixelColor(440 + x, y) == QColor(Qt::black) ? 1 : 0;
        }
        return rows;
    };
    QCOMPARE(darkRowsAt(56), 1);
    // Going from wide to narrow also checks that the rows of the thicker line are cleared when the
    // preview shrinks.
    for (const int width : {15, 2, 1}) {
        window_->SetThicknessPreview(width);
        QCOMPARE(darkRowsAt(56), width);
    }
    // The preview and the number beside it are set separately, so the caption keeps its start-up
    // value.
    QCOMPARE(Find<QLabel>("lblWidth")->text(), QStringLiteral("1"));
}

void FrmLineDrawTest::settingsLabelsAndModifyOpenTheDialog_data()
{
    QTest::addColumn<QString>("source");
    for (const char* name :
         {"lblStart", "lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim", "mnuModify"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void FrmLineDrawTest::settingsLabelsAndModifyOpenTheDialog()
{
    QFETCH(QString, source);
    const auto open = [&] {
        // The name's prefix decides how the source is used: labels are clicked with the mouse, and
        // the one remaining name is a menu action to trigger.
        if (source.startsWith(QLatin1String("lbl"))) {
            QTest::mouseClick(window_->findChild<QLabel*>(source), Qt::LeftButton);
        } else {
            window_->findChild<QAction*>(source)->trigger();
        }
    };
    const int answered = AnswerModal(open, [this](QWidget& modal) {
        QCOMPARE(modal.objectName(), QStringLiteral("frmInput"));
        QCOMPARE(modal.parentWidget(), window_.get());
        QCOMPARE(modal.windowModality(), Qt::ApplicationModal);
        // Each opening shows the same, current state.
        QCOMPARE(modal.findChild<QLineEdit*>(QStringLiteral("txtX0"))->text(), QStringLiteral("0"));
        QCOMPARE(modal.findChild<QLineEdit*>(QStringLiteral("txtY1"))->text(),
                 QStringLiteral("100"));
        QCOMPARE(modal.findChild<QSlider*>(QStringLiteral("sliderWidth"))->value(), 1);
        // With the default settings, whose algorithm code is A3, the button checked is optAlgo2.
        QVERIFY(modal.findChild<QRadioButton*>(QStringLiteral("optAlgo2"))->isChecked());
        // Ends the modal run, so that the click or the menu action that opened the dialog can
        // return.
        modal.close();
    });
    QCOMPARE(answered, 1);
    // findChildren also finds hidden dialogs, so the closed one must be gone from the window and
    // not merely out of sight.
    QVERIFY(window_->findChildren<QDialog*>().isEmpty());
    // Nothing is drawn when it closes.
    QCOMPARE(CountOf(Raster(), kLightGrey), kAreaPixels);
}

// The Q_OBJECT class is defined in a source file and not in a header, so the moc output is
// included below, after the full class definition it needs.
PIXMORA_WINDOW_TEST_MAIN(FrmLineDrawTest)
#include "frm_line_draw_test.moc"
