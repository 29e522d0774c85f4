// Editing the shown timetable: presses on the lists and the name boxes act
// on the grid's current cell; special periods, the lunch line, the tutor
// list's Details.
#include "editor/frmMain.h"

#include "editor/CellEditing.h"
#include "editor/NameBoxes.h"
#include "editor/ResourcePanel.h"
#include "editor/SpecialPeriods.h"
#include "editor/TimetableView.h"
#include "store/SpecialPeriods.h"

#include <QCursor>
#include <QMenu>

using ModMain::EntityKind;

// Must run after the grid, the view and the panels exist. CellEditing watches every panel and pops
// up the tutor menu at the cursor. SpecialPeriods works on g and reaches the lists and the table
// through callbacks. NameBoxes uses the cell editor, so it is created last.
void frmMain::connectEditing()
{
    cellEditing_ = std::make_unique<CellEditing>(*view_, this,
                                                 [this] { mnuTutorRightClick->popup(QCursor::pos()); });
    for (ResourcePanel* panel : panels_) cellEditing_->Watch(*panel);
    specialPeriods_ = std::make_unique<SpecialPeriods>(
        *g, [this] { g_Click(); }, [this](int32_t ID) { RefreshTable(ID); });
    // Only the tutor, subject and room panels are passed, so the class panel's name box is left
    // out.
    nameBoxes_ = std::make_unique<NameBoxes>(
        *view_, *cellEditing_,
        std::vector<ResourcePanel*>{&Panel(EntityKind::Tutor), &Panel(EntityKind::Subject), &Panel(EntityKind::Room)});
}

void frmMain::mnuFormatDefineLunchColumn_Click()
{
    specialPeriods_->DefineLunchColumn();
}

void frmMain::mnuPeriodClear_Click()
{
    // Clear returns the cell to a normal period through the same command used for the special
    // kinds.
    specialPeriods_->PeriodCommand(ModMain::SpecialNormal);
}

void frmMain::mnuPeriodLunch_Click()
{
    specialPeriods_->PeriodCommand(ModMain::SpecialLunch);
}

void frmMain::mnuPeriodBreak_Click()
{
    specialPeriods_->PeriodCommand(ModMain::SpecialBreak);
}

void frmMain::mnuPeriodUnavailable_Click()
{
    specialPeriods_->PeriodCommand(ModMain::SpecialUnavailable);
}

void frmMain::mnuTutorRightClick_Details_Click()
{
    cellEditing_->mnuTutorRightClick_Details_Click();
}
