/*
 * Tests the text the timetable shows. Period titles follow the global Timetable_Time12Hour flag,
 * and a cell's lines, joined by CRLF, depend on the timetable's type. TimetableCellTexts, which
 * reads every cell of a timetable at once, must give the same text as FormatSlotText for each
 * cell. The last tests cover timetable names, one at a time and all together, and the counts of
 * titles and cells. The slot tests use the StoreTest fixture with a small week built in SetUp.
 */
#include "store/TimetableText.h"
#include "StoreTest.h"

using namespace ModMain;

namespace {
const QString CRLF = QStringLiteral("\r\n");
} // namespace

TEST(TimetableText, PeriodTitlesIn12And24HourForm)
{
    struct Case {
        QTime start;
        int minutes;
        bool twelveHour;
        const char* strip;
        const char* title;
    };
    // No AM or PM is shown. For example, 13:05 for 45 minutes reads "1:05 - 1:50" in 12-hour form,
    // 0:30 shows as 12:30, and 23:30 plus an hour in 24-hour form wraps to "0:30".
    const Case cases[] = {
        {QTime(0, 30), 30, true, "12:30", "12:30 - 1:00"},   {QTime(12, 30), 30, true, "12:30", "12:30 - 1:00"},
        {QTime(11, 30), 60, true, "11:30", "11:30 - 12:30"}, {QTime(13, 5), 45, true, "1:05", "1:05 - 1:50"},
        {QTime(8, 0), 60, true, "8:00", "8:00 - 9:00"},      {QTime(8, 0), 60, false, "8:00", "8:00 - 9:00"},
        {QTime(0, 5), 10, false, "0:05", "0:05 - 0:15"},     {QTime(13, 5), 45, false, "13:05", "13:05 - 13:50"},
        {QTime(23, 30), 60, false, "23:30", "23:30 - 0:30"},
    };
    for (const Case& c : cases) {
        // The format is a global, so each case sets it before formatting.
        Timetable_Time12Hour = c.twelveHour;
        EXPECT_EQ(StripAMPM(c.start), QLatin1String(c.strip)) << c.title;
        EXPECT_EQ(FormatTimeTitle(c.start, c.minutes), QLatin1String(c.title));
    }
    // Reset so later tests start in 24-hour form.
    Timetable_Time12Hour = false;
}

class SlotText : public StoreTest {
protected:
    void SetUp() override
    {
        school.AddWeek(1, 1);
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    }
    int32_t timetable = 0;
};

TEST_F(SlotText, EmptySlotKeepsItsThreeLines)
{
    const int32_t slot = school.SlotAt(timetable, 1, 1);
    for (const char* type : {"Class", "Tutor", "Room"})
        EXPECT_EQ(FormatSlotText(slot, QLatin1String(type)), CRLF + CRLF) << type;
    // Any other type gives empty text; "class" shows that the match is case-sensitive.
    for (const char* type : {"Subject", "class", ""}) EXPECT_EQ(FormatSlotText(slot, QLatin1String(type)), QString());
}

TEST_F(SlotText, LinesFollowTheTimetableType)
{
    const int32_t zed = school.AddTutor(QStringLiteral("Zed Young"), QStringLiteral("ZY"));
    const int32_t abe = school.AddTutor(QStringLiteral("Abe O'Neil"), QStringLiteral("AO'N"));
    const int32_t slot = school.Assign(timetable, 1, 1,
                                       {.tutors = {zed, abe},
                                        .subjects = {school.AddSubject(QStringLiteral("Maths"))},
                                        .rooms = {school.AddRoom(QStringLiteral("R1"))},
                                        .classes = {school.AddClass(QStringLiteral("8A"))}});
    // The tutors are shown by display name, sorted, and joined by ", ": AO'N comes before ZY even
    // though Zed was added first.
    const QString tutors = QStringLiteral("AO'N, ZY");
    // The Class view shows tutors, subject and room; the Tutor view shows class, subject and room;
    // the Room view shows tutors, subject and class.
    const std::pair<const char*, QString> cases[] = {
        {"Class", tutors + CRLF + "Maths" + CRLF + "R1"},
        {"Tutor", "8A" + CRLF + "Maths" + CRLF + "R1"},
        {"Room", tutors + CRLF + "Maths" + CRLF + "8A"},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(FormatSlotText(slot, QLatin1String(type)), text) << type;
}

TEST_F(SlotText, OnlyASubjectLeavesTheOtherLinesEmptyAndANullNameKeepsItsSeparator)
{
    const int32_t slot = school.Assign(timetable, 1, 1, {.subjects = {school.AddSubject(QStringLiteral("Art"))}});
    // With only a subject, the first and third lines are empty.
    EXPECT_EQ(FormatSlotText(slot, QStringLiteral("Class")), CRLF + "Art" + CRLF);

    const int32_t nameless = school.AddTutor(QStringLiteral("x"));
    SQLite().Execute(QStringLiteral("UPDATE Tutor SET DisplayName = NULL WHERE id = ?"), {nameless});
    school.AssignToSlot(slot, {.tutors = {nameless, school.AddTutor(QStringLiteral("Kim"))}});
    // A NULL display name becomes an empty entry that still keeps its ", " separator, and it sorts
    // ahead of "Kim".
    EXPECT_EQ(FormatSlotText(slot, QStringLiteral("Class")), ", Kim" + CRLF + "Art" + CRLF);
}

// A busy timetable whose names sort differently by case and by accent:
// every cell's text read at once equals the cell's own, in every view.
TEST_F(SlotText, TextsReadAtOnceEqualEachCellsOwn)
{
    school.AddWeek(3, 4);
    const QString names[] = {QStringLiteral("adams"),     QStringLiteral("Adams"),    QStringLiteral("\u00C9mile"),
                             QStringLiteral("emile"),     QStringLiteral("Zo\u00EB"), QStringLiteral("zed"),
                             QStringLiteral("\u00D6laf"), QStringLiteral("olaf")};
    CellAssignment people;
    for (const QString& n : names) {
        people.tutors.push_back(school.AddTutor(n));
        people.subjects.push_back(school.AddSubject(n));
        people.rooms.push_back(school.AddRoom(n));
        people.classes.push_back(school.AddClass(n));
    }
    // Index 7 is "olaf", whose display name becomes NULL.
    SQLite().Execute(QStringLiteral("UPDATE Tutor SET DisplayName = NULL WHERE id = ?"), {people.tutors[7]});
    const int32_t busy = school.AddClassTimetable(people.classes[0]);
    // The other timetable gets identical cells, so reading busy at once must not pick up its rows.
    const int32_t other = school.AddClassTimetable(people.classes[1]);
    std::vector<int32_t> cells;
    for (int cell = 0; cell < 12; ++cell) {
        // Cell n holds n % 4 of each kind (none in cells 0, 4, 8), drawn from
        // the names in an order of their own.
        const auto some = [&](const std::vector<int32_t>& ids) {
            std::vector<int32_t> picked;
            // For cell 6, two picks are made: indexes 30 % 8 = 6 and 33 % 8 = 1, that is the
            // accented Olaf and "Adams".
            for (int k = 0; k < cell % 4; ++k) picked.push_back(ids[size_t(cell * 5 + k * 3) % ids.size()]);
            return picked;
        };
        const CellAssignment a{some(people.tutors), some(people.subjects), some(people.rooms), some(people.classes)};
        // Cell n goes to day n / 4 + 1 and period n % 4 + 1; for example, cell 6 is day 2, period
        // 3.
        cells.push_back(school.Assign(busy, cell / 4 + 1, cell % 4 + 1, a));
        school.Assign(other, cell / 4 + 1, cell % 4 + 1, a);
    }
    // Binary order: capitals before small letters, accented letters last.
    school.AssignToSlot(cells[0], {.tutors = {people.tutors[2], people.tutors[1], people.tutors[0]}});
    // "Adams" sorts before "adams", and U+00C9 sorts after every ASCII letter, so the accented
    // Emile comes last.
    EXPECT_EQ(FormatSlotText(cells[0], QStringLiteral("Class")),
              QStringLiteral("Adams, adams, \u00C9mile") + CRLF + CRLF);

    for (const char* type : {"Class", "Tutor", "Room", "Subject"}) {
        // Subject is included although FormatSlotText gives empty text for it; the batch read must
        // match that too.
        const TimetableCellTexts texts(busy, QLatin1String(type));
        for (const int32_t slot : cells)
            EXPECT_EQ(texts.Text(slot), FormatSlotText(slot, QLatin1String(type))) << type << " slot " << slot;
    }
}

using TimetableNames = StoreTest;
using TimetableTotals = StoreTest;

TEST_F(TimetableNames, ByTypeAndWithoutOwner)
{
    school.AddWeek(1, 1);
    const int32_t cls = school.AddClass(QStringLiteral("7'B"));
    const int32_t tutor = school.AddTutor(QStringLiteral("Ann Smith"), QStringLiteral("AS"));
    const int32_t room = school.AddRoom(QStringLiteral("Lab"));
    const std::pair<int32_t, const char*> cases[] = {
        {school.AddClassTimetable(cls), "Class 7'B"},
        {school.AddTutorTimetable(tutor), "Tutor Ann Smith"},
        {school.AddRoomTimetable(room), "Room Lab"},
        {9999, ""},
    };
    // A name is the type followed by the owner's name; for an id with no timetable the name is
    // empty.
    for (const auto& [id, name] : cases) EXPECT_EQ(GetTimetableName(id), QString::fromUtf8(name)) << id;

    const int32_t orphan = school.AddClassTimetable(school.AddClass(QStringLiteral("Gone")));
    SQLite().Execute(QStringLiteral("DELETE FROM Class WHERE name = 'Gone'"));
    // Once the owner row is gone, the name is empty.
    EXPECT_EQ(GetTimetableName(orphan), QString());
    SQLite().Execute(QStringLiteral("UPDATE Timetable SET Type = 'Other' WHERE ID = ?"), {cases[0].first});
    // The 'Other' type gives an empty name.
    EXPECT_EQ(GetTimetableName(cases[0].first), QString());

    // All names at once: the same texts, in id order.
    std::vector<NamedRow> one;
    for (const int32_t id : {cases[0].first, cases[1].first, cases[2].first, orphan})
        one.push_back({id, GetTimetableName(id)});
    // Timetables whose names are empty are still listed, in id order.
    EXPECT_EQ(AllTimetableNames(), one);
}

TEST_F(TimetableTotals, CountTitlesCellsAndSubjects)
{
    school.AddWeek(5, 8);
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t maths = school.AddSubject(QStringLiteral("Maths"));
    const int32_t art = school.AddSubject(QStringLiteral("Art"));
    school.Assign(tt, 1, 1, {.subjects = {maths, art}});
    school.Assign(tt, 2, 3, {.subjects = {maths}});
    school.Assign(tt, 4, 4, {.tutors = {school.AddTutor(QStringLiteral("T"))}});

    EXPECT_EQ(GetTotalDayTitlesForTimetable(tt), 5);
    EXPECT_EQ(GetTotalTimeTitlesForTimetable(tt), 8);
    // Five days times eight periods gives 40 cells.
    EXPECT_EQ(GetTotalSlotsForTimetable(tt), 40);
    // Three cells hold something: a cell with two subjects counts once, and one that has only a
    // tutor counts too.
    EXPECT_EQ(GetTotalAllocatedSlotsForTimetable(tt), 3);

    for (const int32_t missing : {0, -1, 9999}) {
        // Ids 0, -1 and 9999 name no timetable, and every count for them is 0.
        EXPECT_EQ(GetTotalDayTitlesForTimetable(missing), 0);
        EXPECT_EQ(GetTotalTimeTitlesForTimetable(missing), 0);
        EXPECT_EQ(GetTotalSlotsForTimetable(missing), 0);
        EXPECT_EQ(GetTotalAllocatedSlotsForTimetable(missing), 0);
    }
}
