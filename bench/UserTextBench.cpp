// What a user's text of any length costs where it is shown: the tip of a
// name of a million characters (one word, words, emoji, flags), the tip of
// a long emoji name as the tooltip shows it, a grid cell of a million
// letters or flags drawn and hovered, and a cut of a megabyte of flags.
#include "platform/FlexGrid.h"
#include "platform/UserText.h"
#include "platform/UserTips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QPixmap>
#include <QToolTip>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kMegabyte = 1 << 20;

// A screen of today's usual size, whatever the platform's own.
const QRect kScreen(0, 0, 1920, 1080);

QString repeatedTo(const QString& unit, qsizetype size)
{
    return unit.repeated(size / unit.size());
}

const QString kFlag = QStringLiteral("\U0001F1E9\U0001F1EA");

const QString& emoji()
{
    static const QString text = QStringLiteral("\U0001F600\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA");
    return text;
}

void tipOf(benchmark::State& state, const QString& name)
{
    const QFont font = QToolTip::font();
    for (auto _ : state) benchmark::DoNotOptimize(UserTips::Text(name, font, kScreen));
}

void BM_TipOfAMegabyteWord(benchmark::State& state)
{
    tipOf(state, repeatedTo(QStringLiteral("Abcdefghij"), kMegabyte));
}
BENCHMARK(BM_TipOfAMegabyteWord)->Unit(benchmark::kMillisecond);

void BM_TipOfAMegabyteOfWords(benchmark::State& state)
{
    tipOf(state, repeatedTo(QStringLiteral("Geography Hall "), kMegabyte));
}
BENCHMARK(BM_TipOfAMegabyteOfWords)->Unit(benchmark::kMillisecond);

void BM_TipOfAMegabyteOfEmoji(benchmark::State& state)
{
    tipOf(state, repeatedTo(emoji(), kMegabyte));
}
BENCHMARK(BM_TipOfAMegabyteOfEmoji)->Unit(benchmark::kMillisecond);

// Shown by the tooltip, whose label lays the tip out itself; two names in
// turn, so that each showing is a new tip.
void BM_ShownTipOfAnEmojiName(benchmark::State& state)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        state.SetLabel("no colour emoji font installed (fonts-noto-color-emoji): measured without it");
    const QString name = emoji().repeated(2800); // 8,400 emoji
    const QString names[] = {name, name + QStringLiteral("!")};
    QWidget over;
    over.resize(200, 100);
    over.show();
    int turn = 0;
    for (auto _ : state) {
        UserTips::Show(over.mapToGlobal(QPoint(10, 10)), names[turn ^= 1], &over);
        QApplication::processEvents();
    }
    QToolTip::hideText();
}
BENCHMARK(BM_ShownTipOfAnEmojiName)->Unit(benchmark::kMillisecond);

// A cell of a megabyte drawn and hovered, in a grid of the usual size.
void gridCellOf(benchmark::State& state, const QString& text)
{
    FlexGrid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetTextMatrix(1, 1, text);
    grid.resize(600, 400);
    grid.show();
    const QPoint cell = grid.visualRect(grid.model()->index(1, 1)).center();
    QPixmap canvas(grid.viewport()->size());
    for (auto _ : state) {
        grid.viewport()->render(&canvas);
        QHelpEvent hover(QEvent::ToolTip, cell, grid.viewport()->mapToGlobal(cell));
        QApplication::sendEvent(grid.viewport(), &hover);
    }
    QToolTip::hideText();
}

void BM_GridCellOfAMegabyte(benchmark::State& state)
{
    gridCellOf(state, repeatedTo(QStringLiteral("Abcdefghij"), kMegabyte));
}
BENCHMARK(BM_GridCellOfAMegabyte)->Unit(benchmark::kMillisecond);

// Flags pair from their run's start: a cut in a megabyte of them reads the
// run back to its start.
void BM_GridCellOfAMegabyteOfFlags(benchmark::State& state)
{
    gridCellOf(state, repeatedTo(kFlag, kMegabyte));
}
BENCHMARK(BM_GridCellOfAMegabyteOfFlags)->Unit(benchmark::kMillisecond);

void BM_TipOfAMegabyteOfFlags(benchmark::State& state)
{
    tipOf(state, repeatedTo(kFlag, kMegabyte));
}
BENCHMARK(BM_TipOfAMegabyteOfFlags)->Unit(benchmark::kMillisecond);

// The start and end of a megabyte of flags, cut to a few hundred units.
void BM_CutOfAMegabyteOfFlags(benchmark::State& state)
{
    const QString flags = QStringLiteral("x") + repeatedTo(kFlag, kMegabyte);
    for (auto _ : state) benchmark::DoNotOptimize(UserText::Bounded(flags, 300));
}
BENCHMARK(BM_CutOfAMegabyteOfFlags)->Unit(benchmark::kMillisecond);

} // namespace
