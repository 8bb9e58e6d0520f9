#include "ui/frm_input.h"

#include "engine/drawing_state.h"
#include "engine/number_reader.h"
#include "ui/caption_font.h"
#include "ui/command_button.h"
#include "ui/line_settings_view.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <cstdint>
#include <limits>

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

QRadioButton* MakeOption(const QString& name, const QString& caption, const QRect& geometry,
                         QWidget* frame)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setGeometry(geometry);
    return option;
}

QLineEdit* MakeBox(const QString& name, const QRect& geometry, QWidget* dialog)
{
    auto* box = new QLineEdit(dialog);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // Whatever is typed or pasted is kept whole, however long.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

CommandButton* MakeButton(const QString& name, const QString& caption, const QRect& geometry,
                          QWidget* dialog)
{
    auto* button = new CommandButton(caption, dialog);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

void MakeLabel(const QString& name, const QString& caption, const QRect& geometry, QWidget* dialog)
{
    auto* label = new QLabel(caption, dialog);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setIndent(0);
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
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      view_(view)
{
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Modify Data"));
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);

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
}

void FrmInput::BuildAlgorithmFrame()
{
    frameAlgorithm_ = new QGroupBox(QStringLiteral("Algorithm "), this);
    frameAlgorithm_->setObjectName(QStringLiteral("frameAlgorithm"));
    frameAlgorithm_->setGeometry(8, 0, 145, 89);
    optAlgo_[0] = MakeOption(QStringLiteral("optAlgo0"), QStringLiteral("Simple Algorithm"),
                             QRect(8, 16, 113, 13), frameAlgorithm_);
    optAlgo_[1] = MakeOption(QStringLiteral("optAlgo1"), QStringLiteral("DDA Algorithm"),
                             QRect(8, 40, 89, 13), frameAlgorithm_);
    optAlgo_[2] = MakeOption(QStringLiteral("optAlgo2"), QStringLiteral("Bresenhams  Algorithm"),
                             QRect(8, 64, 129, 13), frameAlgorithm_);
}

void FrmInput::BuildPointBoxes()
{
    txtX0_ = MakeBox(QStringLiteral("txtX0"), QRect(176, 8, 57, 25), this);
    txtY0_ = MakeBox(QStringLiteral("txtY0"), QRect(256, 8, 57, 25), this);
    txtX1_ = MakeBox(QStringLiteral("txtX1"), QRect(176, 40, 57, 27), this);
    txtY1_ = MakeBox(QStringLiteral("txtY1"), QRect(256, 40, 57, 25), this);
}

void FrmInput::BuildPrimitiveFrame()
{
    frame1_ = new QGroupBox(QStringLiteral("Primitive"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(8, 96, 145, 65);
    optPrimitive_[0] =
        MakeOption(QStringLiteral("optPrimitive0"), QStringLiteral("Pixel Replication"),
                   QRect(8, 16, 113, 13), frame1_);
    optPrimitive_[1] =
        MakeOption(QStringLiteral("optPrimitive1"), QStringLiteral("Rectangular Pen"),
                   QRect(8, 40, 105, 13), frame1_);
}

void FrmInput::BuildButtons()
{
    // The colours are chosen on the main window; these two never act.
    cmdBG_ = MakeButton(QStringLiteral("cmdBG"), QStringLiteral("BG Color"),
                        QRect(160, 112, 65, 25), this);
    cmdBG_->setEnabled(false);
    cmdFG_ = MakeButton(QStringLiteral("cmdFG"), QStringLiteral("FG Color"),
                        QRect(160, 136, 65, 25), this);
    cmdFG_->setEnabled(false);
    cmdDone_ = MakeButton(QStringLiteral("cmdDone"), QStringLiteral("Done"),
                          QRect(248, 120, 65, 41), this);
    cmdDone_->setFont(DoneFont());
    cmdCancel_ = MakeButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"),
                            QRect(24, 128, 65, 25), this);
    cmdCancel_->setVisible(false);
}

void FrmInput::BuildLabels()
{
    MakeLabel(QStringLiteral("Label1"), QStringLiteral("X0"), QRect(160, 16, 17, 17), this);
    MakeLabel(QStringLiteral("Label2"), QStringLiteral("X1"), QRect(160, 48, 17, 17), this);
    MakeLabel(QStringLiteral("Label3"), QStringLiteral("Y0"), QRect(240, 16, 17, 17), this);
    MakeLabel(QStringLiteral("Label4"), QStringLiteral("Y1"), QRect(240, 48, 17, 17), this);
    MakeLabel(QStringLiteral("Label5"), QStringLiteral("Width:"), QRect(168, 80, 33, 17), this);
}

void FrmInput::BuildSlider()
{
    sliderWidth_ = new QSlider(Qt::Horizontal, this);
    sliderWidth_->setObjectName(QStringLiteral("sliderWidth"));
    sliderWidth_->setGeometry(200, 80, 121, 25);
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

void FrmInput::ConnectHandlers()
{
    connect(txtX0_, &QLineEdit::textChanged, this, &FrmInput::TxtX0Change);
    connect(txtY0_, &QLineEdit::textChanged, this, &FrmInput::TxtY0Change);
    connect(txtX1_, &QLineEdit::textChanged, this, &FrmInput::TxtX1Change);
    connect(txtY1_, &QLineEdit::textChanged, this, &FrmInput::TxtY1Change);
    for (std::size_t i = 0; i < optAlgo_.size(); ++i) {
        connect(optAlgo_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                OptAlgoClick(static_cast<int>(i));
            }
        });
    }
    for (std::size_t i = 0; i < optPrimitive_.size(); ++i) {
        connect(optPrimitive_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                OptPrimitiveClick(static_cast<int>(i));
            }
        });
    }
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
    for (std::size_t i = 0; i < kAlgorithms.size(); ++i) {
        if (state.AlgoCode == kAlgorithms[i].code) {
            optAlgo_[i]->setChecked(true);
            break;
        }
    }
    for (std::size_t i = 0; i < kPrimitives.size(); ++i) {
        if (state.PrimCode == kPrimitives[i].code) {
            optPrimitive_[i]->setChecked(true);
            break;
        }
    }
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
    const QString comma = QStringLiteral(",");
    view_.SetStartCaption(QLatin1Char('(') + txtX0_->text() + comma + txtY0_->text() +
                          QLatin1Char(')'));
    view_.SetEndCaption(QLatin1Char('(') + txtX1_->text() + comma + txtY1_->text() +
                        QLatin1Char(')'));
    accept();
}

} // namespace pixmora
