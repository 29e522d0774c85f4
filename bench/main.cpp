// Benchmark entry: the program's folder (for blank.db) and the program's
// application object on the offscreen platform (the display benchmarks build
// the main window), then Google Benchmark's own main; the shared fixtures go
// before the application.
#include "SharedFixture.h"
#include "platform/FatalError.h"
#include "platform/core/AppPath.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PeriodixApplication app(argc, argv);
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    ReleaseSharedFixtures();
    benchmark::Shutdown();
    return 0;
}
