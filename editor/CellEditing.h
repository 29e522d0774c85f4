#pragma once

#include "store/Assignment.h"
#include "store/EntityKind.h"

#include <QString>

#include <cstdint>
#include <functional>

class FlexGrid;
class QWidget;

// Presses on the tutor, subject, room and class lists acting on the
// timetable grid's current cell: a left press in the tick column assigns
// the row's entity to the cell or removes it (the project decides which:
// an entity the cell's slot holds is removed, any other assigned), with the
// clash question first when a tutor or room is busy elsewhere then; a right
// press on a busy tutor offers the list of the other timetables.
class CellEditing {
public:
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;

    // `showTutorMenu` pops up the tutor list's Details menu at the pointer.
    CellEditing(FlexGrid& g, QWidget* window, std::function<void()> showTutorMenu);

    // A list's mouse handler: DoListSelect, then the pressed list shows the
    // cell again (whatever the press did).
    void ListMouseDown(ModMain::EntityKind kind, FlexGrid& gList, int Button, int Shift, double X, double Y);
    // Space in a list ticks or unticks its current row, as a left press in
    // the tick column does.
    void ListKeyTick(ModMain::EntityKind kind, FlexGrid& gList);

    void DoListSelect(const QString& ListType, FlexGrid& gList, int32_t Col, int Button, int Shift, double X,
                      double Y);
    // The other timetables of the tutor last right-pressed.
    void mnuTutorRightClick_Details_Click();

    // The grid's current cell as the store sees it; titles 0 on a title line
    // or with no current cell.
    ModMain::EditedCell CurrentCell() const;

private:
    bool onBodyCell() const;
    void leftPress(ModMain::EntityKind kind, FlexGrid& gList);
    void rightPress(ModMain::EntityKind kind, const FlexGrid& gList);
    bool clashAccepted(ModMain::EntityKind kind, const ModMain::EditedCell& cell, int32_t entityID);
    void assign(ModMain::EditedCell cell, ModMain::EntityKind kind, int32_t entityID);

    FlexGrid& g_;
    QWidget* window_;
    std::function<void()> showTutorMenu_;
};
