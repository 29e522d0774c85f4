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

// The ten-times school's people with ten times its timetables: 10,000.
struct TenThousandTimetablesProject : SchoolProject {
    TenThousandTimetablesProject() : SchoolProject(options()) {}

    static BigSchoolOptions options()
    {
        BigSchoolOptions o = TenTimesBigSchool();
        for (int* count : {&o.classTimetables, &o.tutorTimetables, &o.roomTimetables}) *count *= 10;
        return o;
    }
};

inline SchoolProject& TenThousandTimetables()
{
    return SharedFixture<TenThousandTimetablesProject>().Use();
}
