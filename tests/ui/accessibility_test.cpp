#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/drivers/window_test_main.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/controls/color_swatch.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>
#include <functional>
#include <memory>

namespace pixmora {
namespace {

QAccessibleInterface& Accessible(QWidget& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (accessible == nullptr) {
        qFatal("%s has no accessible interface", qPrintable(control.objectName()));
    }
    return *accessible;
}

QString NameOf(QWidget& control)
{
    return Accessible(control).text(QAccessible::Name);
}

// What a screen reader says of a control beside its name and role: the
// captions of the labels it is labelled by, and its description.
QStringList Announcement(QWidget& control)
{
    QStringList said;
    for (const auto& relation : Accessible(control).relations(QAccessible::Label)) {
        said << relation.first->text(QAccessible::Name).trimmed();
    }
    said << Accessible(control).text(QAccessible::Description).trimmed();
    said.removeAll(QString());
    return said;
}

// A swatch's value and description, each of which should be its colour: the
// description is what Qt's AT-SPI bridge passes on.
QStringList ColourTexts(QWidget& swatch)
{
    return {Accessible(swatch).text(QAccessible::Value),
            Accessible(swatch).text(QAccessible::Description)};
}

// Presses the control as a screen reader does, and waits until what the click
// it queues does, `clicked`, holds; says whether it came.
bool Press(QWidget& control, const std::function<bool()>& clicked)
{
    QAccessibleActionInterface* actions = Accessible(control).actionInterface();
    if (actions == nullptr) {
        qFatal("%s has no actions", qPrintable(control.objectName()));
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor(clicked);
}

// The controls a user reads or works: everything but the lines, the panels
// they are drawn on and the menu bar, whose menus carry their own names.
bool IsControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLabel*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QSlider*>(&widget) != nullptr ||
           qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           qobject_cast<const ColorSwatch*>(&widget) != nullptr ||
           qobject_cast<const PicArea*>(&widget) != nullptr;
}

} // namespace

// What a screen reader finds in the two windows: a name for every control,
// the settings labels announced with what they hold, the colours of the
// swatches, the drawing area a described picture, the settings labels and
// swatches pressable like buttons, and the slider's value.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramStyle(); }
    void init();
    void cleanup();

    void everyControlHasAName();
    void namesAreCaptionsOrTheLabelsBeside_data();
    void namesAreCaptionsOrTheLabelsBeside();
    void settingsLabelsAreAnnouncedWithWhatTheyHold_data();
    void settingsLabelsAreAnnouncedWithWhatTheyHold();
    void clickableControlsAreDescribedAsBeforeTheirTooltips_data();
    void clickableControlsAreDescribedAsBeforeTheirTooltips();
    void drawingAreasFocusMarkIsNoControl();
    void drawingAreaIsADescribedPicture();
    void swatchesTellTheirColourAndPressLikeAClick();
    void settingsLabelsPressLikeAClick_data();
    void settingsLabelsPressLikeAClick();
    void sliderTellsItsValue();

private:
    // Opens the dialog from lblStart and runs steps in it before it closes.
    void InDialog(const std::function<void(QWidget& dialog)>& steps);

    std::unique_ptr<FrmLineDraw> window_;
    ScriptedColorChooser* chooser_ = nullptr;
};

void AccessibilityTest::init()
{
    auto chooser = std::make_unique<ScriptedColorChooser>();
    chooser_ = chooser.get();
    window_ = std::make_unique<FrmLineDraw>(std::move(chooser));
    window_->show();
}

void AccessibilityTest::cleanup()
{
    HideAndDelete(window_);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void AccessibilityTest::InDialog(const std::function<void(QWidget& dialog)>& steps)
{
    const int openings = AnswerModal(
        [&] { QTest::mouseClick(&Find<QWidget>(*window_, "lblStart"), Qt::LeftButton); },
        [&](QWidget& dialog) {
            steps(dialog);
            dialog.close();
        });
    QCOMPARE(openings, 1);
}

void AccessibilityTest::everyControlHasAName()
{
    QStringList unnamed;
    const auto check = [&](QWidget& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisible() && IsControl(*widget) && NameOf(*widget).trimmed().isEmpty()) {
                unnamed << widget->objectName();
            }
        }
    };
    check(*window_);
    InDialog(check);
    QCOMPARE(unnamed, QStringList{});
}

void AccessibilityTest::namesAreCaptionsOrTheLabelsBeside_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const auto row = [](bool inDialog, const char* control, const char* name) {
        QTest::newRow(control) << inDialog << QString::fromLatin1(control)
                               << QString::fromLatin1(name);
    };
    row(false, "picArea", "Drawing area");
    row(false, "picBG", "BG Color");
    row(false, "picFG", "FG Color");
    row(false, "lblStart", "(0,0)");
    row(false, "lblAlgorithm", "Bresenham's Algorithm");
    row(false, "cmdDrawLine", "Draw");
    row(true, "txtX0", "X0");
    row(true, "txtY0", "Y0");
    row(true, "txtX1", "X1");
    row(true, "txtY1", "Y1");
    row(true, "sliderWidth", "Width");
    row(true, "optAlgo2", "Bresenhams  Algorithm");
    row(true, "cmdDone", "Done");
}

void AccessibilityTest::namesAreCaptionsOrTheLabelsBeside()
{
    QFETCH(bool, inDialog);
    QFETCH(QString, control);
    QString name;
    if (inDialog) {
        InDialog([&](QWidget& dialog) { name = NameOf(Find<QWidget>(dialog, control)); });
    } else {
        name = NameOf(Find<QWidget>(*window_, control));
    }
    QTEST(name, "name");
}

void AccessibilityTest::settingsLabelsAreAnnouncedWithWhatTheyHold_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("meaning");
    const auto row = [](const char* label, const char* meaning) {
        QTest::newRow(label) << QString::fromLatin1(label) << QString::fromLatin1(meaning);
    };
    row("lblStart", "(X0, Y0)");
    row("lblEnd", "(X1, Y1)");
    row("lblWidth", "Thickness:");
    row("lblAlgorithm", "Algorithm");
    row("lblThickPrim", "Primitive");
}

// Not only "(0,0), button": also what the point is, from the caption beside it.
void AccessibilityTest::settingsLabelsAreAnnouncedWithWhatTheyHold()
{
    QFETCH(QString, label);
    QFETCH(QString, meaning);
    const QStringList said = Announcement(Find<QWidget>(*window_, label));
    QVERIFY2(said.contains(meaning), qPrintable(said.join(QLatin1String(" | "))));
}

void AccessibilityTest::clickableControlsAreDescribedAsBeforeTheirTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* control, const char* name, const char* description) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name)
                               << QString::fromLatin1(description);
    };
    row("lblStart", "(0,0)", "");
    row("lblEnd", "(100,100)", "");
    row("lblWidth", "1", "");
    row("lblAlgorithm", "Bresenham's Algorithm", "Algorithm");
    row("lblThickPrim", "Pixel Replication", "Primitive");
    row("picBG", "BG Color", "red 224, green 224, blue 224");
    row("picFG", "FG Color", "red 0, green 0, blue 0");
}

// Qt describes a control by its tooltip when it has no description of its
// own; the tooltips say what a click does, which the press action says
// already, and a screen reader goes on saying what it said before them.
void AccessibilityTest::clickableControlsAreDescribedAsBeforeTheirTooltips()
{
    QFETCH(QString, control);
    auto& widget = Find<QWidget>(*window_, control);
    QVERIFY(!widget.toolTip().isEmpty());
    QCOMPARE(Accessible(widget).role(), QAccessible::Button);
    QTEST(NameOf(widget), "name");
    QTEST(Accessible(widget).text(QAccessible::Description), "description");
    QCOMPARE(Accessible(widget).text(QAccessible::Help), QString());
}

// The mark around the focused drawing area is not among what a screen reader
// finds in the window.
void AccessibilityTest::drawingAreasFocusMarkIsNoControl()
{
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        QSKIP("only the active window has a focused control, and this one was not made active");
    }
    QWidget& client = *window_->centralWidget();
    Find<QWidget>(client, "picArea").setFocus();
    auto& mark = Find<QWidget>(client, "picAreaFocus");
    QVERIFY(QTest::qWaitFor([&mark] { return mark.isVisible(); }));
    QAccessibleInterface& accessibleClient = Accessible(client);
    for (int i = 0; i < accessibleClient.childCount(); ++i) {
        QVERIFY(accessibleClient.child(i)->object() != &mark);
    }
    QVERIFY(accessibleClient.indexOfChild(&Accessible(Find<QWidget>(client, "picArea"))) >= 0);
}

// A picture, which screen readers read, not a filler, which they pass over.
void AccessibilityTest::drawingAreaIsADescribedPicture()
{
    QAccessibleInterface& area = Accessible(Find<QWidget>(*window_, "picArea"));
    QCOMPARE(area.role(), QAccessible::Graphic);
    const QString description = area.text(QAccessible::Description);
    QVERIFY2(description.contains(QLatin1String("400")) &&
                 description.contains(QLatin1String("300")) &&
                 description.contains(QLatin1String("(0,0)")),
             qPrintable(description));
}

// Each swatch's value and description are its colour, also after a choice; a
// press opens the chooser and applies its answer as a click does.
void AccessibilityTest::swatchesTellTheirColourAndPressLikeAClick()
{
    auto& picBG = Find<QWidget>(*window_, "picBG");
    auto& picFG = Find<QWidget>(*window_, "picFG");
    QCOMPARE(ColourTexts(picBG), QStringList(2, QStringLiteral("red 224, green 224, blue 224")));
    QCOMPARE(ColourTexts(picFG), QStringList(2, QStringLiteral("red 0, green 0, blue 0")));
    QVERIFY(Accessible(picBG).actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    const auto choosersOpened = [this](std::size_t count) {
        return [this, count] { return chooser_->OpenedOn().size() == count; };
    };
    chooser_->Answer(RGB(10, 20, 30));
    QVERIFY2(Press(picBG, choosersOpened(1)), "a press on BG Color opened no chooser");
    chooser_->Answer(RGB(200, 0, 100));
    QVERIFY2(Press(picFG, choosersOpened(2)), "a press on FG Color opened no chooser");
    QCOMPARE(ColourTexts(picBG), QStringList(2, QStringLiteral("red 10, green 20, blue 30")));
    QCOMPARE(ColourTexts(picFG), QStringList(2, QStringLiteral("red 200, green 0, blue 100")));
    QCOMPARE(Find<PicArea>(*window_, "picArea").Raster().Pixel(0, 0), RGB(10, 20, 30));
}

void AccessibilityTest::settingsLabelsPressLikeAClick_data()
{
    QTest::addColumn<QString>("label");
    for (const char* name : {"lblStart", "lblEnd", "lblWidth", "lblAlgorithm", "lblThickPrim"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// A press opens "Modify Data", as a click does; the name follows the caption
// the dialog writes.
void AccessibilityTest::settingsLabelsPressLikeAClick()
{
    QFETCH(QString, label);
    auto& control = Find<QWidget>(*window_, label);
    QCOMPARE(Accessible(control).role(), QAccessible::Button);
    QStringList opened;
    bool pressed = false;
    const int openings =
        AnswerModal([&] { pressed = Press(control, [&] { return !opened.isEmpty(); }); },
                    [&](QWidget& dialog) {
                        opened << dialog.objectName();
                        auto& txtX0 = Find<QLineEdit>(dialog, "txtX0");
                        Retype(txtX0, QStringLiteral("12.5"));
                        QTest::mouseClick(&Find<QWidget>(dialog, "cmdDone"), Qt::LeftButton);
                    });
    QVERIFY2(pressed, "the press opened no dialog");
    QCOMPARE(openings, 1);
    QCOMPARE(opened, QStringList{"frmInput"});
    QCOMPARE(NameOf(Find<QWidget>(*window_, "lblStart")), QStringLiteral("(12.5,0)"));
}

void AccessibilityTest::sliderTellsItsValue()
{
    InDialog([](QWidget& dialog) {
        auto& slider = Find<QSlider>(dialog, "sliderWidth");
        QAccessibleValueInterface* value = Accessible(slider).valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 1);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 15);
        QTest::keyClick(&slider, Qt::Key_End);
        QCOMPARE(value->currentValue().toInt(), 15);
        QCOMPARE(Accessible(slider).text(QAccessible::Value), QStringLiteral("15"));
    });
    QCOMPARE(modGlobals::drawingState.LineWidth, 15);
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::AccessibilityTest)
#include "accessibility_test.moc"
