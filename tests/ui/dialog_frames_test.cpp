#include "engine/drawing_state.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/ui/recording_settings_view.h"
#include "ui/frm_input.h"
#include "ui/look/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

namespace pixmora {
namespace {

// The first pixel from start, stepping by step, that is not the background:
// where a frame's line is drawn, if anywhere along the way.
std::optional<QPoint> FirstInk(const QImage& image, QPoint start, QPoint step, int steps,
                               QColor background)
{
    QPoint at = start;
    for (int i = 0; i < steps; ++i, at += step) {
        if (image.pixelColor(at) != background) {
            return at;
        }
    }
    return std::nullopt;
}

// Where a run of the colour that starts at start ends, stepping by step
// along its row: the first column beyond it.
int LineEnd(const QImage& image, QPoint start, int step, QColor color)
{
    int x = start.x();
    while (x >= 0 && x < image.width() && image.pixelColor(x, start.y()) == color) {
        x += step;
    }
    return x;
}

// The bounds of every pixel in the rectangle that is not the background.
QRect InkWithin(const QImage& image, const QRect& area, QColor background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The frames of the dialog and the options inside each.
void AddFrameRows()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("frameAlgorithm")
        << QStringLiteral("frameAlgorithm") << QStringList{"optAlgo0", "optAlgo1", "optAlgo2"};
    QTest::newRow("Frame1") << QStringLiteral("Frame1")
                            << QStringList{"optPrimitive0", "optPrimitive1"};
}

} // namespace

// The line data dialog's frames draw their caption on their top line, so that
// every option lies wholly inside the lines of its frame at its layout place.
class DialogFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void init();
    void cleanup();

    void optionsLieInsideTheirFrameLines_data();
    void optionsLieInsideTheirFrameLines();
    void captionStandsOnTheTopLine_data();
    void captionStandsOnTheTopLine();

private:
    // The dialog on screen, and what it shows, for each test.
    RecordingSettingsView view_;
    std::unique_ptr<FrmInput> dialog_;
    QImage shown_;
    QColor background_;
};

void DialogFramesTest::init()
{
    SetDefaults();
    dialog_ = std::make_unique<FrmInput>(view_, nullptr);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    shown_ = dialog_->grab().toImage();
    background_ = dialog_->palette().color(QPalette::Window);
}

void DialogFramesTest::cleanup()
{
    HideAndDelete(dialog_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void DialogFramesTest::optionsLieInsideTheirFrameLines_data()
{
    AddFrameRows();
}

void DialogFramesTest::optionsLieInsideTheirFrameLines()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, options);
    auto& box = Find<QGroupBox>(*dialog_, frame);
    const QRect outer = box.geometry();
    // Each line is looked for from the frame's edge inwards, across the
    // frame's right part and its lower rows, away from the caption.
    const QPoint top = QPoint(outer.right() - 4, outer.top());
    const QPoint middle = QPoint(outer.left(), outer.bottom() - 4);
    const auto topLine = FirstInk(shown_, top, {0, 1}, outer.height(), background_);
    const auto bottomLine =
        FirstInk(shown_, QPoint(top.x(), outer.bottom()), {0, -1}, outer.height(), background_);
    const auto leftLine = FirstInk(shown_, middle, {1, 0}, outer.width(), background_);
    const auto rightLine =
        FirstInk(shown_, QPoint(outer.right(), middle.y()), {-1, 0}, outer.width(), background_);
    if (!topLine || !bottomLine || !leftLine || !rightLine) {
        QFAIL(qPrintable(frame + QStringLiteral(": a frame line was not found")));
    }
    const QRect inside(QPoint(leftLine->x() + 1, topLine->y() + 1),
                       QPoint(rightLine->x() - 1, bottomLine->y() - 1));

    for (const QString& name : options) {
        const auto& option = Find<QRadioButton>(box, name);
        const QRect place = option.geometry().translated(outer.topLeft());
        QVERIFY2(topLine->y() < place.top(),
                 qPrintable(QStringLiteral("%1: the top line at y %2, the option's top at y %3")
                                .arg(name)
                                .arg(topLine->y())
                                .arg(place.top())));
        QVERIFY2(inside.contains(place), qPrintable(name));
    }
}

void DialogFramesTest::captionStandsOnTheTopLine_data()
{
    AddFrameRows();
}

// The top line starts at the frame's left edge, runs through the middle
// height of the caption's text, stops before the text and resumes after it.
void DialogFramesTest::captionStandsOnTheTopLine()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, options);
    auto& box = Find<QGroupBox>(*dialog_, frame);
    const QRect outer = box.geometry();
    const auto topLine = FirstInk(shown_, QPoint(outer.right() - 4, outer.top()), {0, 1},
                                  outer.height(), background_);
    if (!topLine) {
        QFAIL(qPrintable(frame + QStringLiteral(": the top line was not found")));
    }
    const int lineY = topLine->y();
    const QColor line = shown_.pixelColor(*topLine);
    QVERIFY2(shown_.pixelColor(outer.left(), lineY) == line, "the top line misses the left edge");
    // The line's run from the left edge, and its run to where it was found,
    // at the right; between them it is broken.
    const int stop = LineEnd(shown_, QPoint(outer.left(), lineY), 1, line);
    const int resume = LineEnd(shown_, *topLine, -1, line) + 1;
    QVERIFY2(stop < resume, "the top line runs through the caption");

    // The caption is what the frame shows in the gap above its first option.
    int firstOption = outer.bottom();
    for (const QString& name : options) {
        firstOption =
            std::min(firstOption, Find<QRadioButton>(box, name).geometry().top() + outer.top());
    }
    const QRect text = InkWithin(
        shown_, QRect(QPoint(stop, outer.top()), QPoint(resume - 1, firstOption - 1)), background_);
    QVERIFY2(!text.isEmpty(), "no caption where the top line is broken");
    QVERIFY2(stop < text.left() && text.right() < resume - 1,
             qPrintable(QStringLiteral("the line stops at x %1 and resumes at x %2, the text "
                                       "runs from x %3 to x %4")
                            .arg(stop)
                            .arg(resume)
                            .arg(text.left())
                            .arg(text.right())));
    // Through the middle half of the text's height.
    const int quarter = text.height() / 4;
    QVERIFY2(text.top() + quarter <= lineY && lineY <= text.bottom() - quarter,
             qPrintable(QStringLiteral("the line at y %1, the text from y %2 to y %3")
                            .arg(lineY)
                            .arg(text.top())
                            .arg(text.bottom())));
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::DialogFramesTest)
#include "dialog_frames_test.moc"
