// What a message box costs from the call until it is painted and closed:
// a short question, a 4,000-byte path, a list of timetables with a
// 10,000-letter name, and a megabyte of one word or of many words, which the
// box cuts before laying it out.
#include "platform/MsgBox.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

enum class Prompt { Question, LongPath, LongNameInAList, MegabyteWord, MegabyteOfWords };

QString prompt(Prompt which)
{
    switch (which) {
    case Prompt::Question: return QStringLiteral("Do you want to save the changes to the timetable?");
    case Prompt::LongPath:
        return QStringLiteral("Unable to open project file /home/office/") + QStringLiteral("S").repeated(3980)
            + QStringLiteral(".prdx.\r\nThe file is not a project.");
    case Prompt::LongNameInAList:
        return QStringLiteral("This tutor is also used in the following timetables:\r\nClass 1A\r\n")
            + QStringLiteral("N").repeated(10000) + QStringLiteral("\r\nRoom 2\r\n");
    case Prompt::MegabyteWord: return QStringLiteral("x").repeated(1'000'000);
    case Prompt::MegabyteOfWords: return QStringLiteral("Room 12 ").repeated(125'000);
    }
    return {};
}

void MessageBox_Show(benchmark::State& state)
{
    const QString text = prompt(static_cast<Prompt>(state.range(0)));
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            box->grab(); // painted once, as the user sees it
            box->close();
        });
        benchmark::DoNotOptimize(MsgBox::Show(text, MsgBox::vbCritical));
    }
}
BENCHMARK(MessageBox_Show)
    ->ArgName("prompt")
    ->DenseRange(0, static_cast<int>(Prompt::MegabyteOfWords))
    ->Unit(benchmark::kMillisecond);

} // namespace
