/*
 * Reads the lists the Auto Fill wizard offers, each with one statement on the SQLite connection,
 * leaving out id 1 of subjects, rooms and tutors; the tutors for chosen subjects merge
 * AutoFillData's per-subject lists.
 */
#include "store/AutoFillRequest.h"

#include "store/AutoFillData.h"
#include "store/ModMain.h"

#include <set>

namespace ModMain {

std::vector<NamedRow> AutoFillClassTimetables()
{
    // A timetable appears only when its type is Class and its classid matches a class row.
    return ReadNamedRows(QStringLiteral("SELECT Timetable.id AS id, class.name AS name FROM Timetable, class "
                                        "WHERE Timetable.classid=class.id AND type='Class' ORDER BY class.name;"));
}

int32_t CountAutoFillSubjects()
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS tot FROM subject WHERE id<>1;"));
    // When no row comes back, the count is 0.
    return rs.Eof() ? 0 : rs.Long(QStringLiteral("tot"));
}

std::vector<NamedRow> AutoFillSubjects()
{
    return ReadNamedRows(QStringLiteral("SELECT id, name FROM subject WHERE id<>1 ORDER BY name"));
}

std::vector<NamedRow> AutoFillRooms()
{
    return ReadNamedRows(QStringLiteral("SELECT id, name FROM room WHERE id<>1 ORDER BY name"));
}

std::vector<NamedRow> AutoFillTutors()
{
    return ReadNamedRows(QStringLiteral("SELECT id, name FROM tutor WHERE id<>1 ORDER BY name"));
}

std::vector<int32_t> TeachersOfSubjects(const std::vector<int32_t>& subjectIDs)
{
    // The set keeps each tutor once in ascending id: lists {3,5} and {5,7} give 3,5,7.
    std::set<int32_t> teachers;
    for (const auto& [subject, tutors] : AutoFillData::TeachersBySubject(subjectIDs))
        teachers.insert(tutors.begin(), tutors.end());
    return {teachers.begin(), teachers.end()};
}

} // namespace ModMain
