#include "ui/frm_line_draw.h"

#include "engine/drawing_state.h"
#include "surface/qt/pic_area.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/command_button.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/line_shape.h"
#include "ui/controls/settings_label.h"
#include "ui/frm_input.h"
#include "ui/look/caption_font.h"
#include "ui/name_and_place.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace pixmora {

namespace {

constexpr QSize kClientSize(562, 352);

// The client area and the settings panel have a white background of their
// own, so what is drawn on them directly is black whatever the desktop's
// colours: it must stay readable on white under a dark theme too.
QPalette BlackOnWhite(QPalette palette)
{
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// A descriptive label: left-aligned black text on the white background.
QLabel* DescriptiveLabel(const char* name, const char* caption, QRect geometry, QWidget* parent)
{
    auto* label = NameAndPlace(new QLabel(parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setText(QLatin1String(caption));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

LineShape* NamedLine(const char* name, QPoint from, QPoint to, QWidget* parent)
{
    auto* line = new LineShape(from, to, parent);
    line->setObjectName(QLatin1String(name));
    return line;
}

// Labels and lines are drawn on their container, so the frame, the button and
// the picture boxes lie above them whatever their order: "(400,300)" leaves
// the panel's border whole, and the drawing area its top row.
void RaiseWindowedControls(QWidget& container)
{
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child) == nullptr && qobject_cast<LineShape*>(child) == nullptr) {
            child->raise();
        }
    }
}

} // namespace

FrmLineDraw::FrmLineDraw(std::unique_ptr<ColorChooser> cdInput, QWidget* parent)
    : SettledWindow(parent), cdInput_(std::move(cdInput))
{
    setObjectName(QStringLiteral("frmLineDraw"));
    setWindowTitle(QStringLiteral("Pixmora"));
    // A fixed single border: a title bar with only the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    BuildMenuBar();
    BuildClientArea();
    // The window is as large as the menu bar and the client area, and no larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetTabOrder();
    ConnectHandlers();
    binding_.emplace(*picArea_, messages_);
    Load();
}

FrmLineDraw::~FrmLineDraw() = default;

void FrmLineDraw::BuildMenuBar()
{
    QMenu* mnuFrame = menuBar()->addMenu(QStringLiteral("&Frame"));
    mnuFrame->setObjectName(QStringLiteral("mnuFrame"));
    mnuClear_ = mnuFrame->addAction(QStringLiteral("&Clear"));
    mnuClear_->setObjectName(QStringLiteral("mnuClear"));
    mnuExit_ = mnuFrame->addAction(QStringLiteral("E&xit"));
    mnuExit_->setObjectName(QStringLiteral("mnuExit"));

    QMenu* mnuData = menuBar()->addMenu(QStringLiteral("&Data"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    mnuModify_ = mnuData->addAction(QStringLiteral("&Modify"));
    mnuModify_->setObjectName(QStringLiteral("mnuModify"));

    QMenu* mnuDraw = menuBar()->addMenu(QStringLiteral("&Draw"));
    mnuDraw->setObjectName(QStringLiteral("mnuDraw"));
    mnuLine_ = mnuDraw->addAction(QStringLiteral("&Line"));
    mnuLine_->setObjectName(QStringLiteral("mnuLine"));
}

// The children in their stored order: each one lies above those before it.
void FrmLineDraw::BuildClientArea()
{
    client_ = new QWidget(this);
    client_->setFixedSize(kClientSize);
    client_->setPalette(BlackOnWhite(client_->palette()));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    BuildFrame1();
    cmdDrawLine_ = NameAndPlace(new CommandButton(QStringLiteral("&Draw"), client_), "cmdDrawLine",
                                {488, 304, 65, 25});
    picArea_ = new PicArea(client_);
    picArea_->move(16, 24);
    picArea_->setFocusPolicy(Qt::StrongFocus);
    picArea_->setAccessibleName(QStringLiteral("Drawing area"));
    picArea_->setAccessibleDescription(
        QStringLiteral("The lines drawn so far, pixel by pixel, in an area 400 pixels wide and "
                       "300 high whose point (0,0) is its bottom-left corner"));
    DescriptiveLabel("Label9", "(400,300)", {392, 8, 49, 17}, client_);
    DescriptiveLabel("Label2", "X-Axis", {432, 320, 33, 17}, client_);
    NamedLine("Line2", {8, 328}, {8, 16}, client_);
    NamedLine("Line1", {8, 328}, {424, 328}, client_);
    DescriptiveLabel("Label1", "(0,0)", {0, 328, 25, 17}, client_);
    DescriptiveLabel("Label3", "Y-Axis", {0, 0, 33, 17}, client_);
    RaiseWindowedControls(*client_);
    // The area shows no focus mark of its own, which would hide pixels: its
    // mark lies in the margin around it.
    (new FocusFrame(*picArea_))->setObjectName(QStringLiteral("picAreaFocus"));

    // Every caption must show whole at the fixed sizes: a large desktop font
    // gives way to a smaller one rather than move a control.
    FitCaptionFont(*client_);
    picArea_->setFocus();
}

void FrmLineDraw::BuildFrame1()
{
    auto* frame = NameAndPlace(new QFrame(client_), "Frame1", {440, 8, 113, 289});
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setAutoFillBackground(true);

    DescriptiveLabel("Label4", "BG Color:", {8, 16, 49, 17}, frame);
    picBG_ = NameAndPlace(new ColorSwatch(kLightGrey, frame), "picBG", {56, 16, 49, 17});
    // Screen readers name each swatch by the label beside it.
    picBG_->setAccessibleName(QStringLiteral("BG Color"));
    picBG_->setToolTip(
        QStringLiteral("Click to choose the background color; a new one clears the drawing"));
    DescriptiveLabel("Label5", "FG Color:", {8, 40, 49, 17}, frame);
    picFG_ = NameAndPlace(new ColorSwatch(kBlack, frame), "picFG", {56, 40, 49, 17});
    picFG_->setAccessibleName(QStringLiteral("FG Color"));
    picFG_->setToolTip(QStringLiteral("Click to choose the color of the lines drawn next"));
    NamedLine("Line3", {0, 72}, {112, 72}, frame);
    // A screen reader announces a settings label with the caption beside it,
    // which it is labelled by.
    QLabel* label6 = DescriptiveLabel("Label6", "(X0, Y0)", {8, 80, 49, 17}, frame);
    lblStart_ = NameAndPlace(new SettingsLabel(QStringLiteral("(0,0)"), frame), "lblStart",
                             {48, 80, 57, 17});
    label6->setBuddy(lblStart_);
    QLabel* label7 = DescriptiveLabel("Label7", "(X1, Y1)", {8, 112, 49, 17}, frame);
    lblEnd_ = NameAndPlace(new SettingsLabel(QStringLiteral("(100,100)"), frame), "lblEnd",
                           {48, 112, 57, 17});
    label7->setBuddy(lblEnd_);
    NamedLine("Line4", {0, 144}, {112, 144}, frame);
    QLabel* label8 = DescriptiveLabel("Label8", "Thickness:", {8, 152, 57, 17}, frame);
    lblWidth_ =
        NameAndPlace(new SettingsLabel(QStringLiteral("1"), frame), "lblWidth", {64, 152, 41, 17});
    label8->setBuddy(lblWidth_);
    lineThick_ = NamedLine("lineThick", {8, 184}, {104, 184}, frame);
    NamedLine("Line5", {0, 200}, {112, 200}, frame);
    // The method and the primitive have no caption beside them: a screen
    // reader says what each is, in the words of the dialog's frames.
    lblAlgorithm_ = NameAndPlace(new SettingsLabel(QStringLiteral("Bresenham's Algorithm"), frame),
                                 "lblAlgorithm", {8, 208, 97, 33});
    lblAlgorithm_->setAccessibleDescription(QStringLiteral("Algorithm"));
    lblThickPrim_ = NameAndPlace(new SettingsLabel(QStringLiteral("Pixel Replication"), frame),
                                 "lblThickPrim", {8, 248, 97, 33});
    lblThickPrim_->setAccessibleDescription(QStringLiteral("Primitive"));
    for (SettingsLabel* label : {lblStart_, lblEnd_, lblWidth_, lblAlgorithm_, lblThickPrim_}) {
        label->setToolTip(QStringLiteral("Click to change the line settings"));
    }
    RaiseWindowedControls(*frame);
}

// Only the drawing area, the Draw button and the two swatches take the focus.
void FrmLineDraw::SetTabOrder()
{
    setTabOrder(picArea_, cmdDrawLine_);
    setTabOrder(cmdDrawLine_, picBG_);
    setTabOrder(picBG_, picFG_);
}

void FrmLineDraw::ConnectHandlers()
{
    connect(cmdDrawLine_, &QPushButton::clicked, this, &FrmLineDraw::CmdDrawLineClick);
    connect(mnuLine_, &QAction::triggered, this, &FrmLineDraw::MnuLineClick);
    for (SettingsLabel* label : {lblStart_, lblEnd_, lblWidth_, lblAlgorithm_, lblThickPrim_}) {
        connect(label, &SettingsLabel::clicked, this, &FrmLineDraw::SettingsLabelClick);
    }
    connect(mnuModify_, &QAction::triggered, this, &FrmLineDraw::MnuModifyClick);
    connect(mnuClear_, &QAction::triggered, this, &FrmLineDraw::MnuClearClick);
    connect(mnuExit_, &QAction::triggered, this, &FrmLineDraw::MnuExitClick);
    connect(picBG_, &ColorSwatch::clicked, this, &FrmLineDraw::PicBGClick);
    connect(picFG_, &ColorSwatch::clicked, this, &FrmLineDraw::PicFGClick);
}

void FrmLineDraw::Load()
{
    SetDefaults();
}

void FrmLineDraw::CmdDrawLineClick()
{
    DrawLine();
}

void FrmLineDraw::MnuLineClick()
{
    DrawLine();
}

void FrmLineDraw::SettingsLabelClick()
{
    ShowInputDialog();
}

void FrmLineDraw::MnuModifyClick()
{
    ShowInputDialog();
}

void FrmLineDraw::MnuClearClick()
{
    picArea_->Cls();
}

void FrmLineDraw::MnuExitClick()
{
    close();
}

void FrmLineDraw::PicBGClick()
{
    if (const auto color = ChooseColor()) {
        picArea_->SetBackColor(*color);
        picBG_->SetBackColor(*color);
    }
}

void FrmLineDraw::PicFGClick()
{
    if (const auto color = ChooseColor()) {
        picArea_->SetForeColor(*color);
        picFG_->SetBackColor(*color);
    }
}

// The engine sets the line's pixels straight in the area's raster, bound for
// the Draw alone; the area then repaints once to show them all.
void FrmLineDraw::DrawLine()
{
    picArea_->Draw([this](RasterSurface& raster) {
        const modLineDraw::Binding onRaster(raster, messages_);
        modLineDraw::DrawLine();
    });
}

// Opens the chooser on its current colour. Cancel gives nothing, and the
// caller then changes nothing.
std::optional<Color> FrmLineDraw::ChooseColor()
{
    const auto chosen = cdInput_->ShowColor(cdInputColor_, *this);
    if (chosen) {
        cdInputColor_ = *chosen;
    }
    return chosen;
}

// A dialog of its own for each opening, owned by this window so that it stays
// above it; it is gone when this returns.
void FrmLineDraw::ShowInputDialog()
{
    FrmInput dialog(*this, this);
    dialog.exec();
}

void FrmLineDraw::SetStartCaption(const QString& caption)
{
    lblStart_->setText(caption);
}

void FrmLineDraw::SetEndCaption(const QString& caption)
{
    lblEnd_->setText(caption);
}

void FrmLineDraw::SetWidthCaption(const QString& caption)
{
    lblWidth_->setText(caption);
}

void FrmLineDraw::SetAlgorithmCaption(const QString& caption)
{
    lblAlgorithm_->setText(caption);
}

void FrmLineDraw::SetPrimitiveCaption(const QString& caption)
{
    lblThickPrim_->setText(caption);
}

void FrmLineDraw::SetThicknessPreview(int width)
{
    lineThick_->SetBorderWidth(width);
}

} // namespace pixmora
