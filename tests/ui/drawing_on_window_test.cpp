#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/under_wine.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/engine/drawing_state_description.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/support/standins/recording_surface.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/controls/color_swatch.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(pixmora::LineSettings)

namespace pixmora {
namespace {

constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

// What a line left behind: the pixels, the messages as their boxes showed
// them, and the working values.
struct Drawn
{
    std::vector<Color> pixels;
    QStringList messages;
    std::string workingValues;
};

// The current line drawn by the engine through the Surface interface into an
// area of its own in the window's colours, from the drawing state `before`.
Drawn DrawnThroughTheInterface(const DrawingState& before, Color backColor, Color foreColor)
{
    modGlobals::drawingState = before;
    RasterSurface raster;
    raster.SetBackColor(backColor);
    raster.SetForeColor(foreColor);
    RecordingSurface surface{raster, RecordingSurface::Keep::Count};
    MessageRecorder messages;
    {
        const modLineDraw::Binding binding{surface, messages};
        modLineDraw::DrawLine();
    }
    QStringList shown;
    for (const std::string& prompt : messages.Prompts()) {
        // The boxes show the slope warning's carriage return as a line break.
        shown << QString::fromStdString(prompt).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return {raster.Pixels(), shown, DescribeWorkingValues(modGlobals::drawingState)};
}

} // namespace

// The drawing area as the main window uses it: the engine sets a line's pixels
// in the area's raster, and the window shows them with one repaint.
class DrawingOnWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void init();
    void cleanup();

    void drawsWhatTheEngineDrawsThroughTheInterface_data();
    void drawsWhatTheEngineDrawsThroughTheInterface();
    void aColourChosenWhileALineIsDrawnAppliesFromTheNextPixel();
    void repaintsTheAreaOncePerChangeOfItsPixels_data();
    void repaintsTheAreaOncePerChangeOfItsPixels();

private:
    // Clicks Draw and answers every message box with OK; returns their texts.
    QStringList ClickDraw();
    PicArea& Area() { return Find<PicArea>(*window_, QStringLiteral("picArea")); }

    std::unique_ptr<FrmLineDraw> window_;
    ScriptedColorChooser* chooser_ = nullptr;
};

void DrawingOnWindowTest::init()
{
    auto chooser = std::make_unique<ScriptedColorChooser>();
    chooser_ = chooser.get();
    window_ = std::make_unique<FrmLineDraw>(std::move(chooser));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void DrawingOnWindowTest::cleanup()
{
    HideAndDelete(window_);
    chooser_ = nullptr;
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
}

QStringList DrawingOnWindowTest::ClickDraw()
{
    QStringList shown;
    AnswerModal(
        [this] {
            QTest::mouseClick(&Find<QPushButton>(*window_, QStringLiteral("cmdDrawLine")),
                              Qt::LeftButton);
        },
        [&shown](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box != nullptr);
            shown << box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
    return shown;
}

void DrawingOnWindowTest::drawsWhatTheEngineDrawsThroughTheInterface_data()
{
    QTest::addColumn<LineSettings>("line");
    QTest::newRow("default line") << LineSettings{0.0, 0.0, 100.0, 100, 1, "A3", "P1"};
    QTest::newRow("diagonal, pixel replication")
        << LineSettings{0.0, 0.0, 399.0, 299, 15, "A1", "P1"};
    QTest::newRow("steep, rectangular pen, warned")
        << LineSettings{20.0, 10.0, 60.0, 250, 6, "A2", "P2"};
    QTest::newRow("falling across the edge, warned")
        << LineSettings{-10.0, 290.0, 420.0, 5, 4, "A3", "P1"};
    QTest::newRow("right to left") << LineSettings{300.0, 200.0, 10.0, 10, 3, "A1", "P2"};
    QTest::newRow("typed fractions") << LineSettings{"10.5", "2.5", "200.25", 140, 2, "A2", "P1"};
    QTest::newRow("not a number") << LineSettings{"abc", 0.0, 10.0, 10, 1, "A3", "P1"};
}

// The same pixels, messages and working values as when every pixel is a call
// through the interface, on an area in the same colours.
void DrawingOnWindowTest::drawsWhatTheEngineDrawsThroughTheInterface()
{
    QFETCH(LineSettings, line);
    chooser_->Answer(kBlue);
    QTest::mouseClick(&Find<ColorSwatch>(*window_, QStringLiteral("picBG")), Qt::LeftButton);
    chooser_->Answer(kRed);
    QTest::mouseClick(&Find<ColorSwatch>(*window_, QStringLiteral("picFG")), Qt::LeftButton);
    SetLine(line);
    const DrawingState before = modGlobals::drawingState;

    const QStringList shown = ClickDraw();
    const Drawn byWindow{Area().Raster().Pixels(), shown,
                         DescribeWorkingValues(modGlobals::drawingState)};
    const Drawn expected = DrawnThroughTheInterface(before, kBlue, kRed);

    QVERIFY(byWindow.pixels == expected.pixels);
    QCOMPARE(byWindow.messages, expected.messages);
    QCOMPARE(byWindow.workingValues, expected.workingValues);
}

// The window's Draw reads the drawing colour before every pixel, as any area
// is read: a colour chosen while a message of the line is open (here the one
// of a width of 0, which sets no pixel) applies from the next pixel on.
void DrawingOnWindowTest::aColourChosenWhileALineIsDrawnAppliesFromTheNextPixel()
{
    SetLine({1.0, 5.0, 3.0, 5, 0, "A2", "P1"});
    bool chosen = false;
    const int answered = AnswerModal(
        [this] {
            QTest::mouseClick(&Find<QPushButton>(*window_, QStringLiteral("cmdDrawLine")),
                              Qt::LeftButton);
        },
        [&](QWidget& modal) {
            modGlobals::drawingState.LineWidth = 1;
            chooser_->Answer(kRed);
            Find<ColorSwatch>(*window_, QStringLiteral("picFG")).click();
            chosen = Area().Raster().ForeColor() == kRed;
            modal.close();
        });
    QCOMPARE(answered, 1);
    QVERIFY(chosen);
    QCOMPARE(Area().Raster().Pixel(1, 295), kLightGrey); // the point of the message
    QCOMPARE(Area().Raster().Pixel(2, 295), kRed);
    QCOMPARE(Area().Raster().Pixel(3, 295), kRed);
}

void DrawingOnWindowTest::repaintsTheAreaOncePerChangeOfItsPixels_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("repaints");
    QTest::newRow("Draw button, a line of a million pixels") << "draw widest" << 1;
    QTest::newRow("Draw button, the default line") << "draw" << 1;
    QTest::newRow("Draw > Line") << "mnuLine" << 1;
    QTest::newRow("Frame > Clear") << "mnuClear" << 1;
    QTest::newRow("a background colour") << "picBG" << 1;
    // The pixels already set keep their colour: nothing on the area changes.
    QTest::newRow("a drawing colour") << "picFG" << 0;
    QTest::newRow("a colour choice cancelled") << "cancel" << 0;
    // Nothing is drawn when the dialog closes.
    QTest::newRow("the dialog opened and closed") << "mnuModify" << 0;
}

// Each action repaints the whole area as often as the table says, and no
// more. A window closing above the area repaints only the part it uncovered,
// which the count leaves out.
void DrawingOnWindowTest::repaintsTheAreaOncePerChangeOfItsPixels()
{
    QFETCH(QString, action);
    QFETCH(int, repaints);
    if (action == QLatin1String("mnuModify") && UnderWine()) {
        QSKIP("under Wine the main window repaints whole once a modal window above it closes");
    }
    if (action == QLatin1String("draw widest")) {
        SetLine({-32768.0, 0.0, 32767.0, 32767, 15, "A1", "P1"});
    }
    QVERIFY2(PaintedAfterAllAsked(Area()), "the area's paints since it was shown did not end");
    PaintCounter counter;
    Area().installEventFilter(&counter);

    if (action.startsWith(QLatin1String("draw"))) {
        QCOMPARE(ClickDraw(), QStringList{});
    } else if (action.startsWith(QLatin1String("mnu"))) {
        const int dialogs = AnswerModal([&] { Find<QAction>(*window_, action).trigger(); },
                                        [](QWidget& modal) { modal.close(); });
        QCOMPARE(dialogs, action == QLatin1String("mnuModify") ? 1 : 0);
    } else {
        chooser_->Answer(action == QLatin1String("cancel") ? std::nullopt
                                                           : std::optional<Color>(kBlue));
        const QString swatch = action == QLatin1String("cancel") ? QStringLiteral("picBG") : action;
        QTest::mouseClick(&Find<ColorSwatch>(*window_, swatch), Qt::LeftButton);
    }

    // A repaint asked for twice, or late, is counted too.
    const bool came = WholeRepaintsCame(Area(), counter, repaints);
    QVERIFY2(came,
             qPrintable(QStringLiteral("%1 of the action's %2 repaints came, or none after them")
                            .arg(counter.wholeCount)
                            .arg(repaints)));
    QCOMPARE(counter.wholeCount, repaints);
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::DrawingOnWindowTest)
#include "drawing_on_window_test.moc"
