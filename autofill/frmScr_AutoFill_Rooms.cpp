/*
 * Lets the user pick the rooms for the fill from a multi-select list of ModMain::AutoFillRooms.
 * Form_Load reselects the ids stored in AutoFill_Rooms, or every room when the stored count is
 * zero. Next writes the selection back with AutoFillLists::StoreSelected and advances.
 */
#include "autofill/frmScr_AutoFill_Rooms.h"

#include "autofill/AutoFillLists.h"
#include "store/AutoFillRequest.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QListWidget>
#include <QVBoxLayout>

frmScr_AutoFill_Rooms::frmScr_AutoFill_Rooms(QWidget* parent)
    : WizardStep(WizardState::AutoFill(), QStringLiteral("frmScr_AutoFill_Rooms"),
                 QStringLiteral("Choose the rooms to use in the timetable"), parent)
{
    SetMessage(QStringLiteral("Choose the rooms you would like to include in this timetable."));
    lstRooms = AutoFillLists::AddMultiSelectList(*Body(), this, QStringLiteral("lstRooms"),
                                                 QStringLiteral("Select the rooms to include:"));
    Form_Load();
}

void frmScr_AutoFill_Rooms::Form_Load()
{
    using ModMain::AutoFill_Rooms, ModMain::AutoFill_RoomsCount;
    AutoFillLists::Fill(*lstRooms, ModMain::AutoFillRooms());
    for (int i = 0; i < lstRooms->count(); ++i) {
        const int32_t id = Common::ItemData(*lstRooms, i);
        // A count of zero means nothing was stored yet in this run, so all rooms are selected; a
        // stored count of 2 holding ids 4 and 7 selects just those two rooms.
        lstRooms->item(i)->setSelected(AutoFill_RoomsCount == 0
                                       || AutoFillLists::Holds(AutoFill_Rooms, AutoFill_RoomsCount, id));
    }
    // This clears the current row without touching the selection, so the selection made above
    // stays exactly as set.
    lstRooms->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void frmScr_AutoFill_Rooms::cmdNext_Click()
{
    AutoFillLists::StoreSelected(*lstRooms, ModMain::AutoFill_Rooms, ModMain::AutoFill_RoomsCount);
    Advance();
}
