#include "engine/drawing_state.h"
#include "tests/support/find_control.h"
#include "tests/ui/recording_settings_view.h"
#include "ui/frm_input.h"
#include "ui/program_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>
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

} // namespace

// The line data dialog's frames draw their caption on their top line, so that
// every option lies wholly inside the lines of its frame at its layout place.
class DialogFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void init() { SetDefaults(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void optionsLieInsideTheirFrameLines_data();
    void optionsLieInsideTheirFrameLines();
};

void DialogFramesTest::optionsLieInsideTheirFrameLines_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("frameAlgorithm")
        << QStringLiteral("frameAlgorithm") << QStringList{"optAlgo0", "optAlgo1", "optAlgo2"};
    QTest::newRow("Frame1") << QStringLiteral("Frame1")
                            << QStringList{"optPrimitive0", "optPrimitive1"};
}

void DialogFramesTest::optionsLieInsideTheirFrameLines()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, options);
    RecordingSettingsView view;
    FrmInput dialog(view, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = dialog.grab().toImage();
    const QColor background = dialog.palette().color(QPalette::Window);

    auto& box = Find<QGroupBox>(dialog, frame);
    const QRect outer = box.geometry();
    // Each line is looked for from the frame's edge inwards, across the
    // frame's right part and its lower rows, away from the caption.
    const QPoint top = QPoint(outer.right() - 4, outer.top());
    const QPoint middle = QPoint(outer.left(), outer.bottom() - 4);
    const auto topLine = FirstInk(shown, top, {0, 1}, outer.height(), background);
    const auto bottomLine =
        FirstInk(shown, QPoint(top.x(), outer.bottom()), {0, -1}, outer.height(), background);
    const auto leftLine = FirstInk(shown, middle, {1, 0}, outer.width(), background);
    const auto rightLine =
        FirstInk(shown, QPoint(outer.right(), middle.y()), {-1, 0}, outer.width(), background);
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
    dialog.close();
}

} // namespace pixmora

QTEST_MAIN(pixmora::DialogFramesTest)
#include "dialog_frames_test.moc"
