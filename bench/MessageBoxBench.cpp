// What a message box costs from the call until it is painted and closed:
// a short question, a 4,000-byte path, a list of timetables with a
// 10,000-letter name, a megabyte of one word or of many words, which the
// box cuts before laying it out, and prompts of flags or emoji, each of
// which costs a colour emoji font far more to lay out than a letter.
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFontDatabase>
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

void showEach(benchmark::State& state, const QString& text)
{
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

void MessageBox_Show(benchmark::State& state)
{
    showEach(state, prompt(static_cast<Prompt>(state.range(0))));
}
BENCHMARK(MessageBox_Show)
    ->ArgName("prompt")
    ->DenseRange(0, static_cast<int>(Prompt::MegabyteOfWords))
    ->Unit(benchmark::kMillisecond);

// A prompt naming a file whose name is `count` flags, or a megabyte (UTF-8)
// of flags for a count of 0.
void MessageBox_Flags(benchmark::State& state)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        state.SetLabel("no colour emoji font installed (fonts-noto-color-emoji): measured without it");
    const QString flags = QStringLiteral(
        "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9\U0001F1EF\U0001F1F5");
    const qsizetype count = state.range(0) > 0 ? state.range(0) : (1 << 20) / 8; // 8 bytes a flag
    const QString name = flags.repeated(count / 4 + 1).left(4 * count);
    showEach(state, QStringLiteral("Unable to open project file /home/") + name + QStringLiteral(".prdx."));
}
BENCHMARK(MessageBox_Flags)
    ->ArgName("flags")
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// A megabyte (UTF-8) of one pictograph that the colour emoji font draws:
// two units each, but as costly to lay out as a flag.
void MessageBox_MegabyteOfEmoji(benchmark::State& state)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        state.SetLabel("no colour emoji font installed (fonts-noto-color-emoji): measured without it");
    showEach(state, QStringLiteral("\U0001F97A").repeated((1 << 20) / 4)); // 4 bytes each
}
BENCHMARK(MessageBox_MegabyteOfEmoji)->Unit(benchmark::kMillisecond);

} // namespace
