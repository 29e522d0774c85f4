/*
 * Builds the candidate tutor lists for each subject, in one of two forms chosen by Make. The
 * cached form reads the teaching of all requested subjects once, in its constructor, and keeps a
 * list per subject. The statement form queries the store on every For call. Both forms filter
 * through Among. A reference returned by the statement form's For points at its single stored
 * list, which the next call overwrites.
 */
#include "autofill/TutorCandidates.h"

#include "store/AutoFillData.h"

#include <algorithm>
#include <map>

namespace AutoFill {
namespace {

// The teaching of every requested subject, read once per fill.
class CachedCandidates final : public TutorCandidates {
public:
    CachedCandidates(const std::vector<int32_t>& chosen, const std::vector<SubjectRequest>& subjects) : chosen_(chosen)
    {
        std::vector<int32_t> ids;
        for (const SubjectRequest& s : subjects) ids.push_back(s.SubjectID);
        for (const auto& [subject, teachers] : AutoFillData::TeachersBySubject(ids))
            bySubject_[subject] = Among(chosen, teachers);
    }

    const std::vector<int32_t>& For(int32_t SubjectID) override
    {
        const auto it = bySubject_.find(SubjectID);
        // A subject with no teaching row read gets every chosen tutor.
        return it == bySubject_.end() ? chosen_ : it->second;
    }

private:
    std::vector<int32_t> chosen_;
    std::map<int32_t, std::vector<int32_t>> bySubject_;
};

// Asks the project who teaches the subject at every question.
class StatementCandidates final : public TutorCandidates {
public:
    explicit StatementCandidates(const std::vector<int32_t>& chosen) : chosen_(chosen) {}

    const std::vector<int32_t>& For(int32_t SubjectID) override
    {
        auto teaching = AutoFillData::TeachersBySubject({SubjectID});
        // A subject absent from the result is inserted by operator[] as an empty list, so Among
        // falls back to all chosen tutors.
        last_ = Among(chosen_, teaching[SubjectID]);
        return last_;
    }

private:
    std::vector<int32_t> chosen_;
    std::vector<int32_t> last_;
};

} // namespace

std::vector<int32_t> TutorCandidates::Among(const std::vector<int32_t>& chosen, const std::vector<int32_t>& teachers)
{
    // With chosen {0, 4, 7, 9} and teachers {9, 4}, the result is {0, 4, 9}, in chosen order.
    std::vector<int32_t> candidates{0};
    for (size_t n = 1; n < chosen.size(); ++n)
        if (std::find(teachers.begin(), teachers.end(), chosen[n]) != teachers.end()) candidates.push_back(chosen[n]);
    return candidates.size() > 1 ? candidates : chosen;
}

std::unique_ptr<TutorCandidates> TutorCandidates::Make(Form form, const std::vector<int32_t>& chosen,
                                                       const std::vector<SubjectRequest>& subjects)
{
    // Any form other than Cached gets the statement form.
    if (form == Form::Cached) return std::make_unique<CachedCandidates>(chosen, subjects);
    return std::make_unique<StatementCandidates>(chosen);
}

} // namespace AutoFill
