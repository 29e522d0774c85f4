#include "autofill/CandidatePicker.h"

#include "autofill/Scoring.h"
#include "store/Records.h"

namespace AutoFill {
namespace {

using ModMain::EntityKind;

int32_t lastCandidate(const std::vector<int32_t>& candidates)
{
    return candidates.empty() ? 0 : int32_t(candidates.size() - 1);
}

// The candidates without the empty element 0.
std::vector<int32_t> listed(const std::vector<int32_t>& candidates)
{
    return candidates.empty() ? candidates : std::vector<int32_t>(candidates.begin() + 1, candidates.end());
}

// Scores from counts read once per fill and brought up to date by each
// assignment it writes.
class CachedPicker final : public CandidatePicker {
public:
    CachedPicker(EntityKind kind, int32_t TimetableID, std::vector<int32_t> candidates, int32_t Set)
        : CandidatePicker(kind, TimetableID, std::move(candidates), Set),
          counts_(AutoFillData::AssignmentCounts::Read(kind, TimetableID, listed(candidates_)))
    {
        // A candidate's spacing term depends on the list alone.
        base_.resize(candidates_.size());
        for (int32_t n = 1; n <= lastCandidate(candidates_); ++n)
            base_[size_t(n)] = ModMain::BasePointValue(
                ModMain::GetNearestIndex(candidates_, 0, n, candidates_[size_t(n)]), lastCandidate(candidates_), set_);
    }

    void Place(int32_t n, const CellPlace& cell) override
    {
        const int32_t id = candidates_[size_t(n)];
        if (counts_.Holds(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID)) return;
        ModMain::CreateAssignmentRecord(kind_, cell.SlotID, id, false);
        counts_.Add(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID);
    }

    double Score(int32_t n, const CellPlace& cell) override
    {
        const int32_t id = candidates_[size_t(n)];
        return ModMain::CandidatePointValue(
            base_[size_t(n)], counts_.Total(), counts_.Own(id),
            counts_.BusyElsewhere(id, cell.ProjectTimeTitleID, cell.ProjectDayTitleID, cell.SlotID));
    }

private:
    AutoFillData::AssignmentCounts counts_;
    std::vector<double> base_;
};

// Asks the project afresh for every score and every write.
class StatementPicker final : public CandidatePicker {
public:
    StatementPicker(EntityKind kind, int32_t TimetableID, std::vector<int32_t> candidates, int32_t Set)
        : CandidatePicker(kind, TimetableID, std::move(candidates), Set)
    {
    }

    void Place(int32_t n, const CellPlace& cell) override
    {
        ModMain::CreateAssignmentRecord(kind_, cell.SlotID, candidates_[size_t(n)], true);
    }

    double Score(int32_t n, const CellPlace& cell) override
    {
        const auto score = kind_ == EntityKind::Tutor ? &ModMain::GetTutorPointValue : &ModMain::GetRoomPointValue;
        return score(timetableID_, cell.SlotID, candidates_, n, candidates_[size_t(n)], set_, cell.ProjectTimeTitleID,
                     cell.ProjectDayTitleID);
    }
};

} // namespace

CandidatePicker::CandidatePicker(EntityKind kind, int32_t TimetableID, std::vector<int32_t> candidates, int32_t Set)
    : kind_(kind), timetableID_(TimetableID), candidates_(std::move(candidates)), set_(Set)
{
}

int32_t CandidatePicker::ChooseBest(const CellPlace& cell)
{
    int32_t best = -1;
    double bestValue = 0;
    for (int32_t n = 1; n <= lastCandidate(candidates_); ++n) {
        const double v = Score(n, cell);
        if (best == -1) {
            bestValue = v;
            if (v != 0) best = n;
        } else if (v > bestValue) {
            bestValue = v;
            best = n;
        }
    }
    return best == -1 ? 0 : best;
}

std::unique_ptr<CandidatePicker> CandidatePicker::Make(Form form, EntityKind kind, int32_t TimetableID,
                                                       std::vector<int32_t> candidates, int32_t Set)
{
    if (form == Form::Cached) return std::make_unique<CachedPicker>(kind, TimetableID, std::move(candidates), Set);
    return std::make_unique<StatementPicker>(kind, TimetableID, std::move(candidates), Set);
}

} // namespace AutoFill
