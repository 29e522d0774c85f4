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
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, ResourceLists::NameCol).startsWith(text, Qt::CaseInsensitive)) return r;
    return -1;
}

// Focus that leaves with the window (another application, a menu, the
// window closing) is no leaving of the box.
bool leavesTheBox(const QLineEdit& box, const QFocusEvent& e)
{
    return e.reason() != Qt::ActiveWindowFocusReason && e.reason() != Qt::PopupFocusReason && box.isVisible()
        && ModMain::TimetableID != 0;
}

} // namespace

NameBoxes::NameBoxes(TimetableView& view, CellEditing& editing, std::vector<ResourcePanel*> panels, QObject* parent)
    : QObject(parent), view_(view), editing_(editing), panels_(std::move(panels))
{
    for (ResourcePanel* panel : panels_) {
        panel->NameBox()->installEventFilter(this);
        connect(panel->NameBox(), &QLineEdit::textChanged, this, [panel] {
            if (ModMain::gbUpdateTextNameControls) FindMatch(*panel->NameBox(), *panel->List());
        });
    }
}

void NameBoxes::FindMatch(QLineEdit& tex, const FlexGrid& g)
{
    if (ModMain::gbBackspaced || tex.text().isEmpty()) {
        ModMain::gbBackspaced = false;
        return;
    }
    const int row = firstRowStartingWith(g, tex.text());
    if (row < 0) return;
    const int nSel = tex.cursorPosition();
    ModMain::gbUpdateTextNameControls = false;
    tex.setText(g.TextMatrix(row, ResourceLists::NameCol));
    ModMain::gbUpdateTextNameControls = true;
    tex.setSelection(nSel, int(tex.text().size()) - nSel);
}

void NameBoxes::DoListNameKeyDown(QLineEdit& box, int KeyCode)
{
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) view_.Grid()->setFocus(Qt::OtherFocusReason);
    if (KeyCode == Qt::Key_Backspace || KeyCode == Qt::Key_Delete) {
        if (!box.text().isEmpty()) ModMain::gbBackspaced = true;
    } else {
        ModMain::gbBackspaced = false;
    }
}

void NameBoxes::LostFocus(ResourcePanel& panel)
{
    FlexGrid& list = *panel.List();
    const QString text = panel.NameBox()->text();
    const int row = Common::GetFlexGrid_List(list, ResourceLists::NameCol, text);
    if (row == -1 && !text.isEmpty()) {
        const int32_t id = ModMain::CreateNamedEntity(panel.Kind(), text);
        ModMain::AddEntityToList(list, id, text, QStringLiteral("Avail"), false);
    } else {
        list.SetRow(row);
    }
    list.SetCol(ResourceLists::SelCol);
    editing_.ListMouseDown(panel, CellEditing::LeftButton, 0, 0, 0);
    view_.RefreshSelectedCell();
}

bool NameBoxes::eventFilter(QObject* watched, QEvent* event)
{
    ResourcePanel* panel = panelOf(watched);
    if (panel && event->type() == QEvent::KeyPress)
        DoListNameKeyDown(*panel->NameBox(), static_cast<QKeyEvent*>(event)->key());
    else if (panel && event->type() == QEvent::FocusOut
             && leavesTheBox(*panel->NameBox(), *static_cast<QFocusEvent*>(event)))
        LostFocus(*panel);
    return QObject::eventFilter(watched, event);
}

ResourcePanel* NameBoxes::panelOf(const QObject* box) const
{
    for (ResourcePanel* panel : panels_)
        if (panel->NameBox() == box) return panel;
    return nullptr;
}

namespace ModMain {

int32_t CreateNamedEntity(EntityKind kind, const QString& name)
{
    switch (kind) {
    case EntityKind::Tutor: return CreateTutorRecord(name, name, QString(), QString());
    case EntityKind::Subject: return CreateSubjectRecord(name, 0);
    case EntityKind::Room: return CreateRoomRecord(name, 0);
    case EntityKind::Class: break;
    }
    // The class panel's name box makes no entries.
    throw AppError(5, QStringLiteral("NameBoxes"), QStringLiteral("No name box makes a class"));
}

} // namespace ModMain
