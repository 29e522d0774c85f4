/*
 * Runs the clash question and hands its answers back through the ModMain globals gbClash_Return,
 * gbClash_AllowClash and gbClash_ShowDetails, not through the dialog's result code. AllowClash
 * clears gbClash_ShowDetails before each pass. Details sets that flag and closes, so AllowClash
 * lists the busy timetables and opens a fresh dialog. Yes, No, Escape and the close box go through
 * answer, which records the choice and the check box. The box's final state goes back to the
 * caller, and two helpers read and store it as the AllowClashes setting.
 */
#include "editor/frmClash.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/core/Settings.h"
#include "store/Assignment.h"
#include "store/ModMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Design sizes are in twips at fifteen to the pixel, so a 1095 by 375 button becomes 73 by 25
// pixels.
constexpr int kTwipsPerPixel = 15;
const QString kLineBreak = QStringLiteral("\r\n");

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(1095 / kTwipsPerPixel, 375 / kTwipsPerPixel);
    return button;
}

QString detailsText(const QString& sType, const std::vector<int32_t>& BusySlotID, int32_t BusySlotCount)
{
    QString list;
    // One line per name, in the order TimetableNamesOfSlots returns them; with no names only the
    // heading line remains.
    for (const QString& name : ModMain::TimetableNamesOfSlots(BusySlotID, BusySlotCount)) list += name + kLineBreak;
    return QStringLiteral("This ") + sType + QStringLiteral(" is also used in the following timetables:") + kLineBreak
        + list;
}

} // namespace

frmClash::frmClash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClash"));
    DialogFrame::CloseButtonOnly(*this);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    // 3765 twips is 251 pixels, the least width the message keeps before it wraps.
    lblMessage->setMinimumWidth(3765 / kTwipsPerPixel);
    chkDontShow = new QCheckBox(QStringLiteral("Allow clashes and &don't show this again."), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    cmdDetails = addButton(this, QStringLiteral("cmdDetails"), QStringLiteral("Details..."));
    cmdYes = addButton(this, QStringLiteral("cmdYes"), QStringLiteral("&Yes"));
    cmdNo = addButton(this, QStringLiteral("cmdNo"), QStringLiteral("&No"));
    // No is the default and takes the focus, so Enter refuses the clash.
    cmdNo->setDefault(true);

    auto* question = new QHBoxLayout;
    question->addWidget(picIcon);
    question->addWidget(lblMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDetails);
    buttons->addStretch(1);
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    auto* column = new QVBoxLayout(this);
    column->addLayout(question);
    column->addWidget(chkDontShow);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDetails, &QPushButton::clicked, this, &frmClash::cmdDetails_Click);
    connect(cmdYes, &QPushButton::clicked, this, &frmClash::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmClash::cmdNo_Click);
    cmdNo->setFocus();
}

void frmClash::cmdDetails_Click()
{
    ModMain::gbClash_ShowDetails = true;
    // Calls the base reject directly, because frmClash::reject would run cmdNo_Click and overwrite
    // the answer globals.
    QDialog::reject();
}

void frmClash::cmdYes_Click()
{
    answer(true);
}

void frmClash::cmdNo_Click()
{
    answer(false);
}

// Escape and the close box reach here, so both record a No and the box's state.
void frmClash::reject()
{
    cmdNo_Click();
}

void frmClash::answer(bool accept)
{
    // Stored before closing, because AllowClash reads these only after exec returns.
    ModMain::gbClash_Return = accept;
    ModMain::gbClash_AllowClash = chkDontShow->isChecked();
    if (accept)
        QDialog::accept();
    else
        QDialog::reject();
}

namespace ModMain {

bool AllowClash(const QString& sType, int32_t /*ID*/, const std::vector<int32_t>& BusySlotID, int32_t BusySlotCount,
                bool& AllowFutureClashes, QWidget* parent)
{
    // With no parent given, the dialog is centred over the active window.
    if (!parent) parent = QApplication::activeWindow();
    for (;;) {
        // Reset on every pass so that an earlier Details press does not repeat the loop by itself.
        gbClash_ShowDetails = false;
        frmClash dialog(parent);
        // Each pass starts the box from the caller's value, since Details does not record the box.
        dialog.chkDontShow->setChecked(AllowFutureClashes);
        dialog.setWindowTitle(sType + QStringLiteral(" clash."));
        dialog.lblMessage->setText(QStringLiteral("This ") + sType + QStringLiteral(" will be elsewhere at this time. ")
                                   + QStringLiteral("Allow this clash to occur anyway?"));
        dialog.exec();
        if (!gbClash_ShowDetails) break;
        MsgBox::Show(detailsText(sType, BusySlotID, BusySlotCount), MsgBox::vbInformation | MsgBox::vbOKOnly);
    }
    // Reached only after Yes, No, Escape or the close box, which have all written both globals.
    AllowFutureClashes = gbClash_AllowClash;
    return gbClash_Return;
}

bool AllowClashesSetting()
{
    // Any stored text other than exactly "True" reads as false.
    return Settings::Get(Settings::Setting::AllowClashes) == QStringLiteral("True");
}

void SaveAllowClashesSetting(bool allow)
{
    Settings::Save(Settings::Setting::AllowClashes, allow ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace ModMain
