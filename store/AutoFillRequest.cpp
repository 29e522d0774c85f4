#include "store/AutoFillRequest.h"

#include "store/ModMain.h"

namespace ModMain {

std::vector<NamedRow> AutoFillClassTimetables()
{
    return ReadNamedRows(QStringLiteral("SELECT Timetable.id AS id, class.name AS name FROM Timetable, class "
                                        "WHERE Timetable.classid=class.id AND type='Class' ORDER BY class.name;"));
}

int32_t CountAutoFillSubjects()
{
    const auto rs = SQLite().Execute(QStringLiteral("SELECT COUNT(*) AS tot FROM subject WHERE id<>1;"));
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

namespace {

std::vector<int32_t> teachersOf(int32_t subjectID)
{
    auto rs = SQLite().Execute(QStringLiteral("SELECT tutor.id AS ID FROM tutor, subjectstaughtbytutor "
                                              "WHERE subjectstaughtbytutor.tutorid = tutor.id AND subjectid = ?"),
                               {subjectID});
    std::vector<int32_t> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Long(QStringLiteral("ID")));
    return ids;
}

} // namespace

std::vector<int32_t> TeachersOfFirstTaughtSubject(const std::vector<int32_t>& subjectIDs)
{
    for (const int32_t subject : subjectIDs) {
        auto teachers = teachersOf(subject);
        if (!teachers.empty()) return teachers;
    }
    return {};
}

} // namespace ModMain
