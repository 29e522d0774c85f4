#pragma once

#include <QString>
#include <Qt>

class QAction;
class QComboBox;
class QLabel;
class QFontMetrics;
class QListView;
class QMenu;
class QWidget;

// Lists of the user's names keep their window's width whatever the names'
// length: a name longer than the list shows shortened with "…" and whole in
// its tooltip, or in the drop-down, which may grow up to the screen.
//
// A name shows on one line in every list, menu and drop-down (its tabs and
// line breaks as blanks); what an entry holds, and so what a search by name
// finds, stays the name as stored. Showing or shortening an entry costs what
// it shows, however long the name; a tip is made only when the pointer rests.
namespace NameLists {

// `name` as a one-line place shows it: on one line, cut (keeping its start
// and end) to no more than any screen shows on a line.
QString OneLineShown(const QString& name);

// `name` on one line, shortened with "…" at `elide` to `width` pixels.
struct ShownName {
    QString text;
    bool whole = true; // false when the name does not show whole
};
ShownName Shortened(const QString& name, const QFontMetrics& metrics, int width,
                    Qt::TextElideMode elide = Qt::ElideRight);

// A label of one line for a name or a file's path, which never widens its
// window: its text stays as set, shown shortened at `elide` to the label's
// width and whole in its tip.
QLabel* NewLabel(QWidget* parent, Qt::TextElideMode elide);

// A drop-down list made wide for a name of `shownLength` characters.
QComboBox* NewCombo(QWidget* parent, int shownLength);
// Each entry of `list` shortened to the list's width at `elide` (the
// middle keeps what follows a name, the end keeps its start), with no
// horizontal scrolling.
void FitToWidth(QListView& list, Qt::TextElideMode elide = Qt::ElideRight);

// Makes `entry` of a menu list `name`, shortened to `width` pixels of the
// menu's font and followed by `suffix`; each "&" shows as itself. A
// shortened name shows whole in a tip when the pointer rests on the entry,
// once the menu went through TipsOfShortenedNames.
void SetMenuEntry(QAction& entry, const QString& name, const QString& suffix, const QFontMetrics& metrics, int width);
void TipsOfShortenedNames(QMenu& menu);

} // namespace NameLists
