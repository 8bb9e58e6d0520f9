#pragma once

#include "engine/line_draw.h"
#include "surface/color.h"
#include "ui/line_settings_view.h"
#include "ui/services/color_chooser.h"
#include "ui/services/modal_message_box.h"
#include "windowing/modal_recall.h"
#include "windowing/settled_window.h"
#include "windowing/unmaximiser.h"

#include <QMainWindow>
#include <memory>
#include <optional>

namespace pixmora {

class ColorSwatch;
class CommandButton;
class LineShape;
class PicArea;
class SettingsLabel;

// The main window: the drawing area with its axes, the settings panel with the
// current line settings and the two colours, the Draw button and the menu bar.
// It keeps one thing of its own, the colour the chooser opens on: the
// settings live in the drawing state, the colours drawn with in the drawing
// area. Its handlers only pass the user's actions on. Its size is fixed, so a
// maximise is taken back (Unmaximiser); the modal windows over it come back
// when it is activated while they are open (ModalRecall): the line data
// dialog, the colour chooser and the message boxes.
class FrmLineDraw : public SettledWindow<QMainWindow, Unmaximiser, ModalRecall>,
                    public LineSettingsView
{
    Q_OBJECT

public:
    // The chooser answers the two colour swatches; the program passes the
    // system's colour dialog.
    explicit FrmLineDraw(std::unique_ptr<ColorChooser> cdInput, QWidget* parent = nullptr);
    ~FrmLineDraw() override;

    void SetStartCaption(const QString& caption) override;
    void SetEndCaption(const QString& caption) override;
    void SetWidthCaption(const QString& caption) override;
    void SetAlgorithmCaption(const QString& caption) override;
    void SetPrimitiveCaption(const QString& caption) override;
    void SetThicknessPreview(int width) override;

private:
    void BuildClientArea();
    void BuildFrame1();
    void BuildMenuBar();
    void SetTabOrder();
    void ConnectHandlers();
    void Load();

    void CmdDrawLineClick();
    void MnuLineClick();
    void SettingsLabelClick();
    void MnuModifyClick();
    void MnuClearClick();
    void MnuExitClick();
    void PicBGClick();
    void PicFGClick();

    void DrawLine();
    void ShowInputDialog();
    std::optional<Color> ChooseColor();

    std::unique_ptr<ColorChooser> cdInput_;
    // The chooser's current colour: the one chosen last through either swatch.
    Color cdInputColor_ = kBlack;

    QWidget* client_ = nullptr;
    CommandButton* cmdDrawLine_ = nullptr;
    PicArea* picArea_ = nullptr;
    ColorSwatch* picBG_ = nullptr;
    ColorSwatch* picFG_ = nullptr;
    SettingsLabel* lblStart_ = nullptr;
    SettingsLabel* lblEnd_ = nullptr;
    SettingsLabel* lblWidth_ = nullptr;
    SettingsLabel* lblAlgorithm_ = nullptr;
    SettingsLabel* lblThickPrim_ = nullptr;
    LineShape* lineThick_ = nullptr;
    QAction* mnuClear_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuModify_ = nullptr;
    QAction* mnuLine_ = nullptr;

    ModalMessageBox messages_{*this};
    // Binds picArea and the message boxes to the engine while the window
    // lives; a Draw lends it picArea's raster for the line.
    std::optional<modLineDraw::Binding> binding_;
};

} // namespace pixmora
