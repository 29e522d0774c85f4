/*
 * Picks the tutor or room for a lesson's cell, writes its assignment row, and can delete that row
 * again. ChooseBest asks a subclass for one score per candidate and keeps the highest. Make
 * returns one of two pickers. CachedPicker reads assignment counts once and updates them on each
 * Place and Remove. StatementPicker queries the project for every check and every score. All
 * candidate lists and score vectors use indices from 1, with element 0 empty.
 */
#include "autofill/CandidatePicker.h"

#include "autofill/Scoring.h"
#include "store/Assignment.h"
#include "store/Records.h"

#include <map>

namespace AutoFill {
namespace {

using ModMain::EntityKind;

int32_t lastCandidate(const std::vector<int32_t>& candidates)
{
    // 0 both for an empty list and for a list holding only element 0, so loops from 1 run zero
    // times.
    return candidates.empty() ? 0 : int32_t(candidates.size() - 1);
}

// The candidates without the empty element 0.
std::vector<int32_t> listed(const std::vector<int32_t>& candidates)
{
    // AssignmentCounts::Read gets plain ids, without the empty element 0.
    return candidates.empty() ? candidates : std::vector<int32_t>(candidates.begin() + 1, candidates.end());
}

// Scores from counts read once per fill and brought up to date by each
// assignment it writes.
class CachedPicker final : public CandidatePicker {
public:
    CachedPicker(EntityKind kind, int32_t TimetableID, const std::vector<int32_t>& chosen, int32_t Set)
        : CandidatePicker(kind, TimetableID, Set),
          counts_(AutoFillData::AssignmentCounts::Read(kind, TimetableID, listed(chosen)))
    {
    }

    int32_t Place(int32_t id, const CellPlace& cell) override
    {
        // Writes nothing when the counts show the entity already holds this cell. The 0 it returns
        // tells the caller there is no row for Remove to delete.
        if (counts_.Holds(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID)) return 0;
        const int32_t row = ModMain::CreateAssignmentRecord(kind_, cell.SlotID, id, false);
        // The counts are updated right after the write, so later scores and Holds checks in the
        // same fill see the new assignment.
        counts_.Add(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID);
        return row;
    }

    void Remove(int32_t id, int32_t row, const CellPlace& cell) override
    {
        AutoFillData::DeleteAssignmentRow(kind_, row);
        // Deletes the row and lowers the count together, so the cache keeps matching the project.
        counts_.Remove(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID);
    }

    std::vector<double> Scores(const std::vector<int32_t>& candidates, const CellPlace& cell) override
    {
        // The reference stays valid while further lists are added, because std::map does not move
        // its stored values on insertion.
        const std::vector<double>& bases = basesOf(candidates);
        std::vector<double> values(candidates.size());
        for (int32_t n = 1; n <= lastCandidate(candidates); ++n) {
            const int32_t id = candidates[size_t(n)];
            // Each score combines the candidate's spacing base, the total and own assignment
            // counts, and whether it is busy elsewhere at this period, day and slot.
            values[size_t(n)] = ModMain::CandidatePointValue(
                bases[size_t(n)], counts_.Total(), counts_.Own(id),
                counts_.BusyElsewhere(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID));
        }
        return values;
    }

private:
    // A candidate's spacing term depends on its list alone, so each list's
    // terms are worked out once.
    const std::vector<double>& basesOf(const std::vector<int32_t>& candidates)
    {
        // Inserts an empty vector only for a list not seen before; isNew says its terms still need
        // working out.
        auto [it, isNew] = bases_.try_emplace(candidates);
        if (isNew) {
            it->second.resize(candidates.size());
            const int32_t U = lastCandidate(candidates);
            for (int32_t n = 1; n <= U; ++n)
                it->second[size_t(n)] = ModMain::BasePointValue(
                    ModMain::GetNearestIndex(candidates, 0, n, candidates[size_t(n)]), U, set_);
        }
        return it->second;
    }

    AutoFillData::AssignmentCounts counts_;
    std::map<std::vector<int32_t>, std::vector<double>> bases_;
};

// Asks the project afresh for every score and every write.
class StatementPicker final : public CandidatePicker {
public:
    StatementPicker(EntityKind kind, int32_t TimetableID, int32_t Set) : CandidatePicker(kind, TimetableID, Set) {}

    int32_t Place(int32_t id, const CellPlace& cell) override
    {
        // Asks the project whether the cell already holds the entity, every time Place is called.
        if (ModMain::IsAssigned(kind_, cell.SlotID, id)) return 0;
        return ModMain::CreateAssignmentRecord(kind_, cell.SlotID, id, false);
    }

    void Remove(int32_t, int32_t row, const CellPlace&) override { AutoFillData::DeleteAssignmentRow(kind_, row); }

    std::vector<double> Scores(const std::vector<int32_t>& candidates, const CellPlace& cell) override
    {
        // Chooses the tutor or room scoring function once for the whole list.
        const auto score = kind_ == EntityKind::Tutor ? &ModMain::GetTutorPointValue : &ModMain::GetRoomPointValue;
        std::vector<double> values(candidates.size());
        for (int32_t n = 1; n <= lastCandidate(candidates); ++n)
            values[size_t(n)] = score(timetableID_, cell.SlotID, candidates, n, candidates[size_t(n)], set_,
                                      cell.ProjectTimeTitleID, cell.ProjectDayTitleID);
        return values;
    }
};

} // namespace

CandidatePicker::CandidatePicker(EntityKind kind, int32_t TimetableID, int32_t Set)
    : kind_(kind), timetableID_(TimetableID), set_(Set)
{
}

int32_t CandidatePicker::ChooseBest(const std::vector<int32_t>& candidates, const CellPlace& cell)
{
    // With scores [_, 0, 3, 5, 5], the tutor or room scoring 0 chooses nothing and 3 takes index
    // 2. The first 5 replaces it. The second 5 does not, because the test is a strict >. Result:
    // candidates[3].
    int32_t best = -1;
    double bestValue = 0;
    const std::vector<double> values = Scores(candidates, cell);
    for (int32_t n = 1; n <= lastCandidate(candidates); ++n) {
        const double v = values[size_t(n)];
        if (best == -1) {
            bestValue = v;
            if (v != 0) best = n;
        } else if (v > bestValue) {
            bestValue = v;
            best = n;
        }
    }
    // 0 when no candidate was chosen, which Place and CanTake read as none.
    return best == -1 ? 0 : candidates[size_t(best)];
}

std::unique_ptr<CandidatePicker> CandidatePicker::Make(Form form, EntityKind kind, int32_t TimetableID,
                                                       const std::vector<int32_t>& chosen, int32_t Set)
{
    // Only the cached form reads `chosen`. StatementPicker receives its lists at each Scores call.
    if (form == Form::Cached) return std::make_unique<CachedPicker>(kind, TimetableID, chosen, Set);
    return std::make_unique<StatementPicker>(kind, TimetableID, Set);
}

} // namespace AutoFill
