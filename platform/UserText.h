#pragma once

#include <QChar>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFontMetricsF;
class QWidget;

// What a user's text (a name, a cell's text) is made of, and how much of it
// a place shows, said once for every place that shows one: the grid, the
// print, the tips, the lists and the message boxes. Names come from users
// and from other tools, so a line may end in CR LF, LF or a lone CR, and a
// name may be a million letters long.
//
// A text is cut only where a character starts (a flag, a joined emoji or a
// letter with its marks stays whole), at a cost that follows what is kept,
// not the text's length. A character longer than any place keeps (a stack
// of thousands of marks) is left out whole: a cut goes before it.
namespace UserText {

// Stands for what a place leaves out of a text.
inline constexpr QChar Ellipsis(0x2026);

// A blank parts words: a space or a tab; a tab shows as one blank, not as a
// stop far to the right. Other characters (\v, \f, a no-break space) are
// not blanks: a word is never broken at them.
bool IsBlank(QChar c);
QString TabsAsBlanks(QString text);
// The text without the blanks that end its lines, for a place that draws
// lines whose blanks at the end show as nothing (the print): cut among
// them, a line would show a "…" for nothing.
QString WithoutBlanksAtLineEnds(const QString& text);

// The text's lines: CR LF, LF, a lone CR, and Unicode's line and paragraph
// separators each end one.
QStringList Lines(const QString& text);

// The text on one line, for a place that has one (a menu, a drop-down or a
// list entry): each tab and each line break shows as one blank.
QString OneLine(const QString& text);

// The text as `Lines` reads them, joined with LF alone: for a place that
// breaks lines only at LF (the grid's cells).
QString WithLineFeeds(const QString& text);

// The longest character a cut keeps, in UTF-16 units: longer than any flag,
// joined emoji or accented letter; only a stack of marks is longer.
inline constexpr qsizetype kLongestCharacter = 128;

// Where a character of the whole text starts: the last place at or before
// `at`, or the first at or after it. Costs what lies between `at` and that
// place, but in a run of flags, which is read back to its start.
qsizetype CharacterStartAtOrBefore(QStringView text, qsizetype at);
qsizetype CharacterStartAtOrAfter(QStringView text, qsizetype at);

// The start of `text` cut between characters, at most `most` units long.
QString StartOf(const QString& text, qsizetype most);
// The end of `text` cut between characters, at most `most` units long.
QString EndOf(const QString& text, qsizetype most);

// At most about `most` UTF-16 units of the text: a longer text keeps its
// start and its end, "…" in place of its middle, cut only between
// characters. It costs what is kept, not the text's length.
QString Bounded(const QString& text, qsizetype most);

// The first `count` lines of the text as `Lines` reads them, each cut with
// `Bounded` to about `perLine` units: a line of a million letters costs a
// scan for its end, never a copy.
QStringList FirstLines(const QString& text, qsizetype count, qsizetype perLine);

// How a place weighs a character:
// - Width: the least room it takes across, in hairs (a twentieth of the
//   font's height): its UTF-16 units squared, up to sixteen. A letter is
//   wider than a hair, a letter with its mark or an emoji than four, and a
//   flag or a joined emoji than sixteen: the colour emoji font draws each
//   about nine tenths of an em wide.
// - Cost: what laying it out costs against a letter: its units squared,
//   and a pictograph of the colour emoji font as much as a flag. Qt 6.4
//   decodes a colour emoji's picture again at each shaping, so with that
//   font a flag or an emoji costs hundreds of letters.
enum class Weigh { Width, Cost };
inline constexpr qsizetype kHairsPerEm = 20;
qsizetype WeightOf(QStringView character, Weigh weigh);

// The UTF-16 units of the whole characters at the start (or the end) of
// `text` that weigh no more than `most` together; a character longer than
// kLongestCharacter ends them.
qsizetype UnitsAtStart(QStringView text, qsizetype most, Weigh weigh);
qsizetype UnitsAtEnd(QStringView text, qsizetype most, Weigh weigh);

// The text whole where all of it is within `most` of its start or of its
// end, else its start and end that weigh `most` each, "…" in place of the
// middle.
QString Kept(const QString& text, qsizetype most, Weigh weigh);

// A place that lays out a whole text at once, and what it lays out at most
// at each end of a text, in Weigh::Cost:
// - a tip, made while the pointer rests: a thousand letters, sixty flags
//   or a few joined emoji;
// - a message box, which the user reads and copies from: a path as long as
//   the system takes (4,096 bytes) whole, or 160 flags.
enum class WholeText { Tip, MessageBox };
qsizetype CostAtEachEnd(WholeText place);

// The room a place shows a text in, in the pixels of the font it is shown
// in (twips, for a printed font sized in twips).
struct Room {
    qreal width = 0; // of a line
    qsizetype lines = 1; // lines of the text the place shows
    qreal em = 1; // the font's height
    bool wraps = false; // a line of the text may take all of the lines
};

// A place of one line, `width` across.
Room OneLineRoom(qreal width, const QFontMetricsF& metrics);
// A place of `lines` lines `width` across, that lays them out one under the
// other at the font's own line spacing.
Room LinesRoom(qreal width, qsizetype lines, const QFontMetricsF& metrics, bool wraps = false);
// A place of `size`. A fallback font's line (emoji, Chinese) may be shorter
// than the font's own but never half as tall; one line more than it holds,
// so the place can see that more follows.
Room AreaRoom(const QSizeF& size, const QFontMetricsF& metrics, bool wraps = false);
// The largest screen, for a place that does not know its room yet; or a
// line across it.
Room ScreenRoom(const QFontMetricsF& metrics);
Room ScreenLineRoom(const QFontMetricsF& metrics);

// The pixels an item view (a list, a grid) keeps clear on either side of an
// entry's text: Qt 6.4's styles draw it inside the entry's text rectangle
// less the focus frame's margin and a pixel, on each side.
int EntryTextMargin(const QWidget& view);

// The hairs (Weigh::Width) a line of the room shows at most.
qsizetype HairsAcross(const Room& room);

// The text's first lines that the room shows, each whole where the room
// could show all of it, else its start and end, as much of each as the
// room shows, with "…" between: every character that can show is kept, and
// a megabyte costs what the room holds.
QStringList ShownLines(const QString& text, const Room& room);
// The same lines joined with LF, for a place that breaks lines at LF.
QString Shown(const QString& text, const Room& room);
// The text on one line (`OneLine`), as much of it as the room's line shows.
QString ShownOnOneLine(const QString& text, const Room& room);

// What a place that lays out a whole text at once keeps of it: the text
// whole where it costs at most CostAtEachEnd(place) at each end, else its
// start and its end costing that (less where the room shows less: the
// room's lines times what a line shows), "…" between. So a tip of a
// megabyte of flags lays out sixty of them at each end.
QString LaidOut(const QString& text, const Room& room, WholeText place);

} // namespace UserText
