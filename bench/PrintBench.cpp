// What printing costs: building the document of all timetables and laying
// out the pages, on the big school, on the big school with every other
// timetable's periods across the top, with 1,000 timetables, and on a school
// ten times the big one; drawing every page of the big school to PDF; and
// fitting and drawing one printed cell of a 1 MB word (goal: under 20 ms).
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "resources/PrintText.h"
#include "resources/frmPrintPreview.h"
#include "store/ModMain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class School { Big, MixedOrientations, ThousandTimetables, TenTimes };

BigSchoolOptions OptionsOf(School school)
{
    BigSchoolOptions o;
    if (school == School::ThousandTimetables || school == School::TenTimes) {
        o.classTimetables = 500;
        o.tutorTimetables = 300;
        o.roomTimetables = 200;
    }
    if (school == School::TenTimes) {
        o.tutors = 1500;
        o.rooms = 600;
        o.classes = 500;
    }
    return o;
}

void TurnEveryOtherTimetable(const BigSchool& big)
{
    for (size_t n = 1; n < big.timetables.size(); n += 2)
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = 'True' WHERE ID = ?"),
                                  {big.timetables[n]});
}

// A school with a preview window of all its timetables, two to a page.
struct PreviewOfSchool {
    explicit PreviewOfSchool(School which) : school(which), big(BuildBigSchool(OptionsOf(which)))
    {
        if (which == School::MixedOrientations) TurnEveryOtherTimetable(big);
        ModMain::TimetableID = big.timetables.front();
        preview = std::make_unique<frmPrintPreview>();
        preview->cboToPrint->setCurrentIndex(1);
        preview->cboLayout->setCurrentIndex(1);
    }

    School school;
    TestProject project;
    BigSchool big;
    std::unique_ptr<frmPrintPreview> preview;
};

std::unique_ptr<PreviewOfSchool>& Shown()
{
    static std::unique_ptr<PreviewOfSchool> shown;
    return shown;
}

// One school at a time: the project of the school asked for is open. The
// window goes while the application still runs, not at the program's exit.
PreviewOfSchool& Preview(School which)
{
    auto& shown = Shown();
    if (!shown || shown->school != which) {
        shown.reset();
        shown = std::make_unique<PreviewOfSchool>(which);
        static const bool dropped = (qAddPostRoutine([] { Shown().reset(); }), true);
        (void)dropped;
    }
    if (ModMain::SQLite().GetDBFilename() != shown->project.Path()) ModMain::SQLite().DBOpen(shown->project.Path(), 0);
    ModMain::TimetableID = shown->big.timetables.front();
    return *shown;
}

void BuildAllTimetables(benchmark::State& state, School which)
{
    frmPrintPreview& preview = *Preview(which).preview;
    for (auto _ : state) preview.DoPrintPreview();
    state.counters["pages"] = preview.Document().PageCount();
    state.counters["timetables"] = double(Preview(which).big.timetables.size());
}

void Print_BuildAllTimetables(benchmark::State& state)
{
    BuildAllTimetables(state, School::Big);
}
BENCHMARK(Print_BuildAllTimetables)->Unit(benchmark::kMillisecond);

void Print_AllPagesToPdf(benchmark::State& state)
{
    const PrintDocument& document = Preview(School::Big).preview->Document();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&out);
        pdf.setPageLayout(document.PageLayout());
        benchmark::DoNotOptimize(document.Print(pdf));
    }
}
BENCHMARK(Print_AllPagesToPdf)->Unit(benchmark::kMillisecond);

void Print_BuildAllTimetablesMixedOrientations(benchmark::State& state)
{
    BuildAllTimetables(state, School::MixedOrientations);
}
BENCHMARK(Print_BuildAllTimetablesMixedOrientations)->Unit(benchmark::kMillisecond);

// The rebuild after a change of the width: 1,000 timetables.
void Print_BuildAllTimetables1000(benchmark::State& state)
{
    BuildAllTimetables(state, School::ThousandTimetables);
}
BENCHMARK(Print_BuildAllTimetables1000)->Unit(benchmark::kMillisecond);

// 1,500 tutors, 600 rooms, 500 classes and 1,000 timetables.
void Print_BuildAllTimetablesTenTimesSchool(benchmark::State& state)
{
    BuildAllTimetables(state, School::TenTimes);
}
BENCHMARK(Print_BuildAllTimetablesTenTimesSchool)->Unit(benchmark::kMillisecond);

// A cell of the usual size (1000 by 1000 twips) holding a word of a
// million letters: cut to what the cell can show before it is laid out.
// Argument 0: one word of a million letters; 1: a million letters of words;
// 2: a megabyte of flags (each laid out costs hundreds of letters).
QString CellText(int64_t kind)
{
    if (kind == 1) return QStringLiteral("Upper school ").repeated(80'000);
    if (kind == 2) return QStringLiteral("\U0001F1E9\U0001F1EA").repeated(1 << 18);
    return QString(1 << 20, QLatin1Char('m'));
}

void Print_CellOfA1MBText(benchmark::State& state)
{
    const QString word = CellText(state.range(0));
    const PrintText::Style style{QStringLiteral("Times New Roman"), 12, false};
    const QRectF box(30, 30, 940, 940);
    QImage image(50, 50, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(0.05, 0.05);
        PrintText::Draw(painter, box, PrintText::Fit(style, box.size(), word));
    }
}
BENCHMARK(Print_CellOfA1MBText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
