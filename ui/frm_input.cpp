#include "ui/frm_input.h"

#include "engine/drawing_state.h"
#include "engine/number_reader.h"
#include "ui/controls/command_button.h"
#include "ui/line_settings_view.h"
#include "ui/look/caption_font.h"
#include "ui/name_and_place.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <cstdint>
#include <string>

namespace pixmora {

namespace {

constexpr int kClientWidth = 325;
constexpr int kClientHeight = 169;
constexpr int kDoneFontPoints = 12;
constexpr int kSmallestWidth = 1;
constexpr int kLargestWidth = 15;
constexpr int kWidthPageStep = 5;

// What a method option stands for: its code and the main window's caption.
struct Choice
{
    const char* code;
    const char* caption;
};

constexpr std::array<Choice, 3> kAlgorithms{
    {{"A1", "Simple Algorithm"}, {"A2", "DDA Algorithm"}, {"A3", "Bresenham's Algorithm"}}};
constexpr std::array<Choice, 2> kPrimitives{
    {{"P1", "Pixel Replication"}, {"P2", "Rectangular Pen"}}};

// An option's Click: its index, each time it is switched on, by a click, a
// key or the program.
template <std::size_t N, typename Handler>
void ConnectOptions(const std::array<QRadioButton*, N>& options, QObject* context, Handler click)
{
    for (std::size_t i = 0; i < N; ++i) {
        QObject::connect(options[i], &QRadioButton::toggled, context, [click, i](bool on) {
            if (on) {
                click(static_cast<int>(i));
            }
        });
    }
}

// Switches on the option whose choice has the code, compared as exact text;
// for any other code none is switched on.
template <std::size_t N>
void SwitchOnOptionFor(const std::string& code, const std::array<Choice, N>& choices,
                       const std::array<QRadioButton*, N>& options)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (code == choices[i].code) {
            options[i]->setChecked(true);
            return;
        }
    }
}

// A point box: it keeps whatever is typed or pasted, up to its limit. A
// screen reader names it by the caption of the label beside it.
QLineEdit* PointBox(const char* name, const char* caption, QRect geometry, QWidget* dialog)
{
    auto* box = NameAndPlace(new QLineEdit(dialog), name, geometry);
    box->setMaxLength(FrmInput::kPointTextLimit);
    box->setAccessibleName(QLatin1String(caption));
    return box;
}

void DialogLabel(const char* name, const char* caption, QRect geometry, QWidget* dialog)
{
    NameAndPlace(new QLabel(QLatin1String(caption), dialog), name, geometry)->setIndent(0);
}

// The design font of "Done" is a Windows bitmap font found nowhere else; the
// desktop's own sans font stands in for it at the same size and weight.
QFont DoneFont()
{
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kDoneFontPoints);
    font.setBold(true);
    return font;
}

// Puts text into box so that the box's change handler runs for it, as it does
// for an edit. Qt reports no change for the text a box already shows (empty
// text into a new box), so the handler is then run directly.
template <typename Handler> void SetBoxText(QLineEdit& box, const QString& text, Handler handler)
{
    if (box.text() == text) {
        handler();
        return;
    }
    box.setText(text);
}

} // namespace

FrmInput::FrmInput(LineSettingsView& view, QWidget* owner)
    : SettledWindow(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      view_(view)
{
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Modify Data"));
    setFixedSize(kClientWidth, kClientHeight);

    BuildAlgorithmFrame();
    BuildPointBoxes();
    BuildPrimitiveFrame();
    BuildButtons();
    BuildLabels();
    BuildSlider();
    SetTabOrder();
    FitCaptionFont(*this);

    ConnectHandlers();
    Load();
    ConnectSlider();
    FocusFirstControl();
}

void FrmInput::BuildAlgorithmFrame()
{
    auto* frameAlgorithm = NameAndPlace(new QGroupBox(QStringLiteral("Algorithm "), this),
                                        "frameAlgorithm", {8, 0, 145, 89});
    optAlgo_[0] = NameAndPlace(new QRadioButton(QStringLiteral("Simple Algorithm"), frameAlgorithm),
                               "optAlgo0", {8, 16, 113, 13});
    optAlgo_[1] = NameAndPlace(new QRadioButton(QStringLiteral("DDA Algorithm"), frameAlgorithm),
                               "optAlgo1", {8, 40, 89, 13});
    optAlgo_[2] =
        NameAndPlace(new QRadioButton(QStringLiteral("Bresenhams  Algorithm"), frameAlgorithm),
                     "optAlgo2", {8, 64, 129, 13});
}

void FrmInput::BuildPointBoxes()
{
    txtX0_ = PointBox("txtX0", "X0", {176, 8, 57, 25}, this);
    txtY0_ = PointBox("txtY0", "Y0", {256, 8, 57, 25}, this);
    txtX1_ = PointBox("txtX1", "X1", {176, 40, 57, 27}, this);
    txtY1_ = PointBox("txtY1", "Y1", {256, 40, 57, 25}, this);
}

void FrmInput::BuildPrimitiveFrame()
{
    auto* frame1 =
        NameAndPlace(new QGroupBox(QStringLiteral("Primitive"), this), "Frame1", {8, 96, 145, 65});
    optPrimitive_[0] = NameAndPlace(new QRadioButton(QStringLiteral("Pixel Replication"), frame1),
                                    "optPrimitive0", {8, 16, 113, 13});
    optPrimitive_[1] = NameAndPlace(new QRadioButton(QStringLiteral("Rectangular Pen"), frame1),
                                    "optPrimitive1", {8, 40, 105, 13});
}

void FrmInput::BuildButtons()
{
    // The colours are chosen on the main window; these two never act.
    cmdBG_ = NameAndPlace(new CommandButton(QStringLiteral("BG Color"), this), "cmdBG",
                          {160, 112, 65, 25});
    cmdBG_->setEnabled(false);
    cmdFG_ = NameAndPlace(new CommandButton(QStringLiteral("FG Color"), this), "cmdFG",
                          {160, 136, 65, 25});
    cmdFG_->setEnabled(false);
    cmdDone_ = NameAndPlace(new CommandButton(QStringLiteral("Done"), this), "cmdDone",
                            {248, 120, 65, 41});
    cmdDone_->setFont(DoneFont());
    cmdCancel_ = NameAndPlace(new CommandButton(QStringLiteral("&Cancel"), this), "cmdCancel",
                              {24, 128, 65, 25});
    cmdCancel_->setVisible(false);
}

void FrmInput::BuildLabels()
{
    DialogLabel("Label1", "X0", {160, 16, 17, 17}, this);
    DialogLabel("Label2", "X1", {160, 48, 17, 17}, this);
    DialogLabel("Label3", "Y0", {240, 16, 17, 17}, this);
    DialogLabel("Label4", "Y1", {240, 48, 17, 17}, this);
    DialogLabel("Label5", "Width:", {168, 80, 33, 17}, this);
}

void FrmInput::BuildSlider()
{
    sliderWidth_ =
        NameAndPlace(new QSlider(Qt::Horizontal, this), "sliderWidth", {200, 80, 121, 25});
    // Named by its label, "Width:"; Qt gives a screen reader its value.
    sliderWidth_->setAccessibleName(QStringLiteral("Width"));
    sliderWidth_->setRange(kSmallestWidth, kLargestWidth);
    sliderWidth_->setSingleStep(1);
    sliderWidth_->setPageStep(kWidthPageStep);
    sliderWidth_->setTickPosition(QSlider::TicksBelow);
    sliderWidth_->setTickInterval(1);
    sliderWidth_->setValue(kSmallestWidth);
}

void FrmInput::SetTabOrder()
{
    const std::array<QWidget*, 13> order{
        optAlgo_[2],      optAlgo_[0],      optAlgo_[1], txtX0_, txtY0_,   txtX1_,      txtY1_,
        optPrimitive_[0], optPrimitive_[1], cmdBG_,      cmdFG_, cmdDone_, sliderWidth_};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    // The hidden "Cancel" keeps its place before the slider.
    QWidget::setTabOrder(cmdDone_, cmdCancel_);
    QWidget::setTabOrder(cmdCancel_, sliderWidth_);
}

// The dialog opens with the focus on its first control, the method that is
// on (Bresenham's, first in the tab order, when none is), and shows it with
// the focus mark that the style keeps for a focus the keyboard has moved
// (setVisible): whoever works the dialog by keys sees at once where they go.
void FrmInput::FocusFirstControl()
{
    QRadioButton* first = optAlgo_[2];
    for (QRadioButton* option : optAlgo_) {
        if (option->isChecked()) {
            first = option;
        }
    }
    first->setFocus(Qt::TabFocusReason);
}

void FrmInput::ConnectHandlers()
{
    connect(txtX0_, &QLineEdit::textChanged, this, &FrmInput::TxtX0Change);
    connect(txtY0_, &QLineEdit::textChanged, this, &FrmInput::TxtY0Change);
    connect(txtX1_, &QLineEdit::textChanged, this, &FrmInput::TxtX1Change);
    connect(txtY1_, &QLineEdit::textChanged, this, &FrmInput::TxtY1Change);
    ConnectOptions(optAlgo_, this, [this](int index) { OptAlgoClick(index); });
    ConnectOptions(optPrimitive_, this, [this](int index) { OptPrimitiveClick(index); });
    connect(cmdDone_, &QPushButton::clicked, this, &FrmInput::CmdDoneClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmInput::reject);
}

// The slider's range and value are set by the time this runs, so building the
// dialog never writes the thickness.
void FrmInput::ConnectSlider()
{
    connect(sliderWidth_, &QSlider::valueChanged, this, &FrmInput::SliderWidthClick);
}

void FrmInput::Load()
{
    const DrawingState& state = modGlobals::drawingState;
    SetBoxText(*txtX0_, QString::fromStdString(state.X0.ToText()), [this] { TxtX0Change(); });
    SetBoxText(*txtY0_, QString::fromStdString(state.Y0.ToText()), [this] { TxtY0Change(); });
    SetBoxText(*txtX1_, QString::fromStdString(state.X1.ToText()), [this] { TxtX1Change(); });
    SetBoxText(*txtY1_, QString::number(state.Y1), [this] { TxtY1Change(); });
    sliderWidth_->setValue(state.LineWidth);
    SwitchOnOptionFor(state.AlgoCode, kAlgorithms, optAlgo_);
    SwitchOnOptionFor(state.PrimCode, kPrimitives, optPrimitive_);
}

void FrmInput::TxtX0Change()
{
    modGlobals::drawingState.X0 = txtX0_->text().toStdString();
}

void FrmInput::TxtY0Change()
{
    modGlobals::drawingState.Y0 = txtY0_->text().toStdString();
}

void FrmInput::TxtX1Change()
{
    modGlobals::drawingState.X1 = txtX1_->text().toStdString();
}

// Text that is no 16-bit number (an emptied box, a lone sign, 40000) passes by
// while the user edits; Y1 keeps its last good value until the text reads again.
void FrmInput::TxtY1Change()
{
    if (const auto y1 = ReadInteger16(txtY1_->text().toStdString())) {
        modGlobals::drawingState.Y1 = *y1;
    }
}

void FrmInput::OptAlgoClick(int index)
{
    const Choice& choice = kAlgorithms.at(static_cast<std::size_t>(index));
    modGlobals::drawingState.AlgoCode = choice.code;
    view_.SetAlgorithmCaption(QString::fromLatin1(choice.caption));
}

void FrmInput::OptPrimitiveClick(int index)
{
    const Choice& choice = kPrimitives.at(static_cast<std::size_t>(index));
    modGlobals::drawingState.PrimCode = choice.code;
    view_.SetPrimitiveCaption(QString::fromLatin1(choice.caption));
}

// Runs on every move of the slider, by mouse or keyboard.
void FrmInput::SliderWidthClick()
{
    view_.SetWidthCaption(QString::number(sliderWidth_->value()));
    // The slider's range 1 to 15 keeps the value within 16 bits.
    modGlobals::drawingState.LineWidth = static_cast<std::int16_t>(sliderWidth_->value());
    view_.SetThicknessPreview(modGlobals::drawingState.LineWidth);
}

void FrmInput::CmdDoneClick()
{
    accept();
}

void FrmInput::done(int result)
{
    WritePointCaptions();
    QDialog::done(result);
}

// The points as their boxes hold them, read or not.
void FrmInput::WritePointCaptions()
{
    const QString comma = QStringLiteral(",");
    view_.SetStartCaption(QLatin1Char('(') + txtX0_->text() + comma + txtY0_->text() +
                          QLatin1Char(')'));
    view_.SetEndCaption(QLatin1Char('(') + txtX1_->text() + comma + txtY1_->text() +
                        QLatin1Char(')'));
}

void FrmInput::setVisible(bool visible)
{
    SettledWindow::setVisible(visible);
    if (visible) {
        // Qt forgets the keyboard's focus changes when it shows a window.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

} // namespace pixmora
