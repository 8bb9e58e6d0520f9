#include "ui/controls/color_swatch.h"
#include "ui/controls/settings_label.h"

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

} // namespace pixmora

QTEST_MAIN(pixmora::PressableControlsTest)
#include "pressable_controls_test.moc"
