/*
 * Runs one text per data row through the whole path a user takes: the point dialog's four boxes,
 * the shared drawing state, the main window's two labels, and the Draw button. The row supplies
 * the text, the way it is entered and the prompts Draw should give. Each row gets a window of its
 * own, built before it and deleted after it, so no label or box text carries over.
 */
#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/engine/expected_prompts.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/frm_input.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"
#include "ui/services/color_chooser.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

namespace pixmora {
namespace {

const std::array<QString, 4> kBoxes{"txtX0", "txtY0", "txtX1", "txtY1"};

// Builds the label text the test expects, with nothing trimmed, escaped or reformatted: "1e999"
// twice gives "(1e999,1e999)".
QString Point(const QString& x, const QString& y)
{
    return QLatin1Char('(') + x + QLatin1Char(',') + y + QLatin1Char(')');
}

} // namespace

class TypedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void init();
    void cleanup();

    void anyTextIsKeptAndShownAsText_data();
    void anyTextIsKeptAndShownAsText();

private:
    std::unique_ptr<FrmLineDraw> window_;
};

void TypedTextTest::init()
{
    window_ = std::make_unique<FrmLineDraw>(std::make_unique<ScriptedColorChooser>());
    window_->show();
}

void TypedTextTest::cleanup()
{
    HideAndDelete(window_);
    // Checked only after the deletion, so a dialog or message box left open by the row fails it
    // here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TypedTextTest::anyTextIsKeptAndShownAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    // What Draw shows: the prompt for the first point that is no number, if any.
    QTest::addColumn<QStringList>("messages");

    // All four boxes get the same text, so a text that is no number already fails at X0, and one
    // prompt is expected rather than four.
    const QStringList x0Fails{QString::fromStdString(kX0NotANumber)};
    // A null QString compares equal to the empty text a cleared box returns.
    QTest::newRow("empty") << QString() << false << x0Fails;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false << x0Fails;
    QTest::newRow("lone minus") << QStringLiteral("-") << false << x0Fails;
    QTest::newRow("lone plus") << QStringLiteral("+") << false << x0Fails;
    QTest::newRow("letters") << QStringLiteral("abc") << false << x0Fails;
    QTest::newRow("beyond a double") << QStringLiteral("1e999") << false << x0Fails;
    const int longest = FrmInput::kPointTextLimit;
    QTest::newRow("as many nines as a box holds")
        << QString(longest, QLatin1Char('9')) << true << x0Fails;
    // The zeros and the two digits of 42 together fill the box exactly, so losing even the last
    // character would change the number.
    QTest::newRow("as many digits as a box holds, reading as 42")
        << QString(longest - 2, QLatin1Char('0')) + QStringLiteral("42") << true << QStringList{};
    QTest::newRow("control characters") << QStringLiteral("1\x01\x07\t\x1b\x7f") << true << x0Fails;
    QTest::newRow("right-to-left")
        << QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD 12") << true << x0Fails;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral(u"\u0661\u0662") << true << x0Fails;
    QTest::newRow("direction override") << QStringLiteral(u"1\u202E23") << true << x0Fails;
    QTest::newRow("combining marks") << QStringLiteral(u"4\u0301\u0308") << true << x0Fails;
    QTest::newRow("outside the basic plane") << QStringLiteral(u"\U0001F600") << true << x0Fails;
    QTest::newRow("bold markup") << QStringLiteral("<b>x</b>") << false << x0Fails;
    QTest::newRow("image markup") << QStringLiteral("<img src=\"file:///nowhere.png\">") << false
                                  << x0Fails;
    // Read as markup, this would show as "<1&"; the label must keep the entity codes.
    QTest::newRow("entity") << QStringLiteral("&lt;1&amp;") << false << x0Fails;
}

// Whatever goes into the four boxes stays there as entered, "Done" shows it
// unchanged (never read as markup) in the point labels, and Draw then either
// draws or names the point that is no number, and goes on.
void TypedTextTest::anyTextIsKeptAndShownAsText()
{
    QFETCH(QString, text);
    QFETCH(bool, paste);
    // Filled inside the dialog's handler and compared after it: a failing QCOMPARE in a lambda
    // would leave only the lambda, not the test.
    QStringList boxTexts;
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(*window_, "lblStart"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            for (const QString& name : kBoxes) {
                Retype(Find<QLineEdit>(dialog, name), text, paste ? Entry::Pasted : Entry::Typed);
            }
            // A second pass, so that a box altered by typing into a later one is noticed.
            for (const QString& name : kBoxes) {
                boxTexts << Find<QLineEdit>(dialog, name).text();
            }
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdDone"), Qt::LeftButton);
        });
    QCOMPARE(openings, 1);
    QCOMPARE(boxTexts, QStringList(4, text));
    QCOMPARE(modGlobals::drawingState.X0, NumberOrText(text.toStdString()));

    const auto& lblStart = Find<QLabel>(*window_, "lblStart");
    const auto& lblEnd = Find<QLabel>(*window_, "lblEnd");
    QCOMPARE(lblStart.text(), Point(text, text));
    QCOMPARE(lblEnd.text(), Point(text, text));
    QCOMPARE(lblStart.textFormat(), Qt::PlainText);
    QCOMPARE(lblEnd.textFormat(), Qt::PlainText);

    QStringList messages;
    // The number of openings is not checked here, since the row reading as 42 expects no box at
    // all; the collected messages tell the cases apart.
    AnswerModal([&] { QTest::mouseClick(&Find<QWidget>(*window_, "cmdDrawLine"), Qt::LeftButton); },
                [&](QWidget& modal) {
                    // A modal window of another kind makes this reference cast throw.
                    auto& box = dynamic_cast<QMessageBox&>(modal);
                    messages << box.text();
                    box.button(QMessageBox::Ok)->click();
                });
    QTEST(messages, "messages");
    // Draw must leave the label as entered, even after refusing its text.
    QCOMPARE(lblStart.text(), Point(text, text));
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::TypedTextTest)
#include "typed_text_test.moc"
