// The new project's file, templates and titles as the wizard writes them.
#include "store/ProjectSetup.h"
#include "StoreTest.h"
#include "platform/core/AppPath.h"
#include "store/Project.h"
#include "store/TimeText.h"
#include "support/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>

#include <vector>

using ModMain::SQLite;

namespace {

struct Row {
    QString text;
    qlonglong duration;
    qlonglong pos;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rows(const QString& sql, const QString& textColumn, const QString& numberColumn)
{
    auto rs = SQLite().Execute(sql);
    std::vector<Row> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back(
            {rs.Text(textColumn), rs.Field(numberColumn).toLongLong(), rs.Field(QStringLiteral("Pos")).toLongLong()});
    return out;
}

std::vector<Row> periods()
{
    return rows(QStringLiteral("SELECT StartTime, Duration, Pos FROM ProjectTimeTitle ORDER BY ID"),
                QStringLiteral("StartTime"), QStringLiteral("Duration"));
}

std::vector<Row> days()
{
    return rows(QStringLiteral("SELECT DOW, SpecialID, Pos FROM ProjectDayTitle ORDER BY ID"), QStringLiteral("DOW"),
                QStringLiteral("SpecialID"));
}

std::vector<QTime> hours(std::initializer_list<std::pair<int, int>> hm)
{
    std::vector<QTime> out;
    for (const auto& [h, m] : hm) out.emplace_back(h, m);
    return out;
}

} // namespace

class ProjectSetupTest : public StoreTest {};

TEST_F(ProjectSetupTest, BuiltInSpansCutIntoWholeSteps)
{
    struct Case {
        int span;
        int step;
        int count;
        QTime last;
    };
    const std::vector<Case> cases = {
        {0, 60, 8, QTime(15, 0)}, {0, 120, 4, QTime(14, 0)}, {1, 60, 10, QTime(16, 0)}, {1, 120, 5, QTime(15, 0)},
        {2, 60, 9, QTime(16, 0)}, {2, 120, 5, QTime(16, 0)}, {3, 60, 9, QTime(17, 0)},  {3, 120, 5, QTime(17, 0)},
    };
    const auto& spans = ProjectSetup::BuiltInHourSpans();
    ASSERT_EQ(spans.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(spans[c.span].text.toStdString() + " / " + std::to_string(c.step));
        const auto times = ProjectSetup::SpanTimes(spans[c.span].start, spans[c.span].end, c.step);
        ASSERT_EQ(int(times.size()), c.count);
        EXPECT_EQ(times.front(), spans[c.span].start);
        EXPECT_EQ(times.back(), c.last);
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_EQ(ProjectSetup::MinutesBetween(times[i - 1], times[i]), c.step);
    }
    // Late spans stop at the end of the day instead of wrapping round to the morning.
    EXPECT_EQ(ProjectSetup::SpanTimes(QTime(22, 0), QTime(23, 59), 60), hours({{22, 0}, {23, 0}}));
}

TEST_F(ProjectSetupTest, PeriodsAndDaysAreWrittenInOrderFromOne)
{
    ProjectSetup::WriteProjectTitles(
        hours({{8, 0}, {10, 0}, {12, 0}, {14, 0}}),
        {QStringLiteral("Monday"), QStringLiteral("Dzień 'B'"), QStringLiteral(" Friday ")});
    EXPECT_EQ(periods(),
              (std::vector<Row>{{"8:00:00 AM ", 120, 1}, {"10:00:00 AM ", 120, 2}, {"12:00:00 PM ", 120, 3}}));
    EXPECT_EQ(days(), (std::vector<Row>{{"Monday", 1, 1}, {"Dzień 'B'", 1, 2}, {" Friday ", 1, 3}}));
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM ProjectTimeTitle WHERE Width=1600 AND Height=600 "
                                       "AND SpecialID=1")),
              3);
    EXPECT_EQ(countRows(QStringLiteral("SELECT COUNT(*) AS n FROM ProjectDayTitle WHERE Width=600 AND Height=600")), 3);
}

TEST_F(ProjectSetupTest, UnevenAndOddBoundariesAreKeptAsGiven)
{
    // A half-hour lunch line and a pair given backwards: nothing is sorted.
    ProjectSetup::WriteProjectTitles(hours({{11, 0}, {12, 0}, {12, 30}, {13, 30}, {13, 0}}), {});
    EXPECT_EQ(periods(),
              (std::vector<Row>{
                  {"11:00:00 AM ", 60, 1}, {"12:00:00 PM ", 30, 2}, {"12:30:00 PM ", 60, 3}, {"1:30:00 PM ", -30, 4}}));
    EXPECT_TRUE(days().empty());
}

TEST_F(ProjectSetupTest, TooFewBoundariesOrNoDaysWriteNothing)
{
    ProjectSetup::WriteProjectTitles({}, {});
    ProjectSetup::WriteProjectTitles(hours({{8, 0}}), {});
    EXPECT_TRUE(periods().empty());
    EXPECT_TRUE(days().empty());
}

TEST_F(ProjectSetupTest, SavedTemplatesAreListedLastAndReadBack)
{
    const auto before = ProjectSetup::DayTemplates();
    const int32_t dayId = ProjectSetup::SaveDayTemplate(QStringLiteral("Kids' week"),
                                                        {QStringLiteral("Mon"), QStringLiteral("Tue's")});
    const auto after = ProjectSetup::DayTemplates();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back().id, dayId);
    EXPECT_EQ(after.back().name, "Kids' week");
    EXPECT_EQ(ProjectSetup::DayTemplateDays(dayId), (std::vector<QString>{"Mon", "Tue's"}));

    EXPECT_TRUE(ProjectSetup::HourTemplates().empty());
    const auto times = hours({{8, 0}, {9, 0}, {13, 30}});
    const int32_t hourId = ProjectSetup::SaveHourTemplate(QStringLiteral("Short"), times);
    ASSERT_EQ(ProjectSetup::HourTemplates().size(), 1u);
    EXPECT_EQ(ProjectSetup::HourTemplateTimes(hourId), times);
    auto rs = SQLite().Execute(
        QStringLiteral("SELECT name, Pos FROM HourTemplateItem WHERE HourTemplateID=? ORDER BY Pos"), {hourId});
    EXPECT_EQ(rs.Text(QStringLiteral("name")), TimeText::Format(QTime(8, 0)));
    EXPECT_EQ(rs.Long(QStringLiteral("Pos")), 0);
}

TEST_F(ProjectSetupTest, FirstTimetableOnlyWhenThereIsOne)
{
    EXPECT_FALSE(ProjectSetup::FirstTimetableID().has_value());
    school.AddWeek(2, 2);
    const int32_t id = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    EXPECT_EQ(ProjectSetup::FirstTimetableID(), id);
}

class TemplateCopyTest : public ::testing::Test {
protected:
    void TearDown() override { AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR)); }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(TemplateCopyTest, MakesOrReplacesAProjectFile)
{
    const QByteArray blank = contents(AppPath::File(QStringLiteral("blank.db")));
    ASSERT_FALSE(blank.isEmpty());
    const QString target = dir.filePath(QStringLiteral("School.PRDX"));
    for (const QByteArray& old : {QByteArray(), QByteArray("an older project")}) {
        if (!old.isEmpty()) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const auto result = ProjectSetup::CopyTemplate(target);
        EXPECT_TRUE(result.ok) << result.description.toStdString();
        EXPECT_EQ(contents(target), blank);
        // Marked as this program's until it is opened and closed.
        EXPECT_TRUE(QFile::exists(target + QStringLiteral(".lock")));
        ASSERT_TRUE(Project::Open(target));
        Project::Close();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"School.PRDX"}); // nothing left beside it
}

TEST_F(TemplateCopyTest, TheOldFileIsReplacedInOneStep)
{
    const QString target = dir.filePath(QStringLiteral("School.PRDX"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older project");
    }
    // Renamed over, the old file is never deleted first: a program ended
    // half-way leaves the old file or the new one, never neither.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_DELETE | IN_MOVED_TO), 0);
    ASSERT_TRUE(ProjectSetup::CopyTemplate(target).ok);
    Project::Close();
    QStringList deleted, movedTo;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            (event->mask & IN_DELETE ? deleted : movedTo) << name;
            p += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_FALSE(deleted.contains(QStringLiteral("School.PRDX"))) << deleted.join(u',').toStdString();
    EXPECT_TRUE(movedTo.contains(QStringLiteral("School.PRDX")));
}

TEST_F(TemplateCopyTest, AProjectOpenInAnotherProgramIsNotReplaced)
{
    const QString target = dir.filePath(QStringLiteral("School.PRDX"));
    ASSERT_TRUE(QFile::copy(AppPath::File(QStringLiteral("blank.db")), target));
    const QByteArray before = contents(target);
    OtherProgram other(target);
    const auto result = ProjectSetup::CopyTemplate(target);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.description.contains(target));
    EXPECT_TRUE(result.description.contains(QStringLiteral("another Periodix program")))
        << result.description.toStdString();
    EXPECT_EQ(contents(target), before);
    other.Exit();
    EXPECT_TRUE(ProjectSetup::CopyTemplate(target).ok);
    Project::Close();
}

TEST_F(TemplateCopyTest, FailureSaysWhyAndKeepsTheOldFile)
{
    // The message names the user's file; a file of the user's that looks
    // like a leftover of ours is no business of the copy.
    const QString unwritable = dir.filePath(QStringLiteral("missing/School.PRDX"));
    const auto noFolder = ProjectSetup::CopyTemplate(unwritable);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_TRUE(noFolder.description.startsWith(QStringLiteral("Cannot create ") + unwritable + QStringLiteral(": ")))
        << noFolder.description.toStdString();
    EXPECT_NE(noFolder.number, 0);
    const QString usersPart = dir.filePath(QStringLiteral("School.PRDX.part"));
    {
        QFile f(usersPart);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }

    const QString target = dir.filePath(QStringLiteral("School.PRDX"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QTemporaryDir emptyProgramFolder;
    AppPath::SetProgramFolder(emptyProgramFolder.path());
    const auto noTemplate = ProjectSetup::CopyTemplate(target);
    EXPECT_FALSE(noTemplate.ok);
    EXPECT_FALSE(noTemplate.description.isEmpty());
    EXPECT_EQ(contents(target), QByteArray("keep me"));
    EXPECT_EQ(contents(usersPart), QByteArray("the user's own file"));
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    EXPECT_TRUE(ProjectSetup::CopyTemplate(target).ok);
    Project::Close();
    EXPECT_EQ(contents(usersPart), QByteArray("the user's own file"));
}
