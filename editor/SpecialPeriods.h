#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class FlexGrid;

// The Period commands and the lunch-line toggle on the timetable grid:
// marking the selected cells as normal, unavailable, lunch or break periods
// (which empties them), and turning the current cell's period into a lunch
// line or back. Afterwards the lists show the grid's current cell.
class SpecialPeriods : public QObject {
public:
    // `refreshLists` brings the lists up to date for the grid's current
    // cell; `refreshTable` rebuilds the grid for a timetable.
    SpecialPeriods(FlexGrid& g, std::function<void()> refreshLists, std::function<void(int32_t)> refreshTable,
                   QObject* parent = nullptr);

    // A Period command: one selected cell is marked at once, a block of
    // them after the command's question is answered Yes.
    void PeriodCommand(int32_t SpecialID);

    // Marks every cell of the selected block; the block stays selected with
    // its top left cell current.
    void SetSpecialCells(int32_t SpecialSlotID);

    // Define/Remove Lunch: the current cell's period becomes a lunch period
    // with every cell of it lunch, or a lunch period normal again. The
    // current cell stays where it was.
    void DefineLunchColumn();

    // The question a Period command asks before marking a block.
    static QString Question(int32_t SpecialID);

private:
    int32_t currentPeriodTitle() const;

    FlexGrid& g_;
    std::function<void()> refreshLists_;
    std::function<void(int32_t)> refreshTable_;
};
