/*
 * Edits the current timetable's axis and hour format. The lists are loaded from the stored format
 * when the dialog is built and written back on OK. Form_Load leaves both lists unselected when
 * ReadTimetableFormat returns nothing. cmdOk_Click stores true for each list whose index is 0,
 * then has the main window reload the timetable so the grid redraws.
 */
#include "editor/frmFormatTimeTable.h"

#include "host/MainWindow.h"
#include "platform/DialogFrame.h"
#include "store/ModMain.h"
#include "store/TimetableFormat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* list(const QString& name, const QStringList& entries, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    // The list starts with no entry chosen, so a timetable without a stored format shows blank
    // lists.
    c->setCurrentIndex(-1);
    return c;
}

} // namespace

frmFormatTimeTable::frmFormatTimeTable(MainWindow& main) : QDialog(main.Window()), main(main)
{
    setObjectName(QStringLiteral("frmFormatTimeTable"));
    setWindowTitle(QStringLiteral("Timetable Format"));
    DialogFrame::CloseButtonOnly(*this);
    buildControls();
    Form_Load();
}

void frmFormatTimeTable::buildControls()
{
    cboAxis = list(QStringLiteral("cboAxis"), {QStringLiteral("Time across top"), QStringLiteral("Days across top")},
                   this);
    cboTimeFormat = list(QStringLiteral("cboTimeFormat"),
                         {QStringLiteral("12 Hour Format"), QStringLiteral("24 Hour Format")}, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Axis:"), cboAxis);
    form->addRow(QStringLiteral("Time format:"), cboTimeFormat);

    const auto buttons = DialogFrame::AddOkCancel(*this, [this] { cmdOk_Click(); });
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons.box);
    setMinimumWidth(320);
}

void frmFormatTimeTable::Form_Load()
{
    const auto format = ModMain::ReadTimetableFormat(ModMain::TimetableID);
    if (!format) return;
    // Index 0 is 12 Hour Format and Time across top, which follows the order the entries were
    // added in buildControls.
    cboTimeFormat->setCurrentIndex(format->time12Hour ? 0 : 1);
    cboAxis->setCurrentIndex(format->timeOnTop ? 0 : 1);
}

void frmFormatTimeTable::cmdOk_Click()
{
    // A list left without a choice stores false.
    ModMain::WriteTimetableFormat(ModMain::TimetableID,
                                  {cboTimeFormat->currentIndex() == 0, cboAxis->currentIndex() == 0});
    // The reload comes after the write, so the grid is rebuilt from the newly stored format.
    main.LoadTimetable(ModMain::TimetableID);
    accept();
}
