#include "app/program_start.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStringList>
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
    void takesEveryToolkitOption_data();
    void takesEveryToolkitOption();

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

// Every option a Qt program takes is the toolkit's to answer, once the
// QApplication exists: the program's first look at the command line, made
// without a display, lets each one through with its value, and complains only
// of a value that is missing.
void ProgramStartTest::takesEveryToolkitOption_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    const QString none;
    // With a value: QGuiApplication's, its X11 platform's and QApplication's.
    QTest::newRow("-platform") << "-platform"
                               << "offscreen";
    QTest::newRow("-platformpluginpath") << "-platformpluginpath"
                                         << "/usr/lib/qt6/plugins";
    QTest::newRow("-platformtheme") << "-platformtheme"
                                    << "xdgdesktopportal";
    QTest::newRow("-plugin") << "-plugin"
                             << "evdevtouch";
    QTest::newRow("-qmljsdebugger") << "-qmljsdebugger"
                                    << "port:3768,block";
    QTest::newRow("-qwindowgeometry") << "-qwindowgeometry"
                                      << "640x480+10+20";
    QTest::newRow("-qwindowicon") << "-qwindowicon"
                                  << "icon.png";
    QTest::newRow("-qwindowtitle") << "-qwindowtitle"
                                   << "Lines";
    QTest::newRow("-session") << "-session"
                              << "1234-5678";
    QTest::newRow("-display") << "-display"
                              << ":1";
    QTest::newRow("-geometry") << "-geometry"
                               << "640x480+10+20";
    QTest::newRow("-style") << "-style"
                            << "fusion";
    QTest::newRow("-stylesheet") << "-stylesheet"
                                 << "look.qss";
    // Without one.
    QTest::newRow("-reverse") << "-reverse" << none;
    QTest::newRow("-widgetcount") << "-widgetcount" << none;
    QTest::newRow("-nograb") << "-nograb" << none;
    QTest::newRow("-dograb") << "-dograb" << none;
    QTest::newRow("-sync") << "-sync" << none;
}

void ProgramStartTest::takesEveryToolkitOption()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    const QString program = QStringLiteral("pixmora");
    QStringList given{program, option};
    if (!value.isNull()) {
        given << value;
    }

    QVERIFY2(!AnswersWithTextOnly(given), qPrintable(given.join(u' ')));
    if (!value.isNull()) {
        QVERIFY2(AnswersWithTextOnly({program, option}), "a missing value is a usage error");
    }
}

} // namespace pixmora

QTEST_MAIN(pixmora::ProgramStartTest)
#include "program_start_test.moc"
