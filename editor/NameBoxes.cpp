/*
 * Wires each panel's name box: textChanged completes the text from the list while
 * gbUpdateTextNameControls allows it, textEdited arms the box, and the event filter routes key
 * presses, focus-in and focus-out. A focus-out that leaves an armed box disarms it and runs
 * LostFocus, which finds or creates the named entry, puts the list on it, sends a left press in
 * the tick column through CellEditing and redraws the current cell. gbBackspaced, set by Backspace
 * or Delete, makes the next completion skip once.
 */
#include "editor/NameBoxes.h"

#include "editor/CellEditing.h"
#include "editor/ResourceLists.h"
#include "editor/ResourcePanel.h"
#include "editor/TimetableView.h"
#include "platform/FlexGrid.h"
#include "platform/core/AppError.h"
#include "store/ModMain.h"
#include "store/Records.h"
#include "store/ui/CommonLists.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

using ModMain::EntityKind;

namespace {

// The first list row whose name starts with the text, ignoring case; -1 when none does.
int firstRowStartingWith(const FlexGrid& g, const QString& text)
{
    // Row 0 is the header. Example: "ma" finds "Mary" when Mary is listed before Mark.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, ResourceLists::NameCol).startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

// Focus that leaves with the window (another application, a menu, the
// window closing) is no leaving of the box.
bool leavesTheBox(const QLineEdit& box, const QFocusEvent& e)
{
    // The box also has to be visible and a timetable open (TimetableID not 0).
    return e.reason() != Qt::ActiveWindowFocusReason && e.reason() != Qt::PopupFocusReason && box.isVisible()
        && ModMain::TimetableID != 0;
}

} // namespace

NameBoxes::NameBoxes(TimetableView& view, CellEditing& editing, std::vector<ResourcePanel*> panels, QObject* parent)
    : QObject(parent), view_(view), editing_(editing)
{
    // boxOf returns pointers into boxes_, which is filled only here.
    boxes_.reserve(panels.size());
    for (ResourcePanel* panel : panels) {
        boxes_.push_back({panel});
        QLineEdit* box = panel->NameBox();
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [panel] {
            // FindMatch clears gbUpdateTextNameControls while it writes the completed name, so
            // that change does not complete again.
            if (ModMain::gbUpdateTextNameControls) FindMatch(*panel->NameBox(), *panel->List());
        });
        // textEdited is emitted only for the user's own edits, so a completion or a programmatic
        // text never arms the box.
        connect(box, &QLineEdit::textEdited, this, [this, box] { boxOf(box)->armed = true; });
    }
}

void NameBoxes::Disarm()
{
    for (Box& box : boxes_) box.armed = false;
}

void NameBoxes::FindMatch(NameEdit& tex, const FlexGrid& g)
{
    // The flag skips exactly one completion and is then cleared; an empty box clears it too.
    if (ModMain::gbBackspaced || tex.text().isEmpty()) {
        ModMain::gbBackspaced = false;
        return;
    }
    const int row = firstRowStartingWith(g, tex.text());
    if (row < 0) return;
    // Example: typing "ma" leaves the cursor at 2; the text becomes "Mary" with "ry" selected, so
    // the next letter replaces the tail.
    const int nSel = tex.cursorPosition();
    ModMain::gbUpdateTextNameControls = false;
    tex.SetName(g.TextMatrix(row, ResourceLists::NameCol));
    ModMain::gbUpdateTextNameControls = true;
    tex.setSelection(nSel, int(tex.text().size()) - nSel);
}

void NameBoxes::DoListNameKeyDown(QLineEdit& box, int KeyCode)
{
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        // Enter arms the box and moves the focus to the grid, and that focus-out then acts.
        if (Box* b = boxOf(&box)) b->armed = true;
        view_.Grid()->setFocus(Qt::OtherFocusReason);
    }
    if (KeyCode == Qt::Key_Backspace || KeyCode == Qt::Key_Delete) {
        // Backspace or Delete in an empty box sets no flag: an empty box is not completed anyway.
        if (!box.text().isEmpty()) ModMain::gbBackspaced = true;
    } else {
        ModMain::gbBackspaced = false;
    }
}

void NameBoxes::LostFocus(ResourcePanel& panel)
{
    FlexGrid& list = *panel.List();
    const QString text = panel.NameBox()->Name();
    const int row = Common::GetFlexGrid_List(list, ResourceLists::NameCol, text);
    // An unmatched non-empty text creates the entity and appends its row, which becomes current;
    // otherwise the list goes to the matched row.
    if (row == -1 && !text.isEmpty()) {
        const int32_t id = ModMain::CreateNamedEntity(panel.Kind(), text);
        ModMain::AddEntityToList(list, id, text, QStringLiteral("Avail"), false);
    } else {
        list.SetRow(row);
    }
    list.SetCol(ResourceLists::SelCol);
    // The same press as a click on the tick, so it assigns or removes, with the clash question
    // first for tutors and rooms.
    editing_.ListMouseDown(panel, CellEditing::LeftButton, 0, 0, 0);
    view_.RefreshSelectedCell();
}

bool NameBoxes::eventFilter(QObject* watched, QEvent* event)
{
    Box* box = boxOf(watched);
    if (!box) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: DoListNameKeyDown(*box->panel->NameBox(), static_cast<QKeyEvent*>(event)->key()); break;
    case QEvent::FocusIn:
        // Back from its own pop-up menu (Paste) the box keeps what the user did.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) box->armed = false;
        break;
    case QEvent::FocusOut: focusLeft(*box, *static_cast<QFocusEvent*>(event)); break;
    default: break;
    }
    // Events are never consumed: the box still handles its keys and focus itself.
    return QObject::eventFilter(watched, event);
}

void NameBoxes::focusLeft(Box& box, const QFocusEvent& event)
{
    if (!box.armed || !leavesTheBox(*box.panel->NameBox(), event)) return;
    box.armed = false; // before acting: the clash question takes the focus too
    LostFocus(*box.panel);
}

NameBoxes::Box* NameBoxes::boxOf(const QObject* box)
{
    for (Box& b : boxes_)
        if (b.panel->NameBox() == box) return &b;
    return nullptr;
}

namespace ModMain {

int32_t CreateNamedEntity(EntityKind kind, const QString& name)
{
    switch (kind) {
    // A tutor gets the typed name for both of its first two fields.
    case EntityKind::Tutor: return CreateTutorRecord(name, name, QString(), QString());
    case EntityKind::Subject: return CreateSubjectRecord(name, 0);
    case EntityKind::Room: return CreateRoomRecord(name, 0);
    // A class falls through to the throw.
    case EntityKind::Class: break;
    }
    // The class panel's name box makes no entries.
    throw AppError(5, QStringLiteral("NameBoxes"), QStringLiteral("No name box makes a class"));
}

} // namespace ModMain
