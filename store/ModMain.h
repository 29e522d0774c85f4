#pragma once

#include "store/clsSQLite.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

// The program's shared state: the one database connection, the timetable
// shown in the main window, and the values that pass between a window and
// the dialogs and wizards it opens. Ids are 32-bit throughout. Arrays that
// the program indexes from 1 keep an unused element 0.
namespace ModMain {

// The one connection, created on first use and kept to the end of the run.
clsSQLite& SQLite();

inline QString sSQL;

// The shown timetable.
inline int32_t TimetableID = 0; // 0: none shown
inline bool Timetable_TimeOnTop = false;
inline QString Timetable_TimetableType;
inline bool Timetable_Time12Hour = false;

// The clash question.
inline bool gbClash_ShowDetails = false;
inline bool gbClash_Return = false;
inline bool gbClash_AllowClash = false;

// Busy slots of the tutor last handled by assignment, items 1..gBusySlotCount.
inline std::vector<int32_t> gBusySlotID;
inline int32_t gBusySlotCount = 0;

// Edit parameters: -1 means a new row.
inline int32_t giTutorEditID = 0;
inline int32_t giSubjectEditID = 0;
inline int32_t giRoomEditID = 0;
inline int32_t giClassEditID = 0;
inline int32_t glDialogID = 0;

// Wizard state of the New Project and Create Timetable wizards.
inline bool WizardCancel = false;
inline int32_t WizardScreen = 0;
inline QString WizardProjectFilename;
inline std::vector<QString> WizardDOW; // items 1..n
inline int32_t WizardDOWIndex = 0;
inline int32_t WizardHoursIndex = 0;
inline int32_t WizardHourIncIndex = 0;
inline std::vector<QTime> WizardHours; // items 1..n
inline int32_t WizardHoursCount = 0;
inline QString WizardType;
inline int32_t WizardWhoID = 0;
inline int32_t WizardStyleID = 0;

// The Auto Fill request.
inline bool AutoFill_Cancel = false;
inline int32_t AutoFill_Screen = 0;
inline int32_t AutoFill_WhoID = 0;
inline std::vector<int32_t> AutoFill_IncludeSubjects; // items 1..count
inline std::vector<int32_t> AutoFill_IncludeSubjectPeriods; // items 1..count
inline int32_t AutoFill_IncludeSubjectsCount = 0;
inline std::vector<int32_t> AutoFill_Rooms;
inline int32_t AutoFill_RoomsCount = 0;
inline std::vector<int32_t> AutoFill_Tutors;
inline int32_t AutoFill_TutorsCount = 0;
inline int32_t AutoFill_MethodID = 0;

// Type-ahead name boxes.
inline bool gbUpdateTextNameControls = false;
inline bool gbBackspaced = false;

// Clears the wizard lists and positions, as both wizard drivers do at start.
void ResetWizardLists();

// Puts every global back to its value at program start (tests).
void ResetGlobals();

} // namespace ModMain
