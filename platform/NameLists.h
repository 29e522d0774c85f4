#pragma once

#include <Qt>

class QComboBox;
class QListView;
class QWidget;

// Lists of the user's names keep their window's width whatever the names'
// length: a name longer than the list shows shortened with "…" and whole in
// its tooltip, or in the drop-down, which may grow up to the screen.
namespace NameLists {

// A drop-down list made wide for a name of `shownLength` characters.
QComboBox* NewCombo(QWidget* parent, int shownLength);
// Each entry of `list` shortened to the list's width at `elide` (the
// middle keeps what follows a name, the end keeps its start), with no
// horizontal scrolling.
void FitToWidth(QListView& list, Qt::TextElideMode elide = Qt::ElideRight);

} // namespace NameLists
