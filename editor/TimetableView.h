#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class FlexGrid;
class QWidget;
namespace TimetableLayout {
struct TitleLine;
}

// The timetable grid of the main window and the timetable it shows: builds
// the grid from the project, keeps the sizes the user gives its lines, and
// tells when the user picks a cell. The shown timetable and its orientation
// are the program's shared ModMain::TimetableID and Timetable_TimeOnTop.
class TimetableView : public QObject {
    Q_OBJECT
public:
    explicit TimetableView(QWidget* parent);

    FlexGrid* Grid() const { return g_; }

    // Rebuilds the grid for the timetable: titles, line sizes and cells.
    void Build(int32_t timetableID);
    // Builds the shown timetable again where the user is looking: the view
    // keeps its scroll position.
    void Rebuild(int32_t timetableID);
    // What a line along one axis was given at the build: a width or height
    // taken only to show a title whole is for the screen, so the line keeps
    // its stored size unless the user sizes it (a drag or Same Size).
    struct LineSize {
        std::optional<int32_t> stored;
        int shown = 0;
        bool sizedByUser = false;
    };

    // Stores the sizes of the shown timetable's lines; nothing when none is
    // shown. A line's stored size stays unless the user sized the line.
    void Save();
    // Scrolls the grid back to its top-left corner.
    void ShowTopLeft();
    // Puts the cursor on the same row and column numbers where the grid has
    // them, else on the first body cell; no cursor when it has no body cell.
    void PutCursorBack(int oldRow, int oldCol);

    // Whether the grid has a current cell.
    bool HasCurrentCell() const;
    // The current cell's slot (0: none) and the project period and day it stands at.
    struct Pick {
        int32_t slotID = 0;
        int32_t projectPeriodID = 0;
        int32_t projectDayID = 0;
    };
    Pick CurrentPick() const;
    // The current cell's slot alone (0: none yet), without reading its titles.
    int32_t CurrentSlotID() const;

    // Gives every body column the current column's width, every body row the
    // current row's height. Only with a current cell.
    void SameSizeColumns();
    void SameSizeRows();

    // Draws the cell where the day and period titles cross, in the shown
    // timetable's orientation; SpecialID -1 reads the slot's code.
    void RefreshCell(int32_t dayTitleID, int32_t timeTitleID, int32_t slotID, int32_t specialID);
    // Redraws the current cell from the project.
    void RefreshSelectedCell();

signals:
    // The user moved the cursor or clicked a cell: the lists follow it.
    void CellPicked();

private:
    void connectGrid();
    void rememberSizes(const std::vector<TimetableLayout::TitleLine>& columns,
                       const std::vector<TimetableLayout::TitleLine>& rows);

    FlexGrid* g_ = nullptr;
    std::vector<LineSize> colSizes_, rowSizes_; // by line, from line 1
    // A mouse press that moved the cursor has reported the pick already.
    bool movedSinceLastPress_ = false;
    bool pressMovedCursor_ = false;
};
