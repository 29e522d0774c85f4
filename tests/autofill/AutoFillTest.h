#pragma once
// A fresh project for the Auto Fill tests, with helpers that read back what
// a fill wrote.

#include "autofill/AutoFillEngine.h"
#include "autofill/frmAutoFill_Progress.h"
#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"

#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// Leaves the request in the AutoFill_ globals, as the wizard does.
inline void SetRequestGlobals(const AutoFill::Request& r)
{
    const auto items = [](const std::vector<int32_t>& ids) {
        std::vector<int32_t> list{0};
        list.insert(list.end(), ids.begin(), ids.end());
        return list;
    };
    ModMain::AutoFill_WhoID = r.TimetableID;
    ModMain::AutoFill_IncludeSubjects = {0};
    ModMain::AutoFill_IncludeSubjectPeriods = {0};
    for (const AutoFill::SubjectRequest& s : r.Subjects) {
        ModMain::AutoFill_IncludeSubjects.push_back(s.SubjectID);
        ModMain::AutoFill_IncludeSubjectPeriods.push_back(s.Periods);
    }
    ModMain::AutoFill_IncludeSubjectsCount = int32_t(r.Subjects.size());
    ModMain::AutoFill_Tutors = items(r.Tutors);
    ModMain::AutoFill_TutorsCount = int32_t(r.Tutors.size());
    ModMain::AutoFill_Rooms = items(r.Rooms);
    ModMain::AutoFill_RoomsCount = int32_t(r.Rooms.size());
    ModMain::AutoFill_MethodID = r.MethodID;
}

// Runs `act` right after the progress window's own handler of its start
// timer has run the fill and returned, as a user acts on the finished
// window: nothing waits on a clock, however long the fill takes.
inline void AfterTheStart(frmAutoFill_Progress& w, std::function<void()> act)
{
    QObject::connect(w.tmrStart, &QTimer::timeout, &w, std::move(act));
}

class AutoFillTest : public ::testing::Test {
protected:
    AutoFillTest() { ModMain::ResetGlobals(); }
    ~AutoFillTest() override { ModMain::ResetGlobals(); }

    static int32_t Count(const QString& sql, const QVariantList& values = {})
    {
        const auto rs = ModMain::SQLite().Execute(sql, values);
        return rs.Eof() ? 0 : rs.Long(QStringLiteral("n"));
    }

    static int32_t AddMethod(int32_t tutorSet, int32_t roomSet, int32_t subjectSet)
    {
        ModMain::SQLite().Execute(QStringLiteral("INSERT INTO Method (name, TutorSet, RoomSet, SubjectSet, ClassSet) "
                                                 "VALUES ('Test', ?, ?, ?, 5)"),
                                  {tutorSet, roomSet, subjectSet});
        return ModMain::SQLite().GetInsertID();
    }

    static void Teaches(int32_t tutor, int32_t subject)
    {
        ModMain::SQLite().Execute(
            QStringLiteral("INSERT INTO SubjectsTaughtByTutor (TutorID, SubjectID) VALUES (?, ?)"), {tutor, subject});
    }
    // Marks the line of a timetable's day or period as a lunch line (its cells stay as they are).
    void MakeLunchLine(const char* titles, int32_t titleID) const
    {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE %1 SET SpecialID = 3 WHERE ID = ?").arg(QLatin1String(titles)),
                                  {titleID});
    }

    // Rows of one kind of assignment in the timetable.
    static int32_t Assignments(const char* table, int32_t timetable)
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM %1, Slot WHERE %1.SlotID = Slot.ID "
                                    "AND Slot.TimetableID = ?")
                         .arg(QLatin1String(table)),
                     {timetable});
    }
    static int32_t Slots(int32_t timetable)
    {
        return Count(QStringLiteral("SELECT COUNT(*) AS n FROM Slot WHERE TimetableID = ?"), {timetable});
    }

    // Every cell's contents, day by day and period by period (empty for a cell without a slot).
    std::vector<CellAssignment> Cells(int32_t timetable) const
    {
        std::vector<CellAssignment> cells;
        for (int d = 1; d <= school.Days(); ++d)
            for (int p = 1; p <= school.Periods(); ++p) {
                const int32_t slot = school.FindSlot(timetable, d, p);
                cells.push_back(slot ? SchoolBuilder::Contents(slot) : CellAssignment{});
            }
        return cells;
    }

    // Every row the timetable's slots hold, ids included, as text.
    static QStringList Rows(int32_t timetable)
    {
        QStringList rows;
        const auto read = [&](const QString& sql) {
            auto rs = ModMain::SQLite().Execute(sql, {timetable});
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList fields;
                for (int c = 0; c < rs.ColumnCount(); ++c) fields << rs.FieldAt(c).toString();
                rows << fields.join(QLatin1Char(' '));
            }
        };
        read(QStringLiteral("SELECT 'Slot', ID, StartTime, Duration, DOW, SpecialID, DayTitleID, TimeTitleID "
                            "FROM Slot WHERE TimetableID = ? ORDER BY ID"));
        for (const char* table : {"SubjectSlot", "TutorSlot", "RoomSlot", "ClassSlot"})
            read(QStringLiteral("SELECT '%1', %1.* FROM %1, Slot WHERE %1.SlotID = Slot.ID AND Slot.TimetableID = ? "
                                "ORDER BY %1.ID")
                     .arg(QLatin1String(table)));
        return rows;
    }

    static AutoFill::Request Ask(int32_t timetable, std::vector<AutoFill::SubjectRequest> subjects,
                                 std::vector<int32_t> tutors, std::vector<int32_t> rooms, int32_t method)
    {
        return {timetable, std::move(subjects), std::move(tutors), std::move(rooms), method};
    }

    TestProject project;
    SchoolBuilder school;
};
