#pragma once

#include "SharedFixture.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"

// A school that benchmarks of several files read without changing it, built
// once per run in a project of its own. Use() opens that project again when
// another benchmark has moved the program's one connection on.
struct SchoolProject {
    explicit SchoolProject(const BigSchoolOptions& options) : big(BuildBigSchool(options)) {}

    SchoolProject& Use()
    {
        reopened = ModMain::SQLite().GetDBFilename() != project.Path();
        if (reopened) ModMain::SQLite().DBOpen(project.Path(), 0);
        return *this;
    }

    TestProject project;
    BigSchool big;
    bool reopened = false; // by the last Use()
};

// The big school: 100 timetables.
struct BigSchoolProject : SchoolProject {
    BigSchoolProject() : SchoolProject({}) {}
};

inline SchoolProject& BigSchoolShared()
{
    return SharedFixture<BigSchoolProject>().Use();
}

// Ten times the big school: 1,000 timetables.
struct TenTimesSchoolProject : SchoolProject {
    TenTimesSchoolProject() : SchoolProject(TenTimesBigSchool()) {}
};

inline SchoolProject& TenTimesSchool()
{
    return SharedFixture<TenTimesSchoolProject>().Use();
}

// The ten-times school's people with ten times its timetables: 10,000. A
// few have names longer than the View button's list shows, which it
// shortens and gives tips: five classes of 200 characters that look like
// markup and a tutor of 10,000 letters, each with ten timetables.
struct TenThousandTimetablesProject : SchoolProject {
    TenThousandTimetablesProject() : SchoolProject(options())
    {
        const QString markup = QStringLiteral("<h1>BIG</h1><table><tr><td>cell</td></tr></table> upper school ");
        for (size_t i = 0; i < 5; ++i)
            rename("Class", big.classes[i], markup.repeated(4).left(200 - 1) + QString::number(i));
        rename("Tutor", big.tutors[0], QStringLiteral("Abcdefghij").repeated(1000));
    }

    static BigSchoolOptions options()
    {
        BigSchoolOptions o = TenTimesBigSchool();
        for (int* count : {&o.classTimetables, &o.tutorTimetables, &o.roomTimetables}) *count *= 10;
        return o;
    }

    static void rename(const char* table, int32_t id, const QString& name)
    {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE %1 SET name = ? WHERE ID = ?").arg(QLatin1String(table)),
                                  {name, id});
    }
};

inline SchoolProject& TenThousandTimetables()
{
    return SharedFixture<TenThousandTimetablesProject>().Use();
}
