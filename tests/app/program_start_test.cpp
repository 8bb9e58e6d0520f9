#include "app/program_start.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

namespace pixmora {
namespace {

constexpr int kIconSize = 32;

bool Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The icon theme as a desktop gives it to the program: hicolor, in a data
// folder of its own, with its scalable folder described and, when the program
// is installed, the program's icon there: here a plain square of one colour,
// which cannot be taken for the program's own copy.
bool UseIconTheme(const QString& dataFolder, bool withProgramIcon)
{
    const QDir data(dataFolder);
    const bool installed =
        data.mkpath(QStringLiteral(PIXMORA_ICON_DIR)) &&
        Write(data.filePath(QStringLiteral("icons/hicolor/index.theme")),
              "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
              "[scalable/apps]\nSize=128\nMinSize=1\nMaxSize=512\nType=Scalable\n") &&
        (!withProgramIcon ||
         Write(data.filePath(QStringLiteral(PIXMORA_ICON_DIR "/" PIXMORA_APP_ID ".svg")),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\">"
               "<rect width=\"128\" height=\"128\" fill=\"#0000ff\"/></svg>"));
    // The offscreen platform names no theme of its own.
    QIcon::setThemeSearchPaths({data.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    return installed;
}

QImage Rendered(const QIcon& icon)
{
    return icon.pixmap(kIconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowShowsTheProgramsOwnIconWhenTheThemeHasNone();
    void installedThemeIconComesFirst();

private:
    QTemporaryDir data_;
};

void ProgramStartTest::cleanup()
{
    QIcon::setThemeName({});
    QIcon::setThemeSearchPaths({});
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Run from the build tree, the icon theme knows nothing of the program.
void ProgramStartTest::windowShowsTheProgramsOwnIconWhenTheThemeHasNone()
{
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("build-tree")), false));
    const auto window = BuildMainWindow();

    const QImage shown = Rendered(window->windowIcon());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, Rendered(QIcon(QStringLiteral(PIXMORA_SOURCE_ICON))));
}

void ProgramStartTest::installedThemeIconComesFirst()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no icon theme");
#endif
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("installed")), true));
    const auto window = BuildMainWindow();

    const QImage shown = Rendered(window->windowIcon());
    QCOMPARE(shown.size(), QSize(kIconSize, kIconSize));
    QCOMPARE(shown.pixelColor(kIconSize / 2, kIconSize / 2), QColor(Qt::blue));
}

} // namespace pixmora

QTEST_MAIN(pixmora::ProgramStartTest)
#include "program_start_test.moc"
