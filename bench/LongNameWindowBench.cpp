// What showing the main window costs when a class has a name of a million
// letters (written by another tool), beside the same project with short
// names: the View button's list, the lists and the grid show it shortened,
// so the two must cost about the same.
#include "Schools.h"
#include "SharedFixture.h"
#include "editor/frmMain.h"
#include "platform/NameLists.h"
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <benchmark/benchmark.h>

namespace {

// The default school, its first timetable a class's.
struct LongNameSchoolProject : SchoolProject {
    LongNameSchoolProject() : SchoolProject({}) { Settings::SetStorageFolder(settings.path()); }

    // Names the first timetable's class `name`.
    void NameTheClass(const QString& name) const
    {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Class SET name = ? WHERE ID = "
                                                 "(SELECT ClassID FROM Timetable WHERE ID = ?)"),
                                  {name, big.timetables.front()});
    }

    QTemporaryDir settings; // no LastDB of the user's
};

// A name of a million letters with a few blanks, a tab and line breaks in it.
QString MillionLetters()
{
    QString name = QStringLiteral("Upper school\tgroup\r\n");
    while (name.size() < 1'000'000) name += QStringLiteral("Abcdefghijklmnopqrstuvwxyz0123456789 ");
    return name;
}

// Builds the main window, shows the class's timetable in it and paints it.
void showWindow(int32_t timetable)
{
    frmMain& w = frmMain::Instance();
    ModMain::TimetableID = 0;
    w.LoadTimetable(timetable);
    w.show();
    QCoreApplication::processEvents();
    w.repaint();
    frmMain::Destroy();
}

// First argument 0: short names; 1: the class's name a million letters
// long. Second: 0 shows the class's own timetable (its name in the title
// and the View list), 1 a tutor's (the class's name in the list of classes
// too).
void LongNames_ShowWindow(benchmark::State& state)
{
    LongNameSchoolProject& school = SharedFixture<LongNameSchoolProject>();
    school.Use();
    school.NameTheClass(state.range(0) ? MillionLetters() : QStringLiteral("7B"));
    const BigSchoolOptions sizes;
    const int32_t shown = school.big.timetables.at(state.range(1) ? size_t(sizes.classTimetables) : 0);
    for (auto _ : state) showWindow(shown);
    school.NameTheClass(QStringLiteral("7B"));
}
BENCHMARK(LongNames_ShowWindow)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// A rest of the pointer on a list entry of a million letters, which brings
// its tip; beside an entry of ten letters, too long for the list as well.
void LongNames_RestOnListEntry(benchmark::State& state)
{
    QListWidget list;
    NameLists::FitToWidth(list);
    list.addItem(state.range(0) ? MillionLetters() : QStringLiteral("Abcdefghij"));
    list.resize(40, 60);
    list.show();
    const QPoint at = list.visualItemRect(list.item(0)).center();
    for (auto _ : state) {
        QHelpEvent rest(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list.viewport(), &rest);
        QToolTip::hideText();
    }
}
BENCHMARK(LongNames_RestOnListEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
