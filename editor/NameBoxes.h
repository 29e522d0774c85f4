#pragma once

#include "store/EntityKind.h"

#include <QObject>

#include <cstdint>
#include <vector>

class CellEditing;
class FlexGrid;
class QLineEdit;
class ResourcePanel;
class TimetableView;

// The type-ahead name boxes over the tutor, subject and room lists. Typing
// completes the text with the first list name that starts with it (the
// completed tail selected, so the next letter replaces it); Backspace or
// Delete skips one completion. Leaving a box (Enter leaves it for the
// timetable grid) acts like a press on that entry's tick box for the grid's
// current cell, after creating the entry when no list name equals the text.
// Every loss of focus acts again on the box's text.
class NameBoxes : public QObject {
public:
    // The tutor, subject and room panels; the class panel's box has no handlers.
    NameBoxes(TimetableView& view, CellEditing& editing, std::vector<ResourcePanel*> panels, QObject* parent = nullptr);

    // Completes the box's text from its list.
    static void FindMatch(QLineEdit& tex, const FlexGrid& g);
    // A key pressed in a box, before the box handles it.
    void DoListNameKeyDown(QLineEdit& box, int KeyCode);
    // The box lost the focus: tick, untick or create its entry.
    void LostFocus(ResourcePanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ResourcePanel* panelOf(const QObject* box) const;

    TimetableView& view_;
    CellEditing& editing_;
    std::vector<ResourcePanel*> panels_;
};

namespace ModMain {

// A new tutor, subject or room of that name, as a name box makes it;
// returns its id.
int32_t CreateNamedEntity(EntityKind kind, const QString& name);

} // namespace ModMain
