#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/frm_input.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>
#include <vector>

namespace pixmora {
namespace {

const std::array<QString, 4> kBoxes{"txtX0", "txtY0", "txtX1", "txtY1"};
constexpr qsizetype kPasteLength = 10'000'000;

// What one session shows: the dialog's boxes after the paste and the keys typed
// after it, the point labels after "Done", then what Draw says and draws.
struct Session
{
    QStringList boxTexts;
    QString lblStart;
    QString lblEnd;
    NumberOrText x0;
    QStringList messages;
    std::vector<Color> pixels;
};

// Pastes text over the text of each point box and types keys after it, then
// presses "Done" and Draw, in a main window of its own.
Session PasteAndDraw(const QString& text, const QString& typedAfter)
{
    FrmLineDraw window(std::make_unique<ScriptedColorChooser>());
    window.show();
    Session session;
    const int openings =
        AnswerModal([&] { QTest::mouseClick(&Find<QWidget>(window, "lblStart"), Qt::LeftButton); },
                    [&](QWidget& dialog) {
                        for (const QString& name : kBoxes) {
                            auto& box = Find<QLineEdit>(dialog, name);
                            Retype(box, text, Entry::Pasted);
                            QTest::keyClicks(&box, typedAfter);
                            session.boxTexts << box.text();
                        }
                        QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
                    });
    if (openings != 1) {
        qFatal("the dialog opened %d times", openings);
    }
    session.lblStart = Find<QLabel>(window, "lblStart").text();
    session.lblEnd = Find<QLabel>(window, "lblEnd").text();
    session.x0 = modGlobals::drawingState.X0;
    AnswerModal([&] { QTest::mouseClick(&Find<QWidget>(window, "cmdDrawLine"), Qt::LeftButton); },
                [&](QWidget& modal) {
                    auto& box = dynamic_cast<QMessageBox&>(modal);
                    session.messages << box.text();
                    box.button(QMessageBox::Ok)->click();
                });
    session.pixels = Find<PicArea>(window, "picArea").Raster().Pixels();
    QGuiApplication::clipboard()->clear();
    return session;
}

} // namespace

// A paste far beyond what a point box holds is cut at the box's limit, as a
// line edit cuts it, and the cut text then goes through "Done" and Draw like
// any text of its own value.
class PasteLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void longPasteIsCutAtTheLimit_data();
    void longPasteIsCutAtTheLimit();
};

void PasteLimitTest::longPasteIsCutAtTheLimit_data()
{
    QTest::addColumn<QChar>("character");
    // A short text that reads as the same value as the cut paste.
    QTest::addColumn<QString>("sameValue");
    QTest::newRow("zeros: a number, 0") << QChar(u'0') << QStringLiteral("0");
    QTest::newRow("nines: beyond a double") << QChar(u'9') << QStringLiteral("1e999");
    QTest::newRow("blanks: no number") << QChar(u' ') << QStringLiteral(" ");
}

void PasteLimitTest::longPasteIsCutAtTheLimit()
{
    QFETCH(QChar, character);
    QFETCH(QString, sameValue);
    const QString kept(FrmInput::kPointTextLimit, character);

    // A key typed into a full box changes nothing.
    const Session pasted = PasteAndDraw(QString(kPasteLength, character), QStringLiteral("5"));
    QCOMPARE(pasted.boxTexts, QStringList(4, kept));
    const QString point = QLatin1Char('(') + kept + QLatin1Char(',') + kept + QLatin1Char(')');
    QCOMPARE(pasted.lblStart, point);
    QCOMPARE(pasted.lblEnd, point);
    QCOMPARE(pasted.x0, NumberOrText(kept.toStdString()));

    const Session shortText = PasteAndDraw(sameValue, QString());
    QCOMPARE(pasted.messages, shortText.messages);
    QVERIFY(pasted.pixels == shortText.pixels);
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::PasteLimitTest)
#include "paste_limit_test.moc"
