#pragma once

#include "windowing/settled_window.h"
#include "windowing/unmaximiser.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace pixmora {

class CommandButton;
class LineSettingsView;

// The "Modify Data" dialog, in which the line to draw is edited: its start and
// end point, method, thick-line primitive and thickness. It keeps nothing of
// its own: every edit goes straight into the drawing state, and the main
// window's method, primitive and thickness labels follow at once. The two
// point labels are rewritten from the point boxes when the dialog is finished,
// however it closes ("Done", the close box, Escape or the program); a hide
// that does not finish it leaves them. The main window creates one for each
// opening and shows it modally; it is destroyed when it closes. Its size is
// fixed, so a maximise is taken back (Unmaximiser).
class FrmInput : public SettledWindow<QDialog, Unmaximiser>
{
    Q_OBJECT

public:
    // The most characters a point box holds; a longer paste is cut there, as
    // any line edit cuts one at its limit, and typing beyond it does nothing.
    // Qt lays out a box's whole text at every keystroke and repaint, so the
    // limit keeps those quick whatever the text; no number the engine reads
    // needs a text this long.
    static constexpr int kPointTextLimit = 1024;

    FrmInput(LineSettingsView& view, QWidget* owner);

    // Shown, the dialog marks the focus of its first control.
    void setVisible(bool visible) override;

    // Every way of closing the dialog ends here: the point labels are
    // rewritten before it hides.
    void done(int result) override;

private:
    void BuildAlgorithmFrame();
    void BuildPointBoxes();
    void BuildPrimitiveFrame();
    void BuildButtons();
    void BuildLabels();
    void BuildSlider();
    void SetTabOrder();
    void FocusFirstControl();
    void ConnectHandlers();
    void ConnectSlider();
    void Load();

    void TxtX0Change();
    void TxtY0Change();
    void TxtX1Change();
    void TxtY1Change();
    void OptAlgoClick(int index);
    void OptPrimitiveClick(int index);
    void SliderWidthClick();
    void CmdDoneClick();
    void WritePointCaptions();

    LineSettingsView& view_;
    std::array<QRadioButton*, 3> optAlgo_{};
    QLineEdit* txtX0_ = nullptr;
    QLineEdit* txtY0_ = nullptr;
    QLineEdit* txtX1_ = nullptr;
    QLineEdit* txtY1_ = nullptr;
    std::array<QRadioButton*, 2> optPrimitive_{};
    CommandButton* cmdBG_ = nullptr;
    CommandButton* cmdFG_ = nullptr;
    CommandButton* cmdDone_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    QSlider* sliderWidth_ = nullptr;
};

} // namespace pixmora
