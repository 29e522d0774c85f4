#pragma once

#include <QString>
#include <QStringList>

// What a user's text (a name, a cell's text) is made of, said once for every
// place that shows one: the grid, the print, the tips and the lists. Names
// come from users and from other tools, so a line may end in CR LF, LF or a
// lone CR, and a name may be a million letters long.
namespace UserText {

// The text's lines: CR LF, LF, a lone CR, and Unicode's line and paragraph
// separators each end one.
QStringList Lines(const QString& text);

// The text on one line, for a place that has one (a menu, a drop-down or a
// list entry): each tab and each line break shows as one blank.
QString OneLine(const QString& text);

// The text as `Lines` reads it, joined with LF alone: for a place that
// breaks lines only at LF (the grid's cells).
QString WithLineFeeds(const QString& text);

// At most about `most` UTF-16 units of the text: a longer text keeps its
// start and its end, "…" in place of its middle, cut only between
// characters. It costs what is kept, not the text's length, so a text far
// longer than a place can show is cut with this before it is laid out.
QString Bounded(const QString& text, qsizetype most);

// The first `count` lines of the text as `Lines` reads them, each cut with
// `Bounded` to about `perLine` units: a line of a million letters costs a
// scan for its end, never a copy.
QStringList FirstLines(const QString& text, qsizetype count, qsizetype perLine);

// The start of `text` cut between characters, at most `most` units long.
QString StartOf(const QString& text, qsizetype most);
// The end of `text` cut between characters, at most `most` units long.
QString EndOf(const QString& text, qsizetype most);

} // namespace UserText
