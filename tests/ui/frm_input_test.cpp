/*
 * Opens the line settings dialog over a plain owner window, works it with simulated mouse and
 * keys, and checks what it leaves in the global drawing state, in a recording view and, in two
 * tests, in the pixels of a line drawn from that state. A test usually sets the state or takes the
 * defaults, hands its steps to Open(), and compares after the dialog is gone. The steps run inside
 * the dialog's modal loop, so whatever they read from its controls is copied into locals of the
 * test. State and view outlive the dialog and can be read later, but init() resets both before
 * each data row.
 */
#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "surface/raster_surface.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/under_wine.h"
#include "tests/support/drivers/visible_windows.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/ui/recording_settings_view.h"
#include "ui/frm_input.h"
#include "ui/look/program_style.h"
#include "windowing/last_frame_hide.h"
#include "windowing/settled_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Lets a data column hold a NumberOrText, as addColumn() and QFETCH need. The macro specialises a
// Qt template, so it has to stand outside the namespace and ahead of the first use.
Q_DECLARE_METATYPE(pixmora::NumberOrText)

namespace pixmora {
namespace {

// The pixels and messages of the line the drawing state describes.
struct DrawnLine
{
    // One colour per pixel, row after row with RasterSurface::kWidth entries each, as
    // endPointKeptByCloseBoxIsShownAndDrawn() indexes it.
    std::vector<Color> pixels;
    std::vector<std::string> messages;
    // Compares both members, so two lines count as equal only if their pixels and their messages
    // agree.
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// How a test closes the open dialog.
enum class Closing
{
    // The one way that makes exec() return Accepted; the others end in Rejected.
    kDone,
    kCloseBox,
    kClose,
    kEscape,
    // Hidden and shown again through its window, as the modal recall does,
    // then closed by the close box.
    kHiddenAndShownFirst,
};

// The close box asks the window to close as the window manager does, through
// the platform window; the program calls close() on the dialog itself.
void Close(QDialog& dialog, Closing closing)
{
    // A value without a case here would close nothing; Open() would then find the dialog still
    // visible and set leftOpen, which pointLabelsWrittenWhenFinished() reports.
    switch (closing) {
    case Closing::kDone:
        QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
        return;
    case Closing::kCloseBox:
    case Closing::kHiddenAndShownFirst:
        // windowHandle() is null until the dialog has a platform window, so this may run only on a
        // dialog that has been shown, as it is inside the steps given to Open().
        dialog.windowHandle()->close();
        return;
    case Closing::kClose:
        dialog.close();
        return;
    case Closing::kEscape:
        // The key goes to a text box and not to the dialog, so the row also covers the way from a
        // box that is being edited to the dialog's own key handling.
        QTest::keyClick(&Find<QLineEdit>(dialog, "txtY1"), Qt::Key_Escape);
        return;
    }
}

// Draws on a new surface with a new recorder at each call, so the result depends on the drawing
// state alone and two results can be compared, one from before and one from after an opening.
DrawnLine DrawCurrentLine()
{
    RasterSurface surface;
    MessageRecorder messages;
    // Has to be a named local: DrawLine() takes no arguments, and a temporary binding would
    // already be gone when it runs.
    const modLineDraw::Binding binding(surface, messages);
    modLineDraw::DrawLine();
    return {surface.Pixels(), messages.Prompts()};
}

// Names the options that are on. The search goes down through the frames that hold the options,
// and sorting makes the result independent of the order in which they were created.
QStringList CheckedOptions(QWidget& dialog)
{
    QStringList names;
    for (const QRadioButton* option : dialog.findChildren<QRadioButton*>()) {
        if (option->isChecked()) {
            names << option->objectName();
        }
    }
    names.sort();
    return names;
}

// The order X0, Y0, X1, Y1 matters, because loadStepsFillTheControls() picks the texts by index.
QStringList BoxTexts(QWidget& dialog)
{
    return {Find<QLineEdit>(dialog, "txtX0").text(), Find<QLineEdit>(dialog, "txtY0").text(),
            Find<QLineEdit>(dialog, "txtX1").text(), Find<QLineEdit>(dialog, "txtY1").text()};
}

// Sorted, so a test can list the expected windows without knowing their stacking or creation
// order. A message box that popped up would show as one more entry.
QStringList VisibleWindowNames()
{
    QStringList names;
    for (const QWidget* widget : VisibleWindows()) {
        names << widget->objectName();
    }
    names.sort();
    return names;
}

// Fills in by hand what QSlider::initStyleOption() would, since that method is protected. The
// style works out the thumb's place from the range, the position and the ticks, so a value missing
// here would shift the rectangle SliderThumb() returns.
QStyleOptionSlider SliderOption(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider.orientation();
    // Set without looking at the orientation, so this helper fits horizontal sliders only.
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    return option;
}

// Gives the thumb's rectangle in the slider's own coordinates, which is what the simulated mouse
// events take. It holds for the current value only and must be asked for again once the slider has
// moved.
QRect SliderThumb(const QSlider& slider)
{
    const QStyleOptionSlider option = SliderOption(slider);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                          &slider);
}

// Drags the thumb to x and lets it go there.
void DragThumb(QSlider& slider, int x)
{
    // The press lands in the middle of the thumb, so it grabs the thumb instead of paging towards
    // the pointer. The y stays the same through move and release, which keeps the drag purely
    // horizontal.
    const QPoint thumb = SliderThumb(slider).center();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(&slider, QPoint(x, thumb.y()));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, thumb.y()));
}

// What the thickness controls show after a step: lblWidth, lineThick, LineWidth.
QString Thickness(const RecordingSettingsView& view)
{
    return QStringLiteral("%1 %2 %3")
        .arg(view.width)
        .arg(view.thickness)
        .arg(modGlobals::drawingState.LineWidth);
}

} // namespace

// Qt Test finds the slots by name: one ending in _data supplies the rows for the slot of the same
// name without that ending. init() and cleanup() run around each row, so no row sees the state,
// view or owner of the one before.
class FrmInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadStepsFillTheControls_data();
    void loadStepsFillTheControls();
    void typedTextRoundTrips_data();
    void typedTextRoundTrips();
    void endPointKeptByCloseBoxIsShownAndDrawn();
    void badY1TextKeepsLastGoodValue_data();
    void badY1TextKeepsLastGoodValue();
    void optionsWriteAtOnce_data();
    void optionsWriteAtOnce();
    void sliderFollowsMouseAndKeyboard();
    void keysPressOnlyFocusedButtons_data();
    void keysPressOnlyFocusedButtons();
    void pointLabelsWrittenWhenFinished_data();
    void pointLabelsWrittenWhenFinished();
    void designLayout_data();
    void designLayout();
    void tabOrder();
    void opensWithItsFirstControlVisiblyFocused_data();
    void opensWithItsFirstControlVisiblyFocused();
    void modalOwnedAndCentred();

private:
    // How an opening went: whether the armed steps ran, whether they left the
    // dialog open (it is then closed for them) and what exec() returned.
    struct Opening
    {
        bool ran = false;
        bool leftOpen = false;
        // Neither Rejected (0) nor Accepted (1), so a result that exec() never delivered cannot
        // pass for a real one.
        int result = -1;
    };

    // Opens the dialog on the owner as the main window does, and runs steps
    // once its modal loop is running.
    Opening Open(const std::function<void(FrmInput&)>& steps);

    // Lives longer than the dialogs that write to it, so a test can read the labels and the list
    // of writes after Open() has returned.
    RecordingSettingsView view_;
    // Parent of each dialog. It must outlive them, which holds because Open() destroys its dialog
    // before cleanup() deletes the owner.
    std::unique_ptr<SettledWindow<QWidget>> owner_;
};

void FrmInputTest::initTestCase()
{
    // Done once, ahead of all tests: the caption sizes, the slider's thumb and the focus mark that
    // later tests measure all come from the style.
    UseProgramStyle();
}

void FrmInputTest::init()
{
    // Many tests rely on these values without setting them: a line from (0,0) to (100,100),
    // thickness 1, codes "A3" and "P1".
    SetDefaults();
    view_ = RecordingSettingsView();
    owner_ = std::make_unique<SettledWindow<QWidget>>();
    owner_->setObjectName(QStringLiteral("owner"));
    // A fixed place and size, so the centring that modalOwnedAndCentred() measures starts from the
    // same geometry on each run.
    owner_->setGeometry(160, 178, 562, 352);
    owner_->show();
}

void FrmInputTest::cleanup()
{
    HideAndDelete(owner_);
    // A window left behind fails the test that left it, instead of turning up among the visible
    // windows of the next one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// exec() blocks until the dialog closes, so the steps are handed to AnswerModal(), which runs them
// while the first function is still inside exec(). The result is filled in from both sides:
// leftOpen by the steps' wrapper, result by exec() when its loop ends.
FrmInputTest::Opening FrmInputTest::Open(const std::function<void(FrmInput&)>& steps)
{
    Opening opening;
    // A local with the owner as its parent: leaving this function destroys it and takes it off the
    // owner's list of children. References to its controls are therefore good only inside the
    // steps.
    FrmInput dialog(view_, owner_.get());
    const int answered = AnswerModal([&] { opening.result = dialog.exec(); },
                                     [&](QWidget& /*modal*/) {
                                         steps(dialog);
                                         // Closing hides a dialog at once, so one that is still
                                         // visible here was not closed by the steps. It must be
                                         // rejected, or exec() would not return and the test would
                                         // hang. The steps' own reads are done by then, but the
                                         // rejection may still write to the view.
                                         if (dialog.isVisible()) {
                                             opening.leftOpen = true;
                                             dialog.reject();
                                         }
                                     });
    // Anything but exactly one answer counts as not run, so the QVERIFY on ran keeps a test from
    // passing on locals its steps never filled.
    opening.ran = answered == 1;
    return opening;
}

void FrmInputTest::loadStepsFillTheControls_data()
{
    // X0, Y0 and X1 can hold a number or a text and need their own column type. Y1 and the
    // thickness are 16-bit whole numbers in the state, so they travel as int and the test narrows
    // them.
    QTest::addColumn<NumberOrText>("x0");
    QTest::addColumn<NumberOrText>("y0");
    QTest::addColumn<NumberOrText>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QString>("algoCode");
    QTest::addColumn<QString>("primCode");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<int>("expectedSlider");
    QTest::addColumn<QStringList>("expectedChecked");
    QTest::addColumn<QStringList>("expectedWrites");

    // The order of the expected writes is part of the check: loading turns on one option per frame
    // and reports algorithm, then primitive; closing adds start, then end.
    QTest::newRow("start-up defaults")
        << NumberOrText(0.0) << NumberOrText(0.0) << NumberOrText(100.0) << 100 << 1 << "A3"
        << "P1" << QStringList{"0", "0", "100", "100"} << 1
        << QStringList{"optAlgo2", "optPrimitive0"}
        << QStringList{"algorithm=Bresenham's Algorithm", "primitive=Pixel Replication",
                       "start=(0,0)", "end=(100,100)"};
    // The blank in " 30" must survive in the box and in the label, so the text is not trimmed on
    // its way through.
    QTest::newRow("typed texts, a fraction, other choices")
        << NumberOrText("10.5") << NumberOrText(2.5) << NumberOrText(" 30") << -7 << 9 << "A1"
        << "P2" << QStringList{"10.5", "2.5", " 30", "-7"} << 9
        << QStringList{"optAlgo0", "optPrimitive1"}
        << QStringList{"algorithm=Simple Algorithm", "primitive=Rectangular Pen",
                       "start=(10.5,2.5)", "end=( 30,-7)"};
    // A thickness of 0 lies below the slider's minimum, so the slider stands at 1 while LineWidth
    // must stay 0. Neither "a2" nor "P3" matches an option: none is turned on, so no algorithm or
    // primitive is written either.
    QTest::newRow("empty text, no thickness, codes of another case")
        << NumberOrText("") << NumberOrText("abc") << NumberOrText("") << 0 << 0 << "a2"
        << "P3" << QStringList{"", "abc", "", "0"} << 1 << QStringList{}
        << QStringList{"start=(,abc)", "end=(,0)"};
}

// The load steps show the state, raise the box and option handlers (so the
// fields become the boxes' texts and the labels are rewritten) and never write
// the thickness; closing by the close box then writes the boxes' points into
// the point labels and leaves the line as it was.
void FrmInputTest::loadStepsFillTheControls()
{
    QFETCH(NumberOrText, x0);
    QFETCH(NumberOrText, y0);
    QFETCH(NumberOrText, x1);
    QFETCH(int, y1);
    QFETCH(int, lineWidth);
    QFETCH(QString, algoCode);
    QFETCH(QString, primCode);
    DrawingState& state = modGlobals::drawingState;
    state.X0 = x0;
    state.Y0 = y0;
    state.X1 = x1;
    state.Y1 = static_cast<std::int16_t>(y1);
    state.LineWidth = static_cast<std::int16_t>(lineWidth);
    state.AlgoCode = algoCode.toStdString();
    state.PrimCode = primCode.toStdString();
    // Drawn before the dialog exists, as the reference for the comparison at the end.
    const DrawnLine before = DrawCurrentLine();

    QStringList boxes;
    int slider = 0;
    QStringList checked;
    const Opening opening = Open([&](FrmInput& dialog) {
        // The steps only read and close, so whatever the view has recorded came from loading or
        // from closing.
        boxes = BoxTexts(dialog);
        slider = Find<QSlider>(dialog, "sliderWidth").value();
        checked = CheckedOptions(dialog);
        dialog.close();
    });

    QVERIFY(opening.ran);
    QVERIFY(!opening.leftOpen);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(int, expectedSlider);
    QFETCH(QStringList, expectedChecked);
    QFETCH(QStringList, expectedWrites);
    QCOMPARE(boxes, expectedBoxes);
    QCOMPARE(slider, expectedSlider);
    QCOMPARE(checked, expectedChecked);
    // The whole list is compared, in order, so one write too many fails the row just as a missing
    // one does.
    QCOMPARE(view_.writes, expectedWrites);
    // The expected value is built from the box's text, not from the column: a Y0 set as the number
    // 2.5 has passed through its box and is expected back as the text "2.5".
    QCOMPARE(state.X0, NumberOrText(boxes[0].toStdString()));
    QCOMPARE(state.Y0, NumberOrText(boxes[1].toStdString()));
    QCOMPARE(state.X1, NumberOrText(boxes[2].toStdString()));
    QCOMPARE(state.Y1, y1);
    QCOMPARE(state.LineWidth, lineWidth);
    QCOMPARE(QString::fromStdString(state.AlgoCode), algoCode);
    QCOMPARE(QString::fromStdString(state.PrimCode), primCode);
    // Fields that turned from numbers into texts must still give the same pixels and the same
    // messages.
    QVERIFY(DrawCurrentLine() == before);
}

void FrmInputTest::typedTextRoundTrips_data()
{
    // One typed text is followed to three places: "field" is the state after closing, "start" and
    // "end" are the labels, and "reopened" is the box at the next opening.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("reopened");

    QTest::newRow("fraction in X0, Done") << "txtX0"
                                          << "12.5" << true << "12.5"
                                          << "(12.5,0)"
                                          << "(100,100)"
                                          << "12.5";
    QTest::newRow("negative fraction in Y0, Done") << "txtY0"
                                                   << "-3.25" << true << "-3.25"
                                                   << "(0,-3.25)"
                                                   << "(100,100)"
                                                   << "-3.25";
    // Y1 is stored as a whole number while its label takes the text, so the two part here: typing
    // 7.5 gives the label (100,7.5) but the field 8, and the next opening shows 8.
    QTest::newRow("half in Y1 rounds up to even, Done") << "txtY1"
                                                        << "7.5" << true << "8"
                                                        << "(0,0)"
                                                        << "(100,7.5)"
                                                        << "8";
    QTest::newRow("half in Y1 rounds down to even, Done") << "txtY1"
                                                          << "6.5" << true << "6"
                                                          << "(0,0)"
                                                          << "(100,6.5)"
                                                          << "6";
    QTest::newRow("leading zero in X0, close box") << "txtX0"
                                                   << "012" << false << "012"
                                                   << "(012,0)"
                                                   << "(100,100)"
                                                   << "012";
    // The same text in X0 stays "012", because that field keeps texts; in Y1 it is read as the
    // number 12 and comes back without the zero.
    QTest::newRow("leading zero in Y1, close box") << "txtY1"
                                                   << "012" << false << "12"
                                                   << "(0,0)"
                                                   << "(100,012)"
                                                   << "12";
    QTest::newRow("end point, close box") << "txtX1"
                                          << "250" << false << "250"
                                          << "(0,0)"
                                          << "(250,100)"
                                          << "250";
}

// A typed text goes into its field at once; "Done" and the close box alike put
// the boxes' texts into the point labels, once; the next opening shows the field.
void FrmInputTest::typedTextRoundTrips()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, done);

    const Opening opening = Open([&](FrmInput& dialog) {
        Retype(Find<QLineEdit>(dialog, box), typed);
        if (done) {
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
        } else {
            dialog.close();
        }
    });
    QVERIFY(opening.ran);
    QVERIFY(!opening.leftOpen);

    QFETCH(QString, field);
    const DrawingState& state = modGlobals::drawingState;
    // Y1 is a plain number and is compared by its decimal text; the other three fields are
    // compared as NumberOrText. The last branch below takes any remaining name for X1.
    if (box == QLatin1String("txtY1")) {
        QCOMPARE(QString::number(state.Y1), field);
    } else {
        const NumberOrText& stored = box == QLatin1String("txtX0")   ? state.X0
                                     : box == QLatin1String("txtY0") ? state.Y0
                                                                     : state.X1;
        QCOMPARE(stored, NumberOrText(field.toStdString()));
    }
    QFETCH(QString, start);
    QFETCH(QString, end);
    QCOMPARE(view_.start, start);
    QCOMPARE(view_.end, end);
    // The filter drops the option writes made while loading. What remains must be one start
    // followed by one end, so a label written twice fails.
    QCOMPARE(view_.writes.filter(QRegularExpression("^(start|end)=")),
             (QStringList{"start=" + start, "end=" + end}));

    QString reopened;
    // This is a newly built dialog, so the text can only come from the state. The label checks
    // have to stand before it, since closing writes the labels again: after 7.5 the end label
    // would now read (100,8).
    const Opening again = Open([&](FrmInput& dialog) {
        reopened = Find<QLineEdit>(dialog, box).text();
        dialog.close();
    });
    QVERIFY(again.ran);
    QTEST(reopened, "reopened");
}

// After the close box the point labels show the new end point, and the next
// line is drawn to it.
void FrmInputTest::endPointKeptByCloseBoxIsShownAndDrawn()
{
    const Opening opening = Open([](FrmInput& dialog) {
        // The start point keeps its default, so the line to be drawn runs from (0,0) to (200,50).
        Retype(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("200"));
        Retype(Find<QLineEdit>(dialog, "txtY1"), QStringLiteral("50"));
        dialog.close();
    });
    QVERIFY(opening.ran);

    QCOMPARE(view_.end, QStringLiteral("(200,50)"));
    const DrawnLine line = DrawCurrentLine();
    const auto pixel = [&](int x, int y) {
        // The rows are stored from the top down while y grows upwards, so y = 50 is found 50 rows
        // up from kHeight.
        const auto row = static_cast<std::size_t>(RasterSurface::kHeight - y);
        return line.pixels[row * RasterSurface::kWidth + static_cast<std::size_t>(x)];
    };
    QCOMPARE(pixel(200, 50), kBlack);
    // (100,25) is the exact middle of the line from (0,0) to (200,50). The default end point
    // (100,100), checked next, is off that line and must have kept the background colour.
    QCOMPARE(pixel(100, 25), kBlack);
    QCOMPARE(pixel(100, 100), kLightGrey);
    QVERIFY(line.messages.empty());
}

void FrmInputTest::badY1TextKeepsLastGoodValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("y1");

    // Each key is read at once, so Y1 ends on the last text that still read.
    QTest::newRow("emptied box") << "" << 100;
    QTest::newRow("blanks only") << "   " << 100;
    QTest::newRow("lone minus") << "-" << 100;
    QTest::newRow("lone plus") << "+" << 100;
    QTest::newRow("letter") << "x" << 100;
    // "1" and "12" read, "12a" and "12ab" do not, so 12 stays.
    QTest::newRow("letters after digits") << "12ab" << 12;
    // 4, 40, 400 and 4000 are taken in turn; 40000 is above 32767 and is refused, which leaves
    // 4000.
    QTest::newRow("above the range") << "40000" << 4000;
    // 32767.5 would round to the even 32768, one above the range, so the 32767 read before it
    // stays.
    QTest::newRow("half above the range") << "32767.5" << 32767;
    // The lone minus does not read; then -3, -32, -327 and -3276 are taken, and -32769 is one
    // below the lowest value.
    QTest::newRow("below the range") << "-32769" << -3276;
    // "1" is taken at the first key; 1e9 and what follows lie far outside 16 bits, so Y1 stays 1.
    QTest::newRow("too large for a double") << "1e999" << 1;
    QTest::newRow("lowest value") << "-32768" << -32768;
    QTest::newRow("sign before a good number") << "-7" << -7;
}

// Text that does not read as a 16-bit number leaves Y1 alone, shows nothing
// and changes nothing else; the end point label takes the text as it stands.
void FrmInputTest::badY1TextKeepsLastGoodValue()
{
    QFETCH(QString, typed);
    QStringList windows;
    const Opening opening = Open([&](FrmInput& dialog) {
        Retype(Find<QLineEdit>(dialog, "txtY1"), typed);
        // Listed while the dialog is still open; a complaint about the text would appear as a
        // third window beside the dialog and its owner.
        windows = VisibleWindowNames();
        dialog.close();
    });
    QVERIFY(opening.ran);

    QTEST(static_cast<int>(modGlobals::drawingState.Y1), "y1");
    QCOMPARE(windows, (QStringList{"frmInput", "owner"}));
    // The label is put together from the box and not from Y1: "12ab" gives (100,12ab) although the
    // field holds 12, and an emptied box gives (100,).
    QCOMPARE(view_.writes,
             (QStringList{"algorithm=Bresenham's Algorithm", "primitive=Pixel Replication",
                          "start=(0,0)", "end=(100," + typed + ")"}));
    const DrawingState& state = modGlobals::drawingState;
    // Texts and not numbers, because loading has already passed the three defaults through their
    // boxes.
    QCOMPARE(state.X0, NumberOrText("0"));
    QCOMPARE(state.Y0, NumberOrText("0"));
    QCOMPARE(state.X1, NumberOrText("100"));
    QCOMPARE(state.LineWidth, 1);
}

void FrmInputTest::optionsWriteAtOnce_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("algoCode");
    QTest::addColumn<QString>("primCode");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QString>("primitive");

    QTest::newRow("Simple") << QStringList{"optAlgo0"} << "A1"
                            << "P1" << QStringList{"optAlgo0", "optPrimitive0"}
                            << "Simple Algorithm"
                            << "Pixel Replication";
    QTest::newRow("DDA") << QStringList{"optAlgo1"} << "A2"
                         << "P1" << QStringList{"optAlgo1", "optPrimitive0"} << "DDA Algorithm"
                         << "Pixel Replication";
    // Going back to the option that was on at first must write its code and label again, not just
    // switch off the other one.
    QTest::newRow("DDA, then Bresenham again")
        << QStringList{"optAlgo1", "optAlgo2"} << "A3"
        << "P1" << QStringList{"optAlgo2", "optPrimitive0"} << "Bresenham's Algorithm"
        << "Pixel Replication";
    QTest::newRow("rectangular pen")
        << QStringList{"optPrimitive1"} << "A3"
        << "P2" << QStringList{"optAlgo2", "optPrimitive1"} << "Bresenham's Algorithm"
        << "Rectangular Pen";
    QTest::newRow("DDA by the Up key")
        << QStringList{"optAlgo2 Up"} << "A2"
        << "P1" << QStringList{"optAlgo1", "optPrimitive0"} << "DDA Algorithm"
        << "Pixel Replication";
    QTest::newRow("rectangular pen by the Down key")
        << QStringList{"optPrimitive0 Down"} << "A3"
        << "P2" << QStringList{"optAlgo2", "optPrimitive1"} << "Bresenham's Algorithm"
        << "Rectangular Pen";
    // The two frames are independent: choosing an algorithm between two primitive choices disturbs
    // neither of them.
    QTest::newRow("pen and Simple, then pixel replication")
        << QStringList{"optPrimitive1", "optAlgo0", "optPrimitive0"} << "A1"
        << "P1" << QStringList{"optAlgo0", "optPrimitive0"} << "Simple Algorithm"
        << "Pixel Replication";
}

// A click on an option, or an arrow key that moves to it, sets its code and the main window's label
// at once, one option per frame stays on, and the close box undoes nothing.
void FrmInputTest::optionsWriteAtOnce()
{
    QFETCH(QStringList, clicks);
    QString algoWhileOpen;
    QString primWhileOpen;
    QStringList checked;
    const Opening opening = Open([&](FrmInput& dialog) {
        // Keyboard focus needs an active window. If this check fails, it returns from the lambda
        // only; Open() then closes the dialog, and the test function goes on to its own checks.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const QString& click : clicks) {
            // "name" is a mouse click on the option, "name Up" the Up key on it.
            const QStringList parts = click.split(QLatin1Char(' '));
            auto& option = Find<QRadioButton>(dialog, parts[0]);
            if (parts.size() == 1) {
                QTest::mouseClick(&option, Qt::LeftButton);
            } else {
                // The arrow key moves on from the option it is sent to, so that option gets the
                // focus first.
                option.setFocus();
                QTest::keyClick(&option,
                                parts[1] == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
            }
        }
        // Copied before closing. The same expected column is compared with these copies and again
        // with the view afterwards, which shows both that the write came at once and that closing
        // left it alone.
        algoWhileOpen = view_.algorithm;
        primWhileOpen = view_.primitive;
        checked = CheckedOptions(dialog);
        dialog.close();
    });
    QVERIFY(opening.ran);

    QTEST(checked, "checked");
    QTEST(algoWhileOpen, "algorithm");
    QTEST(primWhileOpen, "primitive");
    QTEST(QString::fromStdString(modGlobals::drawingState.AlgoCode), "algoCode");
    QTEST(QString::fromStdString(modGlobals::drawingState.PrimCode), "primCode");
    QTEST(view_.algorithm, "algorithm");
    QTEST(view_.primitive, "primitive");
}

// The thumb dragged to either end, a click in the channel (one large change
// towards the click) and the arrow and page keys all set the thickness label,
// the preview and LineWidth at once.
void FrmInputTest::sliderFollowsMouseAndKeyboard()
{
    QStringList steps;
    const Opening opening = Open([&](FrmInput& dialog) {
        auto& slider = Find<QSlider>(dialog, "sliderWidth");
        // The last pixel inside the slider lies beyond the thumb's centre at the maximum, so the
        // drag is held at the end of the range, 15. The drag to 0 below ends at the minimum, 1, in
        // the same way.
        DragThumb(slider, slider.width() - 1);
        steps << Thickness(view_);
        DragThumb(slider, 0);
        steps << Thickness(view_);
        // The thumb is at the left end now, so a point 20 pixels past its right edge falls into
        // the free channel. The place is asked for anew, because the drags have moved the thumb.
        QTest::mouseClick(
            &slider, Qt::LeftButton, Qt::NoModifier,
            QPoint(SliderThumb(slider).right() + 20, SliderThumb(slider).center().y()));
        steps << Thickness(view_);
        QTest::keyClick(&slider, Qt::Key_Right);
        steps << Thickness(view_);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        steps << Thickness(view_);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        steps << Thickness(view_);
        QTest::keyClick(&slider, Qt::Key_Left);
        steps << Thickness(view_);
        dialog.close();
    });
    QVERIFY(opening.ran);
    // After the two drags the large step is 5 and the small one 1: 1 + 5 = 6 by the click, 7 by
    // Right, 12 by Page Up, then 17 held at 15, and 14 by Left.
    QCOMPARE(steps, (QStringList{"15 15 15", "1 1 1", "6 6 6", "7 7 7", "12 12 12", "15 15 15",
                                 "14 14 14"}));
}

void FrmInputTest::keysPressOnlyFocusedButtons_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter in a box") << "txtX0" << int(Qt::Key_Return) << none << false;
    // A plain QDialog passes Enter in a box on to its default button, and these rows require that
    // nothing of the kind happens here.
    QTest::newRow("keypad Enter in a box")
        << "txtY1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Enter on an option") << "optAlgo2" << int(Qt::Key_Return) << none << false;
    QTest::newRow("Enter on the slider") << "sliderWidth" << int(Qt::Key_Return) << none << false;
    QTest::newRow("Enter on Done") << "cmdDone" << int(Qt::Key_Return) << none << true;
    QTest::newRow("Space on Done") << "cmdDone" << int(Qt::Key_Space) << none << true;
    QTest::newRow("Escape in a box") << "txtX0" << int(Qt::Key_Escape) << none << true;
    QTest::newRow("Escape on Done") << "cmdDone" << int(Qt::Key_Escape) << none << true;
    // Alt+C belongs to the "&Cancel" caption; as that button is hidden, the key must leave the
    // dialog open.
    QTest::newRow("access key of the hidden Cancel")
        << "optAlgo2" << int(Qt::Key_C) << int(Qt::AltModifier) << false;
}

// No button is the default or the cancel button: Enter and Space press only the
// focused button, Escape closes as the close box does and keeps the edit; a
// key that closes the dialog rewrites the point labels, any other leaves them.
void FrmInputTest::keysPressOnlyFocusedButtons()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QString startAfterKey;
    const Opening opening = Open([&](FrmInput& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Edits X0 first, so a label rewritten by closing, (5,0), can be told from one left alone,
        // (0,0).
        Retype(Find<QLineEdit>(dialog, "txtX0"), QStringLiteral("5"));
        auto& widget = Find<QWidget>(dialog, target);
        widget.setFocus();
        QTest::keyClick(&widget, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        // Must be read right after the key: where the key left the dialog open, Open() closes it
        // next, and that would rewrite the label in those rows too.
        startAfterKey = view_.start;
    });
    QVERIFY(opening.ran);

    QFETCH(bool, closes);
    QCOMPARE(!opening.leftOpen, closes);
    QCOMPARE(startAfterKey, closes ? QStringLiteral("(5,0)") : QStringLiteral("(0,0)"));
    // Holds in each row, those with Escape included: closing does not take the typed text back.
    QCOMPARE(QString::fromStdString(modGlobals::drawingState.X0.ToText()), QStringLiteral("5"));
}

void FrmInputTest::pointLabelsWrittenWhenFinished_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<int>("result");

    QTest::newRow("Done") << Closing::kDone << int(QDialog::Accepted);
    QTest::newRow("close box") << Closing::kCloseBox << int(QDialog::Rejected);
    QTest::newRow("closed by the program") << Closing::kClose << int(QDialog::Rejected);
    QTest::newRow("Escape") << Closing::kEscape << int(QDialog::Rejected);
    QTest::newRow("hidden and shown through its window, then the close box")
        << Closing::kHiddenAndShownFirst << int(QDialog::Rejected);
}

// However the dialog is finished, the point labels then read the four boxes'
// texts as they stand (Y1's box as typed, not as read); until then they keep
// what they showed, also while the dialog is hidden and shown again through
// its window, as the modal recall does up to Qt 6.4 without finishing it.
void FrmInputTest::pointLabelsWrittenWhenFinished()
{
    QFETCH(Closing, closing);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Skips just this row, and before the dialog is opened, so nothing is left to close.
    if (closing == Closing::kHiddenAndShownFirst) {
        QSKIP("from Qt 6.5 a hide through the window ends the dialog's loop, and the modal "
              "recall no longer hides and shows the dialog");
    }
#endif
    QStringList whileOpen;
    QStringList shownAgain;
    const Opening opening = Open([&](FrmInput& dialog) {
        // Each text but the 300 differs from its plain number (" 7", "1e1" for 10, "150.4" for
        // 150), so labels built from values instead of box texts would show.
        Retype(Find<QLineEdit>(dialog, "txtX0"), QStringLiteral(" 7"));
        Retype(Find<QLineEdit>(dialog, "txtY0"), QStringLiteral("1e1"));
        Retype(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("300"));
        Retype(Find<QLineEdit>(dialog, "txtY1"), QStringLiteral("150.4"));
        whileOpen << view_.start << view_.end;
        if (closing == Closing::kHiddenAndShownFirst) {
            LastFrameHide(dialog).Run([&] { dialog.windowHandle()->hide(); });
            dialog.windowHandle()->show();
            // The third entry is "1" when the dialog is visible again; without it, unchanged
            // labels could come from a dialog that had stayed hidden.
            shownAgain << view_.start << view_.end << QString::number(int(dialog.isVisible()));
        }
        Close(dialog, closing);
    });
    QVERIFY(opening.ran);
    QVERIFY2(!opening.leftOpen, "the dialog was still open after it was told to close");

    QCOMPARE(whileOpen, (QStringList{"(0,0)", "(100,100)"}));
    if (closing == Closing::kHiddenAndShownFirst) {
        QCOMPARE(shownAgain, (QStringList{"(0,0)", "(100,100)", "1"}));
    }
    QTEST(opening.result, "result");
    // One write of each label even after the hiding and showing, so that detour neither writes
    // early nor adds a second write at the end.
    QCOMPARE(view_.writes.filter(QRegularExpression("^(start|end)=")),
             (QStringList{"start=( 7,1e1)", "end=(300,150.4)"}));
    QCOMPARE(modGlobals::drawingState.Y1, 150);
}

void FrmInputTest::designLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    // The row's name is also the object name the test looks up. A control is taken as enabled and
    // visible unless the row says otherwise.
    const auto row = [](const char* name, QRect geometry, const char* caption, bool enabled = true,
                        bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(caption)
                            << enabled << visible;
    };
    row("frameAlgorithm", {8, 0, 145, 89}, "Algorithm ");
    // Positions are relative to the parent, so the options count from the corner of their frame:
    // optAlgo0 and optPrimitive0 share one rectangle without overlapping.
    row("optAlgo0", {8, 16, 113, 13}, "Simple Algorithm");
    row("optAlgo1", {8, 40, 89, 13}, "DDA Algorithm");
    row("optAlgo2", {8, 64, 129, 13}, "Bresenhams  Algorithm");
    row("txtX0", {176, 8, 57, 25}, "");
    row("txtY0", {256, 8, 57, 25}, "");
    row("txtX1", {176, 40, 57, 27}, "");
    row("txtY1", {256, 40, 57, 25}, "");
    row("Frame1", {8, 96, 145, 65}, "Primitive");
    row("optPrimitive0", {8, 16, 113, 13}, "Pixel Replication");
    row("optPrimitive1", {8, 40, 105, 13}, "Rectangular Pen");
    row("cmdBG", {160, 112, 65, 25}, "BG Color", false);
    row("cmdFG", {160, 136, 65, 25}, "FG Color", false);
    row("cmdDone", {248, 120, 65, 41}, "Done");
    // Enabled but not shown, unlike the two colour buttons above, which are shown but disabled.
    row("cmdCancel", {24, 128, 65, 25}, "&Cancel", true, false);
    row("Label1", {160, 16, 17, 17}, "X0");
    row("Label2", {160, 48, 17, 17}, "X1");
    row("Label3", {240, 16, 17, 17}, "Y0");
    row("Label4", {240, 48, 17, 17}, "Y1");
    row("Label5", {168, 80, 33, 17}, "Width:");
    row("sliderWidth", {200, 80, 121, 25}, "");
}

// Each control sits where the design puts it, with its caption shown whole in
// the font it ends up with.
void FrmInputTest::designLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QRect geometry;
    QString shownCaption;
    QRect captionBox;
    bool enabled = false;
    bool visible = false;
    const Opening opening = Open([&](FrmInput& dialog) {
        auto& widget = Find<QWidget>(dialog, name);
        geometry = widget.geometry();
        enabled = widget.isEnabled();
        visible = widget.isVisible();
        const QFontMetrics metrics(widget.font());
        QString shown = caption;
        // The ampersand marks the access key and is not drawn, so it must not count towards the
        // width: "&Cancel" is measured as "Cancel".
        shown.remove(QLatin1Char('&'));
        captionBox = metrics.boundingRect(shown);
        // Each kind of control keeps its caption elsewhere. A text box or the slider matches no
        // branch, and its caption stays empty, as its row expects.
        if (const auto* box = qobject_cast<QGroupBox*>(&widget)) {
            shownCaption = box->title();
        } else if (const auto* label = qobject_cast<QLabel*>(&widget)) {
            shownCaption = label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            shownCaption = button->text();
            if (qobject_cast<QRadioButton*>(&widget) != nullptr) {
                const QStyle& style = *widget.style();
                // A radio button's text shares the width with the round indicator and the gap
                // after it, so both are added before the fit is checked.
                captionBox.setWidth(captionBox.width() +
                                    style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                    style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
            }
        }
        dialog.close();
    });
    QVERIFY(opening.ran);
    QTEST(geometry, "geometry");
    QCOMPARE(shownCaption, caption);
    QTEST(enabled, "enabled");
    QTEST(visible, "visible");
    QVERIFY2(captionBox.width() <= geometry.width(), qPrintable(caption));
    QVERIFY2(captionBox.height() <= geometry.height(), qPrintable(caption));
}

// Tab stops follow the design order; in each frame only the option that is
// on takes a stop, and the disabled and hidden buttons take none.
void FrmInputTest::tabOrder()
{
    QStringList chain;
    QStringList stops;
    const Opening opening = Open([&](FrmInput& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Serves twice: as the expected order, and as the filter that passes over other members of
        // the focus chain, such as labels and frames.
        const QStringList controls{"optAlgo2",      "optAlgo0",   "optAlgo1", "txtX0",
                                   "txtY0",         "txtX1",      "txtY1",    "optPrimitive0",
                                   "optPrimitive1", "cmdBG",      "cmdFG",    "cmdDone",
                                   "cmdCancel",     "sliderWidth"};
        QWidget* widget = &Find<QWidget>(dialog, "optAlgo2");
        // The focus chain is a ring, so the walk ends when it is back at its start. The test comes
        // last in the loop because the start itself would end it at once.
        do {
            if (controls.contains(widget->objectName())) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != &Find<QWidget>(dialog, "optAlgo2"));
        QCOMPARE(chain, controls);

        stops << QApplication::focusWidget()->objectName();
        // There are eight stops, so the eighth Tab must lead back to the first. The target is
        // asked for on each turn, because each key moves the focus.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        dialog.close();
    });
    QVERIFY(opening.ran);
    QCOMPARE(chain.size(), 14);
    // Of the 14 controls six are passed over: the three options that are off, the two disabled
    // colour buttons and the hidden Cancel. That leaves eight stops, plus the return to optAlgo2.
    QCOMPARE(stops, (QStringList{"optAlgo2", "txtX0", "txtY0", "txtX1", "txtY1", "optPrimitive0",
                                 "cmdDone", "sliderWidth", "optAlgo2"}));
}

void FrmInputTest::opensWithItsFirstControlVisiblyFocused_data()
{
    QTest::addColumn<QString>("algoCode");
    QTest::addColumn<QString>("first");
    QTest::newRow("Bresenham's, the first option") << "A3"
                                                   << "optAlgo2";
    // The option that is on is not the first one in its frame here, so the focus must follow the
    // choice and not the position.
    QTest::newRow("DDA, further down") << "A2"
                                       << "optAlgo1";
}

// The first tab stop is the method that is on; it has the focus when the
// dialog opens, with the style's focus mark, which goes with the focus.
void FrmInputTest::opensWithItsFirstControlVisiblyFocused()
{
    QFETCH(QString, algoCode);
    QFETCH(QString, first);
    // Has to be set before the opening, because loading picks the option from this code.
    modGlobals::drawingState.AlgoCode = algoCode.toStdString();
    QString focused;
    QImage marked;
    QImage unmarked;
    const Opening opening = Open([&](FrmInput& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        focused = QApplication::focusWidget()->objectName();
        auto& option = Find<QWidget>(dialog, first);
        // The first picture is taken with the focus and the second after Tab has moved it away.
        // The option stays on throughout, so the pictures differ by how the focus is shown.
        marked = option.grab().toImage();
        QTest::keyClick(&option, Qt::Key_Tab);
        unmarked = option.grab().toImage();
        dialog.close();
    });
    QVERIFY(opening.ran);
    QCOMPARE(focused, first);
    // An empty picture would differ from a real one and so pass the next check without showing a
    // mark.
    QVERIFY(!marked.isNull());
    QVERIFY2(marked != unmarked, "the focused option shows no focus mark");
}

// The dialog is modal over its owner, centred on it, with a fixed client area,
// a close box and no minimise or maximise button, and gone once it has closed.
void FrmInputTest::modalOwnedAndCentred()
{
    QString modal;
    QWidget* parent = nullptr;
    QPoint offCentre;
    QSize size;
    QString title;
    Qt::WindowFlags flags;
    QFont doneFont;
    const Opening opening = Open([&](FrmInput& dialog) {
        modal = QApplication::activeModalWidget()->objectName();
        parent = dialog.parentWidget();
        // Both are top-level windows, so both rectangles are in screen coordinates and their
        // centres can be subtracted.
        offCentre = dialog.geometry().center() - owner_->geometry().center();
        size = dialog.size();
        title = dialog.windowTitle();
        flags = dialog.windowFlags();
        doneFont = Find<QPushButton>(dialog, "cmdDone").font();
        dialog.close();
    });
    QVERIFY(opening.ran);

    QCOMPARE(modal, QStringLiteral("frmInput"));
    QCOMPARE(parent, owner_.get());
    // Qt centres the dialog by the frames it knows; under Wine those are the X
    // window manager's, which Qt can only guess before the dialog is shown.
    if (!UnderWine()) {
        // The limit is on the two distances added together: (1,1) passes with 2, (2,1) fails with
        // 3.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }
    QCOMPARE(size, QSize(325, 169));
    QCOMPARE(title, QStringLiteral("Modify Data"));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(doneFont.pointSize(), 12);
    QVERIFY(doneFont.bold());
    // Checked after Open() has returned, when the dialog must be neither a child of the owner nor
    // on the screen, while the owner itself stays visible.
    QVERIFY(owner_->findChildren<FrmInput*>().isEmpty());
    QCOMPARE(VisibleWindowNames(), QStringList{"owner"});
}

} // namespace pixmora

// The moc output is included below because the class with Q_OBJECT is defined in a source file,
// and the generated code needs that definition above it.
PIXMORA_WINDOW_TEST_MAIN(pixmora::FrmInputTest)
#include "frm_input_test.moc"
