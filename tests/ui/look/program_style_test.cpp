#include "tests/support/drivers/window_test_main.h"
#include "ui/look/icon_read_when_drawn.h"
#include "ui/look/program_style.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

namespace pixmora {

constexpr int kArrowSize = 16;

class ProgramStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void iconIsReadOnceWhenFirstDrawn();
    void extensionArrowsAreFusions_data();
    void extensionArrowsAreFusions();
    void arrowOutlivingItsStyleDrawsNothing();
};

// Handed to a button, which asks it whether it is empty and how large it
// is, the icon reads nothing; the first drawing reads it, once for all its
// copies.
void ProgramStyleTest::iconIsReadOnceWhenFirstDrawn()
{
    int reads = 0;
    const QIcon icon = IconReadWhenDrawn([&reads] {
        ++reads;
        QPixmap picture(kArrowSize, kArrowSize);
        picture.fill(Qt::blue);
        return QIcon(picture);
    });
    QToolButton button;
    button.setIcon(icon);
    QVERIFY(!button.icon().isNull());
    QVERIFY(!button.sizeHint().isEmpty());
    QCOMPARE(reads, 0);
    const QImage drawn = button.icon().pixmap(kArrowSize).toImage();
    QCOMPARE(reads, 1);
    QCOMPARE(drawn.pixelColor(kArrowSize / 2, kArrowSize / 2), QColor(Qt::blue));
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{kArrowSize, kArrowSize}}));
    QCOMPARE(reads, 1);
}

void ProgramStyleTest::extensionArrowsAreFusions_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const auto& [name, arrow] :
         {std::pair{"horizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
          std::pair{"vertical", QStyle::SP_ToolBarVerticalExtensionButton}}) {
        QTest::addRow("%s, left to right", name) << int(arrow) << Qt::LeftToRight;
        QTest::addRow("%s, right to left", name) << int(arrow) << Qt::RightToLeft;
    }
}

// Read when first drawn, each arrow is the one Fusion draws, pointing the way
// the control's text runs.
void ProgramStyleTest::extensionArrowsAreFusions()
{
    QFETCH(int, arrow);
    QFETCH(Qt::LayoutDirection, direction);
    const auto kind = static_cast<QStyle::StandardPixmap>(arrow);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const ProgramStyle style;
    QIcon shown;
    QImage expected;
    {
        QStyleOption option;
        option.direction = direction;
        expected = fusion->standardIcon(kind, &option).pixmap(kArrowSize).toImage();
        shown = style.standardIcon(kind, &option);
    }
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.pixmap(kArrowSize).toImage(), expected);
}

// An arrow kept after its style has gone draws nothing.
void ProgramStyleTest::arrowOutlivingItsStyleDrawsNothing()
{
    QIcon kept;
    {
        const ProgramStyle style;
        kept = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    QVERIFY(kept.pixmap(kArrowSize).isNull());
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::ProgramStyleTest)
#include "program_style_test.moc"
