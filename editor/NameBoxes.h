#pragma once

#include "store/EntityKind.h"

#include <QObject>

#include <cstdint>
#include <vector>

class CellEditing;
class FlexGrid;
class QFocusEvent;
class NameEdit;
class QLineEdit;
class ResourcePanel;
class TimetableView;

// The type-ahead name boxes over the tutor, subject and room lists. Typing
// completes the text with the first list name that starts with it (the
// completed tail selected, so the next letter replaces it); Backspace or
// Delete skips one completion. Leaving a box (Enter leaves it for the
// timetable grid) acts like a press on that entry's tick box for the grid's
// current cell, after creating the entry when no list name equals the text.
// A box acts only when the user typed in it or pressed Enter in it since it
// last took the focus: clicking through it, a dialog, or the focus that a
// timetable's loading moves never make it act. It keeps its text after it
// acted; typing or Enter in it again acts again (toggles the entry). A
// completed name is the list's whole name, however long (NameEdit), so it
// finds its entry.
class NameBoxes : public QObject {
public:
    // The tutor, subject and room panels; the class panel's box has no handlers.
    NameBoxes(TimetableView& view, CellEditing& editing, std::vector<ResourcePanel*> panels, QObject* parent = nullptr);

    // What was typed so far no longer acts: the window shows something else.
    void Disarm();

    // Completes the box's text from its list.
    static void FindMatch(NameEdit& tex, const FlexGrid& g);
    // A key pressed in a box, before the box handles it.
    void DoListNameKeyDown(QLineEdit& box, int KeyCode);
    // The box lost the focus: tick, untick or create its entry.
    void LostFocus(ResourcePanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        ResourcePanel* panel;
        bool armed = false; // typed in or Enter pressed since it took the focus
    };
    Box* boxOf(const QObject* box);
    void focusLeft(Box& box, const QFocusEvent& event);

    TimetableView& view_;
    CellEditing& editing_;
    std::vector<Box> boxes_;
};

namespace ModMain {

// A new tutor, subject or room of that name, as a name box makes it;
// returns its id.
int32_t CreateNamedEntity(EntityKind kind, const QString& name);

} // namespace ModMain
