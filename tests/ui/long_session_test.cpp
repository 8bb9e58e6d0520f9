#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/visible_windows.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/frm_input.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"
#include "ui/services/color_chooser.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>

namespace pixmora {
namespace {

constexpr int kOpenings = 1000;
constexpr int kLines = 10000;
// Every so many lines one is steeper than the methods are written for, and
// its slope warning is answered.
constexpr int kSteepEvery = 100;

QWidgetList Sorted(QWidgetList widgets)
{
    std::sort(widgets.begin(), widgets.end());
    return widgets;
}

// One edit a user might make in the dialog before closing it.
void EditSomething(FrmInput& dialog, int opening)
{
    switch (opening % 4) {
    case 0:
        Retype(Find<QLineEdit>(dialog, QStringLiteral("txtX0")), QString::number(opening % 400));
        break;
    case 1:
        QTest::keyClick(&Find<QSlider>(dialog, QStringLiteral("sliderWidth")),
                        opening % 8 == 1 ? Qt::Key_PageUp : Qt::Key_Left);
        break;
    case 2:
        QTest::mouseClick(&Find<QRadioButton>(dialog, QStringLiteral("optAlgo%1").arg(opening % 3)),
                          Qt::LeftButton);
        break;
    default:
        QTest::mouseClick(
            &Find<QRadioButton>(dialog, QStringLiteral("optPrimitive%1").arg(opening % 2)),
            Qt::LeftButton);
        break;
    }
}

// The settings of one generated line, every point inside the visible area.
struct GeneratedLine
{
    int x0;
    int y0;
    int x1;
    int y1;
    int width;
    int method;
    int primitive;
};

class LineGenerator
{
public:
    // A line of slope 0..1, or a steeper one that draws a warning.
    GeneratedLine Next(bool steep)
    {
        if (steep) {
            const int x0 = Pick(0, 298);
            const int y0 = Pick(0, 148);
            const int columns = Pick(1, 100);
            return Finish(x0, y0, columns, Pick(columns + 1, 299 - y0));
        }
        const int x0 = Pick(0, 398);
        const int y0 = Pick(0, 298);
        const int columns = Pick(1, 399 - x0);
        return Finish(x0, y0, columns, Pick(0, std::min(columns, 299 - y0)));
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    GeneratedLine Finish(int x0, int y0, int columns, int rise)
    {
        return {x0, y0, x0 + columns, y0 + rise, Pick(1, 15), Pick(0, 2), Pick(0, 1)};
    }

    std::mt19937 random_{20261222};
};

void Store(const GeneratedLine& line)
{
    static constexpr std::array<const char*, 3> kMethods{"A1", "A2", "A3"};
    static constexpr std::array<const char*, 2> kPrimitives{"P1", "P2"};
    DrawingState& state = modGlobals::drawingState;
    // As the dialog stores them: the point boxes as text, the rest as numbers.
    state.X0 = std::to_string(line.x0);
    state.Y0 = std::to_string(line.y0);
    state.X1 = std::to_string(line.x1);
    state.Y1 = static_cast<std::int16_t>(line.y1);
    state.LineWidth = static_cast<std::int16_t>(line.width);
    state.AlgoCode = kMethods.at(static_cast<std::size_t>(line.method));
    state.PrimCode = kPrimitives.at(static_cast<std::size_t>(line.primitive));
}

} // namespace

class LongSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void manyOpeningsAndLinesLeaveNothingBehind();

private:
    void OpenAndClose(FrmLineDraw& window, int opening);
    void DrawGenerated(FrmLineDraw& window, LineGenerator& generator, int line);
};

// Opens the dialog from one of the five settings labels or Data > Modify,
// makes an edit and closes it: by "Done" on even openings, by the close box on
// odd ones.
void LongSessionTest::OpenAndClose(FrmLineDraw& window, int opening)
{
    static const std::array<QString, 5> kLabels{"lblStart", "lblEnd", "lblWidth", "lblAlgorithm",
                                                "lblThickPrim"};
    const bool done = opening % 2 == 0;
    const auto user = [&] {
        const auto opener = static_cast<std::size_t>(opening % 6);
        if (opener == kLabels.size()) {
            Find<QAction>(window, QStringLiteral("mnuModify")).trigger();
        } else {
            QTest::mouseClick(&Find<QWidget>(window, kLabels.at(opener)), Qt::LeftButton);
        }
    };
    const int answered = AnswerModal(user, [&](QWidget& modal) {
        auto* dialog = qobject_cast<FrmInput*>(&modal);
        if (dialog == nullptr) {
            qFatal("opening %d showed %s", opening, qPrintable(modal.objectName()));
        }
        EditSomething(*dialog, opening);
        if (done) {
            QTest::mouseClick(&Find<QPushButton>(*dialog, QStringLiteral("cmdDone")),
                              Qt::LeftButton);
        } else {
            dialog->close();
        }
    });
    QCOMPARE(answered, 1);
}

// Draws one generated line by the Draw button or Draw > Line; a steep line's
// slope warning is answered with OK.
void LongSessionTest::DrawGenerated(FrmLineDraw& window, LineGenerator& generator, int line)
{
    const bool steep = line % kSteepEvery == kSteepEvery - 1;
    Store(generator.Next(steep));
    const auto user = [&] {
        if (line % 2 == 0) {
            QTest::mouseClick(&Find<QWidget>(window, QStringLiteral("cmdDrawLine")),
                              Qt::LeftButton);
        } else {
            Find<QAction>(window, QStringLiteral("mnuLine")).trigger();
        }
    };
    const int answered = AnswerModal(user, [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            qFatal("line %d showed %s", line, qPrintable(modal.objectName()));
        }
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(answered, steep ? 1 : 0);
}

// A long session through the main window leaves no window behind and the
// window with the children it started with; the sanitized run adds that no
// memory leaks.
void LongSessionTest::manyOpeningsAndLinesLeaveNothingBehind()
{
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window's menus are top-level widgets of their own from the start.
    const QWidgetList windows = Sorted(QApplication::topLevelWidgets());
    const auto children = window.findChildren<QObject*>().size();

    for (int opening = 0; opening < kOpenings; ++opening) {
        OpenAndClose(window, opening);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    LineGenerator generator;
    for (int line = 0; line < kLines; ++line) {
        DrawGenerated(window, generator, line);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    const DrawingState& state = modGlobals::drawingState;
    const RasterSurface& raster = Find<PicArea>(window, QStringLiteral("picArea")).Raster();
    const auto lastX1 = state.X1.ToNumber();
    if (!lastX1) {
        QFAIL("the last line's X1 does not read as a number");
    }
    QCOMPARE(raster.Pixel(static_cast<int>(*lastX1), RasterSurface::kHeight - state.Y1),
             raster.ForeColor());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Sorted(QApplication::topLevelWidgets()), windows);
    QCOMPARE(VisibleWindows(), QWidgetList{&window});
    QCOMPARE(window.findChildren<QObject*>().size(), children);
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::LongSessionTest)
#include "long_session_test.moc"
