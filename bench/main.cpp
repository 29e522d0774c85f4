// Benchmark entry: the program's folder (for blank.db) and a QCoreApplication,
// as the model expects, then Google Benchmark's own main.
#include "platform/core/AppPath.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
