#pragma once

#include "autofill/AutoFillEngine.h"
#include "store/AutoFillData.h"
#include "store/EntityKind.h"

#include <cstdint>
#include <memory>
#include <vector>

// Chooses the tutor or room for a cell the fill has just given a subject,
// and writes its assignment.
namespace AutoFill {

// The cell being filled: its slot and its project period and day.
struct CellPlace {
    int32_t SlotID = 0;
    int32_t ProjectTimeTitleID = 0;
    int32_t ProjectDayTitleID = 0;
};

class CandidatePicker {
public:
    virtual ~CandidatePicker() = default;

    // The first candidate with the highest point value; 0 (none) when every
    // candidate scores 0 or there is none.
    int32_t ChooseBest(const CellPlace& cell);
    // Candidate n's (from 1) point value for the cell.
    virtual double Score(int32_t n, const CellPlace& cell) = 0;
    // Assigns candidate n to the cell, unless the cell holds it already.
    virtual void Place(int32_t n, const CellPlace& cell) = 0;

    // A picker of the kind (Tutor or Room) over candidates 1..count of
    // `candidates` (element 0 empty), scoring in the given form.
    static std::unique_ptr<CandidatePicker> Make(Form form, ModMain::EntityKind kind, int32_t TimetableID,
                                                 std::vector<int32_t> candidates, int32_t Set);

protected:
    CandidatePicker(ModMain::EntityKind kind, int32_t TimetableID, std::vector<int32_t> candidates, int32_t Set);

    ModMain::EntityKind kind_;
    int32_t timetableID_;
    std::vector<int32_t> candidates_;
    int32_t set_;
};

} // namespace AutoFill
