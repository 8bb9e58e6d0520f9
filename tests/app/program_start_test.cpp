#include "app/program_start.h"
#include "app/window_icon_after_first_paint.h"
#include "tests/support/drivers/hide_and_delete.h"
#include "tests/support/drivers/paint_counter.h"
#include "tests/support/drivers/window_test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace pixmora {
namespace {

constexpr int kIconSize = 32;

bool Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Names the icons folder of the data folder for icon themes, and hicolor as
// the theme, as a desktop does; the offscreen platform names neither.
void NameIconThemeFolder(const QDir& data)
{
    QIcon::setThemeSearchPaths({data.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("hicolor"));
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
    NameIconThemeFolder(data);
    return installed;
}

// The program's icon installed as pictures alone, one square of `colour` for
// each size, in hicolor's folders of the data folder: no index of the theme,
// no SVG.
bool InstallPictures(const QString& dataFolder, const QList<int>& sizes, Qt::GlobalColor colour)
{
    const QDir data(dataFolder);
    for (const int size : sizes) {
        const QString folder = QStringLiteral(PIXMORA_ICON_SIZE_DIR)
                                   .replace(QLatin1String("{size}"), QString::number(size));
        QImage picture(size, size, QImage::Format_ARGB32);
        picture.fill(colour);
        if (!data.mkpath(folder) ||
            !picture.save(data.filePath(folder + QStringLiteral("/" PIXMORA_APP_ID ".png")))) {
            return false;
        }
    }
    NameIconThemeFolder(data);
    return true;
}

QImage Rendered(const QIcon& icon)
{
    return icon.pixmap(kIconSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the application had its window icon when a window it watches was
// first painted, and once the events that paint left behind were handled: a
// zero timer started at the paint fires after those that the program started
// there (its own watch, installed later, sees the paint first).
class IconAtFirstPaint : public QObject
{
public:
    bool painted = false;
    bool iconThen = false;
    bool handledAfter = false;
    bool iconAfter = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            iconThen = !QApplication::windowIcon().isNull();
            QTimer::singleShot(0, this, [this] {
                handledAfter = true;
                iconAfter = !QApplication::windowIcon().isNull();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The main window as the program starts it, shown, and the application's
// icon once the program has given it.
QIcon IconOfTheStartedWindow(std::unique_ptr<FrmLineDraw>& window)
{
    window = BuildMainWindow();
    GiveWindowIconAfterFirstPaint(*window);
    window->show();
    if (!QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); })) {
        return {};
    }
    return window->windowIcon();
}

} // namespace

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowShowsTheProgramsOwnIconWhenTheThemeHasNone();
    void installedThemeIconComesFirst();
    void installedPicturesAreTheIcon();
    void iconFollowsTheFirstPaint();
    void iconComesForAWindowNeverPainted();
    void takesEveryToolkitOption_data();
    void takesEveryToolkitOption();

private:
    QTemporaryDir data_;
    std::unique_ptr<FrmLineDraw> window_;
};

void ProgramStartTest::init()
{
    QVERIFY(QApplication::windowIcon().isNull());
}

void ProgramStartTest::cleanup()
{
    HideAndDelete(window_);
    QApplication::setWindowIcon(QIcon());
    QIcon::setThemeName({});
    QIcon::setThemeSearchPaths({});
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Run from the build tree, the icon theme knows nothing of the program.
void ProgramStartTest::windowShowsTheProgramsOwnIconWhenTheThemeHasNone()
{
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("build-tree")), false));

    const QImage shown = Rendered(IconOfTheStartedWindow(window_));
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, Rendered(QIcon(QStringLiteral(PIXMORA_SOURCE_ICON))));
}

void ProgramStartTest::installedThemeIconComesFirst()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no icon theme");
#endif
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("installed")), true));

    const QIcon icon = IconOfTheStartedWindow(window_);
    QCOMPARE(icon.name(), QStringLiteral(PIXMORA_APP_ID));
    const QImage shown = Rendered(icon);
    QCOMPARE(shown.size(), QSize(kIconSize, kIconSize));
    QCOMPARE(shown.pixelColor(kIconSize / 2, kIconSize / 2), QColor(Qt::blue));
}

// Installed with its pictures, the icon is those pictures, read from the
// folders of their sizes, whatever the theme's index holds.
void ProgramStartTest::installedPicturesAreTheIcon()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no icon theme");
#endif
    QVERIFY(
        InstallPictures(data_.filePath(QStringLiteral("installed")), {16, kIconSize}, Qt::blue));
    const QIcon icon = IconOfTheStartedWindow(window_);
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {kIconSize, kIconSize}}));
    const QImage shown = Rendered(icon);
    QCOMPARE(shown.size(), QSize(kIconSize, kIconSize));
    QCOMPARE(shown.pixelColor(kIconSize / 2, kIconSize / 2), QColor(Qt::blue));
}

// The lookup of the icon does not hold up the window's first paint: the
// window is painted without it, and has it right after.
void ProgramStartTest::iconFollowsTheFirstPaint()
{
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("installed")), true));
    IconAtFirstPaint watch;
    window_ = BuildMainWindow();
    window_->installEventFilter(&watch);
    GiveWindowIconAfterFirstPaint(*window_);
    window_->show();
    QVERIFY(QApplication::windowIcon().isNull());

    // qWaitFor rather than QTRY_*: Qt 6.8's QTRY_* narrow their timeout to int
    // inside the macro, which -Wconversion rejects.
    QVERIFY2(QTest::qWaitFor([&watch] { return watch.handledAfter; }),
             "the window's first paint, and the events it left behind, did not come");
    QVERIFY(!watch.iconThen);
    QVERIFY2(watch.iconAfter, "the icon did not come right after the first paint");
    QVERIFY(!Rendered(window_->windowIcon()).isNull());
}

// A window started minimised is not painted until it is opened, but its
// entry in the desktop's window list shows the icon all the same.
void ProgramStartTest::iconComesForAWindowNeverPainted()
{
    QVERIFY(UseIconTheme(data_.filePath(QStringLiteral("build-tree")), false));
    window_ = BuildMainWindow();
    PaintCounter paints;
    window_->installEventFilter(&paints);
    GiveWindowIconAfterFirstPaint(*window_);

    QVERIFY(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    QCOMPARE(paints.count, 0);
    QCOMPARE(Rendered(window_->windowIcon()), Rendered(QIcon(QStringLiteral(PIXMORA_SOURCE_ICON))));
}

// Every option a Qt program takes is the toolkit's to answer, once the
// QApplication exists: the program's first look at the command line, made
// without a display, lets each one through with its value, and complains only
// of a value that is missing, or of a value given to an option that takes none.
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
    QTest::newRow("-name") << "-name"
                           << "pixmora-lab";
    QTest::newRow("-visual") << "-visual"
                             << "0x21";
    QTest::newRow("-geometry") << "-geometry"
                               << "640x480+10+20";
    QTest::newRow("-icon") << "-icon"
                           << "icon.png";
    QTest::newRow("-title") << "-title"
                            << "Lines";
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
    // The long form with two dashes is the same option.
    QStringList doubleDash = given;
    doubleDash[1] = u'-' + option;
    QVERIFY2(!AnswersWithTextOnly(doubleDash), qPrintable(doubleDash.join(u' ')));
    if (value.isNull()) {
        QVERIFY2(AnswersWithTextOnly({program, option + QStringLiteral("=on")}),
                 "a value for an option that takes none is a usage error");
    } else {
        QVERIFY2(AnswersWithTextOnly({program, option}), "a missing value is a usage error");
    }
}

} // namespace pixmora

PIXMORA_WINDOW_TEST_MAIN(pixmora::ProgramStartTest)
#include "program_start_test.moc"
