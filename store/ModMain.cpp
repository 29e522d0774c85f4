/*
 * Holds the single database connection, created on first use, and puts the shared globals declared
 * in the header back to their start values; ResetGlobals calls ResetWizardLists for the wizard
 * lists.
 */
#include "store/ModMain.h"

#include <memory>

namespace ModMain {
namespace {
std::unique_ptr<clsSQLite>& connection()
{
    // A function-local static, so the pointer lives until the program ends.
    static std::unique_ptr<clsSQLite> db;
    return db;
}
} // namespace

clsSQLite& SQLite()
{
    auto& db = connection();
    if (!db) db = std::make_unique<clsSQLite>();
    return *db;
}

void ResetWizardLists()
{
    // The lists are emptied entirely, leaving no unused element 0 in them.
    WizardDOWIndex = 0;
    WizardHoursIndex = 0;
    WizardHourIncIndex = 0;
    WizardDOW.clear();
    WizardHours.clear();
}

void ResetGlobals()
{
    sSQL.clear();
    TimetableID = 0;
    Timetable_TimeOnTop = false;
    Timetable_TimetableType.clear();
    Timetable_Time12Hour = false;
    gbClash_ShowDetails = gbClash_Return = gbClash_AllowClash = false;
    gBusySlotID.clear();
    gBusySlotCount = 0;
    giTutorEditID = giSubjectEditID = giRoomEditID = giClassEditID = glDialogID = 0;
    WizardCancel = false;
    WizardScreen = 0;
    WizardProjectFilename.clear();
    ResetWizardLists();
    // Reset here, since ResetWizardLists leaves the count untouched.
    WizardHoursCount = 0;
    WizardType.clear();
    WizardWhoID = 0;
    WizardStyleID = 0;
    AutoFill_Cancel = false;
    AutoFill_Screen = 0;
    AutoFill_WhoID = 0;
    AutoFill_IncludeSubjects.clear();
    AutoFill_IncludeSubjectPeriods.clear();
    AutoFill_IncludeSubjectsCount = 0;
    AutoFill_Rooms.clear();
    AutoFill_RoomsCount = 0;
    AutoFill_Tutors.clear();
    AutoFill_TutorsCount = 0;
    AutoFill_MethodID = 0;
    gbUpdateTextNameControls = false;
    gbBackspaced = false;
}

} // namespace ModMain
