#include "surface/qt/color_conversion.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/window_test_main.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/settings_label.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

namespace pixmora {
namespace {

// A colour swatch or a settings label, alone in a window of its own.
std::unique_ptr<QWidget> PressableControl(const QString& kind, QWidget*& control)
{
    auto window = std::make_unique<QWidget>();
    if (kind == QLatin1String("swatch")) {
        control = new ColorSwatch(kBlack, window.get());
    } else {
        control = new SettingsLabel(QStringLiteral("(0,0)"), window.get());
    }
    control->setGeometry(10, 10, 57, 17);
    window->resize(100, 50);
    return window;
}

// The colour the window shows at the centre of `control`, as last painted: the
// window's own frame, not a fresh rendering as grab() would make.
QColor ShownAtCentre(const QWidget& window, const QWidget& control)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return shown.pixelColor(control.geometry().center());
}

} // namespace

// The two controls that are clicked but are no buttons click only as a
// button does: on the release of the left button inside them.
class PressableControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void clickOnlyOnALeftReleaseInside_data();
    void clickOnlyOnALeftReleaseInside();
    void swatchClicksOnSpaceAndEitherEnter_data();
    void swatchClicksOnSpaceAndEitherEnter();
    void swatchRepaintsInEachNewColour();
};

void PressableControlsTest::clickOnlyOnALeftReleaseInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    const QPoint inside(20, 8);
    const QPoint outside(70, 8);
    for (const char* kind : {"swatch", "label"}) {
        const QString name = QString::fromLatin1(kind);
        QTest::addRow("%s, left inside", kind) << name << Qt::LeftButton << inside << 1;
        QTest::addRow("%s, left released outside", kind) << name << Qt::LeftButton << outside << 0;
        QTest::addRow("%s, right inside", kind) << name << Qt::RightButton << inside << 0;
        QTest::addRow("%s, middle inside", kind) << name << Qt::MiddleButton << inside << 0;
    }
}

void PressableControlsTest::clickOnlyOnALeftReleaseInside()
{
    QFETCH(QString, kind);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QWidget* control = nullptr;
    const auto window = PressableControl(kind, control);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy clicked(control, SIGNAL(clicked()));

    QTest::mousePress(control, button, Qt::NoModifier, QPoint(20, 8));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(control, button, Qt::NoModifier, releaseAt);
    QTEST(static_cast<int>(clicked.count()), "clicks");
}

// The swatch takes the keys a button takes, Enter from the main keyboard and
// from the keypad alike; with Ctrl or Shift held, or any other key, it does not
// click. A settings label takes no focus, and so no key.
void PressableControlsTest::swatchClicksOnSpaceAndEitherEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 1;
    QTest::newRow("Enter without the keypad") << int(Qt::Key_Enter) << none << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << none << 0;
}

void PressableControlsTest::swatchClicksOnSpaceAndEitherEnter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget* control = nullptr;
    const auto window = PressableControl(QStringLiteral("swatch"), control);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    control->setFocus();
    QSignalSpy clicked(control, SIGNAL(clicked()));

    QTest::keyPress(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(static_cast<int>(clicked.count()), "clicks");
    QTest::keyRelease(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(static_cast<int>(clicked.count()), "clicks");
}

// A swatch shows the colour it is given: each new one repaints the whole
// swatch, unasked, and what is painted is that colour.
void PressableControlsTest::swatchRepaintsInEachNewColour()
{
    QWidget* control = nullptr;
    const auto window = PressableControl(QStringLiteral("swatch"), control);
    auto* swatch = static_cast<ColorSwatch*>(control);
    PaintCounter counter;
    swatch->installEventFilter(&counter);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(QTest::qWaitFor([&] { return counter.wholeCount > 0; }));
    QCOMPARE(ShownAtCentre(*window, *swatch), ToQColor(kBlack));

    for (const Color color : {RGB(0xFF, 0x00, 0x00), RGB(0x00, 0x80, 0xFF), kWhite}) {
        counter.wholeCount = 0;
        swatch->SetBackColor(color);
        QCOMPARE(swatch->BackColor(), color);
        QVERIFY(QTest::qWaitFor([&] { return counter.wholeCount > 0; }));
        QCOMPARE(ShownAtCentre(*window, *swatch), ToQColor(color));
    }
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::PressableControlsTest)
#include "pressable_controls_test.moc"
