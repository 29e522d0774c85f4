// Lists that no one sorts come in the order the rows were made (id order),
// whatever order the engine could read them in instead.

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"

#include "store/CreateTimetable.h"
#include "store/ProjectSetup.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

template <typename Row>
std::vector<int32_t> idsOf(const std::vector<Row>& rows)
{
    std::vector<int32_t> ids;
    for (const Row& r : rows) ids.push_back(r.id);
    return ids;
}

void run(const QString& sql)
{
    ModMain::SQLite().Execute(sql);
}

struct OrderCase {
    const char* list;
    const char* table;
    // Rows whose id order differs from the indexed column's order, and the index.
    std::function<void(SchoolBuilder&)> make;
    // The ids as the store hands them to the window.
    std::function<std::vector<int32_t>()> read;
};

} // namespace

class RowOrder : public ::testing::Test {};

TEST_F(RowOrder, UnsortedListsComeInIdOrderWithAnIndexPresent)
{
    const OrderCase cases[] = {
        {"day templates", "DOWTemplate",
         [](SchoolBuilder&) {
             run(QStringLiteral("INSERT INTO DOWTemplate (name) VALUES ('A short week')"));
             run(QStringLiteral("CREATE INDEX ixOrderTest ON DOWTemplate (name)"));
         },
         [] { return idsOf(ProjectSetup::DayTemplates()); }},
        {"hour templates", "HourTemplate",
         [](SchoolBuilder&) {
             run(QStringLiteral("INSERT INTO HourTemplate (name) VALUES ('Zebra day')"));
             run(QStringLiteral("INSERT INTO HourTemplate (name) VALUES ('A half day')"));
             run(QStringLiteral("CREATE INDEX ixOrderTest ON HourTemplate (name)"));
         },
         [] { return idsOf(ProjectSetup::HourTemplates()); }},
        {"styles", "Style",
         [](SchoolBuilder&) {
             run(QStringLiteral("INSERT INTO Style (name) VALUES ('A plain look')"));
             run(QStringLiteral("CREATE INDEX ixOrderTest ON Style (name)"));
         },
         [] { return idsOf(ModMain::StyleChoices()); }},
        {"first timetable", "Timetable",
         [](SchoolBuilder& school) {
             // Timetables 1, 2, 3 for classes of ids 3, 2, 4: neither
             // class order nor its reverse starts at timetable 1.
             const int32_t a = school.AddClass(QStringLiteral("7A"));
             const int32_t b = school.AddClass(QStringLiteral("7B"));
             const int32_t c = school.AddClass(QStringLiteral("7C"));
             for (const int32_t owner : {b, a, c}) school.AddClassTimetable(owner);
             run(QStringLiteral("CREATE INDEX ixOrderTest ON Timetable (ClassID)"));
         },
         [] {
             const auto first = ProjectSetup::FirstTimetableID();
             return first ? std::vector<int32_t>{*first} : std::vector<int32_t>{};
         }},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.list);
        TestProject fresh;
        SchoolBuilder school;
        c.make(school);
        // Where the index would not be read (a table no wider than it), the
        // engine returns the rows of a statement without ORDER BY backwards.
        run(QStringLiteral("PRAGMA reverse_unordered_selects = ON"));
        const std::vector<int32_t> ids = c.read();
        ASSERT_GE(ids.size(), 1u);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        // Whatever the index, the list starts at the first row made.
        const QString first = QStringLiteral("SELECT MIN(id) AS n FROM %1").arg(QLatin1String(c.table));
        EXPECT_EQ(ids.front(), ModMain::SQLite().Execute(first).Long(QStringLiteral("n")));
    }
}
