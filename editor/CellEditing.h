#pragma once

#include "store/Assignment.h"
#include "store/EntityKind.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FlexGrid;
class ResourcePanel;
class TimetableView;
class QWidget;

// Presses on the tutor, subject, room and class lists acting on the
// timetable grid's current cell: a left press in the tick column assigns
// the row's entity to the cell or removes it (the project decides which:
// an entity the cell's slot holds is removed, any other assigned), with the
// clash question first when a tutor or room is busy elsewhere then; a right
// press on a busy tutor offers the list of the other timetables. Space in a
// list acts on its current row as a left press in the tick column does.
class CellEditing : public QObject {
public:
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;

    // `showTutorMenu` pops up the tutor list's Details menu at the pointer.
    CellEditing(TimetableView& view, QWidget* window, std::function<void()> showTutorMenu, QObject* parent = nullptr);

    // Presses and Space on the panel's list act on the grid's current cell.
    void Watch(ResourcePanel& panel);

    // A list's mouse handler: DoListSelect, then the pressed list shows the
    // cell again (whatever the press did).
    void ListMouseDown(ResourcePanel& panel, int Button, int Shift, double X, double Y);
    void ListKeyTick(ResourcePanel& panel);

    void DoListSelect(const QString& ListType, FlexGrid& gList, int32_t Col, int Button, int Shift, double X, double Y);
    // The other timetables of the tutor last right-pressed.
    void mnuTutorRightClick_Details_Click();

    // The grid's current cell as the store sees it.
    ModMain::EditedCell CurrentCell() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onBodyCell() const;
    void leftPress(ModMain::EntityKind kind, FlexGrid& gList);
    void rightPress(ModMain::EntityKind kind, const FlexGrid& gList);
    bool clashAccepted(ModMain::EntityKind kind, const ModMain::EditedCell& cell, int32_t entityID);
    void assign(ModMain::EditedCell cell, ModMain::EntityKind kind, int32_t entityID);

    TimetableView& view_;
    QWidget* window_;
    std::function<void()> showTutorMenu_;
    std::vector<ResourcePanel*> watched_;
    // Where the cell a list press acts on stands, read once for the whole press.
    struct PressedCell {
        int32_t projectPeriodID = 0;
        int32_t projectDayID = 0;
    };
    std::optional<PressedCell> pressed_;
};
