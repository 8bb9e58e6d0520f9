#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/find_control.h"
#include "tests/support/modal_answer.h"
#include "tests/support/retype.h"
#include "tests/support/scripted_color_chooser.h"
#include "ui/color_chooser.h"
#include "ui/frm_input.h"
#include "ui/frm_line_draw.h"
#include "ui/line_shape.h"
#include "ui/program_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QtTest>
#include <memory>
#include <vector>

namespace pixmora {
namespace {

// The five settings labels of the window and its thickness preview, as shown.
QStringList Settings(FrmLineDraw& window)
{
    QStringList shown;
    for (const char* name : {"lblStart", "lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim"}) {
        shown << Find<QLabel>(window, QLatin1String(name)).text();
    }
    shown << QString::number(Find<LineShape>(window, QStringLiteral("lineThick")).BorderWidth());
    return shown;
}

} // namespace

class DialogOnWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void editsShowOnTheWindowAtOnce();
};

// Behind the open dialog the method, primitive and thickness labels and the
// preview follow each edit at once, the point labels wait for "Done", and
// nothing is drawn when the dialog closes.
void DialogOnWindowTest::editsShowOnTheWindowAtOnce()
{
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    // Hidden before it is deleted, as the program ends it (HideAndDelete).
    const auto hideAtEnd = qScopeGuard([&] { window.hide(); });
    const std::vector<Color> area = Find<PicArea>(window, "picArea").Raster().Pixels();

    QStringList whileOpen;
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(window, "lblWidth"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            QTest::mouseClick(&Find<QRadioButton>(dialog, "optAlgo1"), Qt::LeftButton);
            QTest::mouseClick(&Find<QRadioButton>(dialog, "optPrimitive1"), Qt::LeftButton);
            QTest::keyClick(&Find<QSlider>(dialog, "sliderWidth"), Qt::Key_End);
            Retype(Find<QLineEdit>(dialog, "txtX1"), QStringLiteral("250"));
            whileOpen = Settings(window);
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
        });
    QCOMPARE(openings, 1);

    QCOMPARE(whileOpen,
             (QStringList{"(0,0)", "(100,100)", "15", "DDA Algorithm", "Rectangular Pen", "15"}));
    QCOMPARE(Settings(window),
             (QStringList{"(0,0)", "(250,100)", "15", "DDA Algorithm", "Rectangular Pen", "15"}));
    QCOMPARE(Find<PicArea>(window, "picArea").Raster().Pixels(), area);
    QVERIFY(window.findChildren<FrmInput*>().isEmpty());
}

} // namespace pixmora

QTEST_MAIN(pixmora::DialogOnWindowTest)
#include "dialog_on_window_test.moc"
