// Renders the README's pictures: the main window after a thick line has been
// drawn, and the open "Modify Data" dialog with the settings of that line.
// It drives the windows as a user would, with keys and clicks, and writes
// frm-line-draw.png and frm-input.png into the folder given as its argument.
// Meant for Qt's offscreen platform, where no screen is needed.

#include "surface/color.h"
#include "tests/support/drivers/find_control.h"
#include "tests/support/drivers/modal_answer.h"
#include "tests/support/drivers/retype.h"
#include "tests/support/standins/scripted_color_chooser.h"
#include "ui/frm_line_draw.h"
#include "ui/look/program_style.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

bool Save(QWidget& window, const QString& path)
{
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "render_docs: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Sets the line (20,40)-(380,220), 9 pixels thick, and leaves the dialog open
// for its picture; then "Done".
void EditLine(QWidget& dialog, const QString& picture, bool& saved)
{
    pixmora::Retype(pixmora::Find<QLineEdit>(dialog, QStringLiteral("txtX0")),
                    QStringLiteral("20"));
    pixmora::Retype(pixmora::Find<QLineEdit>(dialog, QStringLiteral("txtY0")),
                    QStringLiteral("40"));
    pixmora::Retype(pixmora::Find<QLineEdit>(dialog, QStringLiteral("txtX1")),
                    QStringLiteral("380"));
    pixmora::Retype(pixmora::Find<QLineEdit>(dialog, QStringLiteral("txtY1")),
                    QStringLiteral("220"));
    auto& slider = pixmora::Find<QSlider>(dialog, QStringLiteral("sliderWidth"));
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_PageUp);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(&slider, Qt::Key_Right);
    }
    saved = Save(dialog, picture);
    QTest::mouseClick(&pixmora::Find<QPushButton>(dialog, QStringLiteral("cmdDone")),
                      Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_docs <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    pixmora::UseProgramStyle();

    auto chooser = std::make_unique<pixmora::ScriptedColorChooser>();
    // The drawing colour, as if the user had picked it on the swatch.
    chooser->Answer(pixmora::RGB(0, 0, 170));
    pixmora::FrmLineDraw window(std::move(chooser));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "render_docs: the window is not shown\n");
        return 1;
    }

    bool dialogSaved = false;
    const int answered = pixmora::AnswerModal(
        [&] {
            QTest::mouseClick(&pixmora::Find<QLabel>(window, QStringLiteral("lblStart")),
                              Qt::LeftButton);
        },
        [&](QWidget& dialog) {
            EditLine(dialog, folder.filePath(QStringLiteral("frm-input.png")), dialogSaved);
        });
    if (answered != 1) {
        std::fprintf(stderr, "render_docs: the dialog did not open\n");
        return 1;
    }

    QTest::mouseClick(&pixmora::Find<QWidget>(window, QStringLiteral("picFG")), Qt::LeftButton);
    QTest::mouseClick(&pixmora::Find<QPushButton>(window, QStringLiteral("cmdDrawLine")),
                      Qt::LeftButton);
    QApplication::processEvents();
    const bool windowSaved = Save(window, folder.filePath(QStringLiteral("frm-line-draw.png")));
    return dialogSaved && windowSaved ? 0 : 1;
}
