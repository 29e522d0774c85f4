/*
 * Builds the common step window of the wizards and the loop that drives them. Each step holds a
 * WizardState whose screen and cancel are references to a pair of ModMain globals. The Back, Next
 * and Cancel handlers therefore change the driver's own number and flag before closing with
 * accept(), and RunWizard rereads both after each showing. Subclasses add their controls to Body()
 * after the base has built the picture and button row, and the first showing moves the buttons to
 * the end of the tab order.
 */
#include "wizards/WizardStep.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/WindowPlacement.h"
#include "store/ModMain.h"
#include "wizards/StepControls.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr QSize kPictureSize(150, 330);
constexpr QSize kStepSize(620, 440); // every step of a wizard the same size, unless it needs more

// A small timetable grid on a blue band: days across, periods down, a few
// cells filled in.
void drawGrid(QPainter& p, const QRectF& area)
{
    const int cols = 5;
    const int rows = 7;
    const double w = area.width() / cols;
    const double h = area.height() / rows;
    const QColor fills[] = {QColor(255, 214, 102), QColor(126, 211, 160), QColor(240, 128, 128)};
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRectF cell(area.left() + c * w, area.top() + r * h, w, h);
            // Picks a colour from the cell's position: residues 0 to 2 of 7 get the three fills,
            // the rest a faint white. Cell (0,0) gives 0 and is yellow, while (0,1) gives 5 and
            // (1,0) gives 3, both faint.
            const int pick = (r * 3 + c * 5) % 7;
            p.setBrush(pick < 3 ? fills[pick] : QColor(255, 255, 255, 40));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
}

QPixmap wizardPicture()
{
    QPixmap pixmap(kPictureSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, kPictureSize.height());
    band.setColorAt(0, QColor(28, 64, 120));
    band.setColorAt(1, QColor(60, 140, 170));
    p.fillRect(pixmap.rect(), band);
    drawGrid(p, QRectF(18, 60, kPictureSize.width() - 36, 180));
    p.setPen(QColor(255, 255, 255, 90));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kPictureSize.width() - 20, kPictureSize.height() - 30), 60, 60);
    return pixmap;
}

QLabel* wrappedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The returned references point at the globals themselves, so every step window built with it
// moves the same number and flag.
WizardState WizardState::Project()
{
    return {ModMain::WizardScreen, ModMain::WizardCancel};
}

WizardState WizardState::AutoFill()
{
    return {ModMain::AutoFill_Screen, ModMain::AutoFill_Cancel};
}

WizardStep::WizardStep(WizardState state, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), state(state)
{
    setObjectName(name);
    setWindowTitle(caption);
    DialogFrame::CloseButtonOnly(*this);
    // Modal to the window it belongs to only: the help stays usable beside it.
    if (parent) setWindowModality(Qt::WindowModal);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picWizard"));
    picture->setPixmap(wizardPicture());
    picture->setAlignment(Qt::AlignTop);
    // body sits inside top beside the picture; Body() hands it to subclasses, and SetMessage
    // inserts above what is already there.
    body = new QVBoxLayout;
    body->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(body, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("fraLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addWidget(buildButtonRow());
}

QWidget* WizardStep::buildButtonRow()
{
    auto* row = new QWidget(this);
    cmdBack = StepControls::Button(QStringLiteral("cmdBack"), QStringLiteral("&Back"), row);
    cmdNext = StepControls::Button(QStringLiteral("cmdNext"), QStringLiteral("&Next"), row);
    cmdCancel = StepControls::Button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), row);
    cmdNext->setDefault(true);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(cmdBack);
    layout->addWidget(cmdNext);
    layout->addSpacing(12);
    layout->addWidget(cmdCancel);
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    return row;
}

QLabel* WizardStep::SetMessage(const QString& text)
{
    auto* label = wrappedLabel(QStringLiteral("lblMessage"), text, this);
    // Inserted at index 0 with a spacing at index 1, so the message stays on top even when the
    // step added its controls first.
    body->insertWidget(0, label);
    body->insertSpacing(1, 6);
    return label;
}

void WizardStep::MakeWelcome(const QString& heading, const QString& text)
{
    auto* title = wrappedLabel(QStringLiteral("lblHeading"), heading, this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    body->addWidget(title);
    body->addSpacing(16);
    body->addWidget(wrappedLabel(QStringLiteral("lblWelcome"), text, this));
    body->addStretch(1);
    body->addWidget(wrappedLabel(QStringLiteral("lblContinue"), QStringLiteral("To continue, click Next."), this));
    auto* show = new QCheckBox(QStringLiteral("Display this welcome screen at startup."), this);
    show->setObjectName(QStringLiteral("chkShowWelcome"));
    show->setChecked(true);
    body->addWidget(show);
    cmdBack->setVisible(false);
    cmdBack->setEnabled(false);
}

void WizardStep::MakeFinish(const QString& message)
{
    SetMessage(message);
    body->addStretch(1);
    cmdNext->setText(QStringLiteral("&Finish"));
}

void WizardStep::cmdNext_Click()
{
    Advance();
}

void WizardStep::cmdBack_Click()
{
    --state.screen;
    accept();
}

void WizardStep::cmdCancel_Click()
{
    state.cancel = true;
    accept();
}

void WizardStep::Advance()
{
    ++state.screen;
    accept();
}

bool WizardStep::Refuse(const QString& message, QWidget* focus)
{
    MsgBox::Show(message, MsgBox::vbCritical | MsgBox::vbOKOnly);
    if (focus) focus->setFocus();
    return false;
}

void WizardStep::OpenSubScreen(WizardStep& sub)
{
    // A changed number, e.g. from a Next in the sub-screen, closes this step as well. Back or
    // Cancel in a WizardSubScreen change nothing, so this step stays open.
    const int32_t tempWizardScreen = state.screen;
    sub.exec();
    if (state.screen != tempWizardScreen) accept();
}

// Sized before the dialog places itself, so that it is placed at the size it shows at.
void WizardStep::setVisible(bool visible)
{
    // Never past the screen, whatever a step's controls ask for.
    if (visible) setFixedSize(kStepSize.expandedTo(minimumSizeHint()).boundedTo(WindowPlacement::RoomOnScreen(*this)));
    // The size fixed above: for controls wanting 700 x 400, the 620 x 440 design grows to 700 x
    // 440, then is cut down to the room on screen. This is redone each time the window shows.
    QDialog::setVisible(visible);
}

void WizardStep::showEvent(QShowEvent* event)
{
    if (!laidOut) {
        laidOut = true;
        putButtonsLastInTabOrder();
    }
    QDialog::showEvent(event);
}

// The buttons are made before the step's own controls; the keyboard should
// reach them last, and the focus start on the step's first control (left
// alone, the dialog would start it on Next). A welcome step's check box is
// no choice to start on.
void WizardStep::putButtonsLastInTabOrder()
{
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    // The focus chain runs through every child and returns to the dialog, ending the walk. Buttons
    // and widgets without Tab focus are skipped; first is the first remaining one that is not a
    // check box, last the last remaining one.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w == cmdBack || w == cmdNext || w == cmdCancel || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!first && !qobject_cast<QCheckBox*>(w)) first = w;
        last = w;
    }
    // A step with no such control, like a finish step, keeps the buttons' own order.
    if (!last) return;
    setTabOrder(last, cmdBack);
    setTabOrder(cmdBack, cmdNext);
    setTabOrder(cmdNext, cmdCancel);
    // The focus is placed only when no widget in the dialog has it yet.
    if (first && !focusWidget()) first->setFocus();
}

void WizardStep::keyPressEvent(QKeyEvent* event)
{
    // No button of a step answers Escape.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here so QDialog never sees it, as it would otherwise reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WizardSubScreen::cmdBack_Click()
{
    // Closes with reject(), leaving the number as it was, so OpenSubScreen keeps the calling step
    // open.
    reject();
}

void WizardSubScreen::cmdCancel_Click()
{
    reject();
}

// cancel is read through the reference on each pass, so a flag set inside showStep ends the loop
// before the next step shows.
void RunWizard(int32_t& screen, const bool& cancel, int32_t endNumber,
               const std::function<void(int32_t step)>& showStep)
{
    while (!cancel && screen != endNumber) showStep(screen);
}
