// What printing costs on a big school: building the document of all its
// timetables and laying out the pages, and drawing every page to PDF.
#include "SharedFixture.h"
#include "fixture/BigSchool.h"
#include "fixture/TestProject.h"
#include "resources/frmPrintPreview.h"
#include "store/ModMain.h"

#include <QBuffer>
#include <QComboBox>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

// The big school with a preview window of all its timetables, two to a page.
struct PreviewOfBigSchool {
    PreviewOfBigSchool()
    {
        ModMain::TimetableID = big.timetables.front();
        preview.cboToPrint->setCurrentIndex(1);
        preview.cboLayout->setCurrentIndex(1);
    }

    TestProject project;
    BigSchool big = BuildBigSchool();
    frmPrintPreview preview;
};

PreviewOfBigSchool& Preview()
{
    return SharedFixture<PreviewOfBigSchool>();
}

void Print_BuildAllTimetables(benchmark::State& state)
{
    frmPrintPreview& preview = Preview().preview;
    for (auto _ : state) preview.DoPrintPreview();
    state.counters["pages"] = preview.Document().PageCount();
    state.counters["timetables"] = double(Preview().big.timetables.size());
}
BENCHMARK(Print_BuildAllTimetables)->Unit(benchmark::kMillisecond);

void Print_AllPagesToPdf(benchmark::State& state)
{
    const PrintDocument& document = Preview().preview.Document();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&out);
        pdf.setPageLayout(document.PageLayout());
        benchmark::DoNotOptimize(document.Print(pdf));
    }
}
BENCHMARK(Print_AllPagesToPdf)->Unit(benchmark::kMillisecond);

} // namespace
