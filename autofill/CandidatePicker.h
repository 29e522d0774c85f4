#pragma once

#include "autofill/AutoFillEngine.h"
#include "store/AutoFillData.h"
#include "store/EntityKind.h"

#include <cstdint>
#include <memory>
#include <vector>

// Chooses the tutor or room for a cell the fill has just given a subject,
// writes its assignment, and takes it back when the lesson moves.
namespace AutoFill {

// The cell being filled: its slot and its project period and day.
struct CellPlace {
    int32_t SlotID = 0;
    int32_t ProjectTimeTitleID = 0;
    int32_t ProjectDayTitleID = 0;
};

// Candidate lists hold their ids from element 1; element 0 is empty.
class CandidatePicker {
public:
    virtual ~CandidatePicker() = default;

    // The id of the first of `candidates` with the highest point value; 0
    // (none) when every candidate scores 0 or there is none.
    int32_t ChooseBest(const std::vector<int32_t>& candidates, const CellPlace& cell);
    // The point value for the cell of each of `candidates`, at its index
    // (element 0 unused).
    virtual std::vector<double> Scores(const std::vector<int32_t>& candidates, const CellPlace& cell) = 0;
    // Assigns the entity to the cell, unless the cell holds it already;
    // the new row's id, or 0 when none was written.
    virtual int32_t Place(int32_t EntityID, const CellPlace& cell) = 0;
    // Deletes row RowID, the entity's assignment to the cell that Place wrote.
    virtual void Remove(int32_t EntityID, int32_t RowID, const CellPlace& cell) = 0;

    // A picker of the kind (Tutor or Room) over lists drawn from `chosen`,
    // scoring in the given form.
    static std::unique_ptr<CandidatePicker> Make(Form form, ModMain::EntityKind kind, int32_t TimetableID,
                                                 const std::vector<int32_t>& chosen, int32_t Set);

protected:
    CandidatePicker(ModMain::EntityKind kind, int32_t TimetableID, int32_t Set);

    ModMain::EntityKind kind_;
    int32_t timetableID_;
    int32_t set_;
};

} // namespace AutoFill
