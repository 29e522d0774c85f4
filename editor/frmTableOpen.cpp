/*
 * Lists the timetable catalog in a three-column grid (name, type, status) under one title row, and
 * acts on the chosen row. RefreshList rebuilds the grid, keeps each entry's id as its row's data
 * and makes the shown timetable's row current. cmdOk_Click is reached by Open or a double-click;
 * it closes the dialog, then either loads a created timetable through MainWindow or passes a
 * missing one to offerToCreate. Only the status text tells those two cases apart. The
 * constructor's order matters: lblSelect must exist before buildGrid makes the grid its buddy, and
 * cmdOk must exist before RefreshList enables it.
 */
#include "editor/frmTableOpen.h"

#include "host/MainWindow.h"
#include "platform/DialogFrame.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "store/ModMain.h"
#include "store/TimetableCatalog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Shown in the Status column and compared again in cmdOk_Click, so one constant keeps the two
// texts equal.
const QString kNotCreated = QStringLiteral("Not Created");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Not auto-default, so focusing a button does not take Enter away from cmdOk.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmTableOpen::frmTableOpen(MainWindow& main) : QDialog(main.Window()), main(main)
{
    setObjectName(QStringLiteral("frmTableOpen"));
    setWindowTitle(QStringLiteral("Open Timetable"));
    DialogFrame::CloseButtonOnly(*this);
    lblSelect = new QLabel(QStringLiteral("Select the timetable to open:"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    buildGrid();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSelect);
    layout->addWidget(g, 1);
    buildButtonRow(*layout);
    // Pixels, unlike the grid's column widths, which are given in twips.
    resize(520, 420);
    RefreshList();
}

void frmTableOpen::buildGrid()
{
    g = new FlexGrid(this);
    g->setObjectName(QStringLiteral("g"));
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetAllowUserResizing(FlexGrid::ResizeColumns);
    g->SetSortOnTitleClick(true);
    g->SetOneLineCells(true);
    g->SetColWidth(0, 3600);
    g->SetColWidth(1, 1500);
    g->SetColWidth(2, 1800);
    // Names read from the left, whatever their length: set on the column, each row's name cell takes it.
    g->SetColAlignment(0, 1);
    lblSelect->setBuddy(g);
    connect(g, &FlexGrid::DblClick, this, [this] { cmdOk_Click(); });
}

// A row of the dialog's layout, not a widget of its own: every widget made adds to the opening.
void frmTableOpen::buildButtonRow(QBoxLayout& into)
{
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Command1"), this);
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("Open"), this);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    cmdOk->setDefault(true);
    auto* layout = new QHBoxLayout;
    into.addLayout(layout);
    layout->addWidget(Command1);
    layout->addStretch(1);
    layout->addWidget(cmdOk);
    layout->addWidget(cmdCancel);
    connect(Command1, &QPushButton::clicked, this, [this] { RefreshList(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmTableOpen::RefreshList()
{
    g->Clear();
    g->SetRows(1);
    g->SetTextMatrix(0, 0, QStringLiteral("Timetable"));
    g->SetTextMatrix(0, 1, QStringLiteral("Type"));
    g->SetTextMatrix(0, 2, QStringLiteral("Status"));
    // Sized once and filled where they stand: moving the current cell per row costs more than the rows.
    const std::vector<ModMain::CatalogEntry> entries = ModMain::TimetableCatalog();
    // All body rows are made at once; fillRows relies on Rows() being one more than the entry
    // count.
    g->SetRows(1 + int(entries.size()));
    fillRows(entries);
    // When no entry is the shown timetable, the result is -1 and the first body row is chosen
    // instead.
    selectStartRow(shownRow(entries));
    // An empty catalog leaves only the title row, so the grid and Open are disabled and
    // cmdOk_Click has no row to act on.
    const bool any = g->Rows() > 1;
    g->setEnabled(any);
    cmdOk->setEnabled(any);
}

void frmTableOpen::fillRows(const std::vector<ModMain::CatalogEntry>& entries)
{
    {
        // Every body cell is new: the view repaints the list once below
        // instead of hearing of each cell as it is written.
        const QSignalBlocker quiet(g->model());
        for (int r = 1; r < g->Rows(); ++r) {
            // Grid row r holds entry r - 1, because row 0 holds the titles.
            const ModMain::CatalogEntry& e = entries[size_t(r - 1)];
            fillRow(r, e.name, e.type, e.created ? QStringLiteral("Created") : kNotCreated, e.id);
        }
    }
    g->viewport()->update();
}

int frmTableOpen::shownRow(const std::vector<ModMain::CatalogEntry>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].created && entries[i].id == ModMain::TimetableID) return int(i) + 1;
    return -1;
}

void frmTableOpen::fillRow(int r, const QString& name, const QString& type, const QString& status, int32_t id)
{
    g->SetTextMatrix(r, 0, name);
    g->SetTextMatrix(r, 1, type);
    g->SetTextMatrix(r, 2, status);
    // The id that cmdOk_Click and offerToCreate read back.
    g->SetRowData(r, id);
}

void frmTableOpen::selectStartRow(int selectRow)
{
    if (selectRow > 0)
        g->SetRow(selectRow);
    else
        g->SetRow(g->Rows() > 1 ? 1 : -1);
    // Row -1 (no body rows) ends here with nothing selected.
    if (g->Row() < 1) return;
    g->SetCol(0);
    // The selection covers columns 0 and 1 of that row.
    g->SetColSel(1);
    g->ShowCell(g->Row(), 0);
}

void frmTableOpen::cmdOk_Click()
{
    // A row of -1 or 0 leaves no body row to act on, but the dialog closes either way.
    const int r = g->Row();
    accept();
    if (r < 1) return;
    if (g->TextMatrix(r, 2) == kNotCreated)
        offerToCreate(r);
    else
        main.LoadTimetable(g->RowData(r).toInt());
}

void frmTableOpen::offerToCreate(int r)
{
    if (MsgBox::Show(QStringLiteral("Create timetable for ") + g->TextMatrix(r, 0) + QStringLiteral("?"),
                     MsgBox::vbQuestion | MsgBox::vbYesNo)
        != MsgBox::vbYes)
        return;
    // The wizard makes class timetables only: for anyone else it could only refuse.
    if (g->TextMatrix(r, 1) != QLatin1String("Class")) {
        MsgBox::Show(QStringLiteral("Timetables are created for classes only."), MsgBox::vbInformation);
        return;
    }
    // The wizard reads these two values, so they are set before it starts.
    ModMain::WizardWhoID = g->RowData(r).toInt();
    ModMain::WizardType = g->TextMatrix(r, 1);
    main.DoNewTimeTableWizard();
}
