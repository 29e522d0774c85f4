#pragma once

#include "autofill/AutoFillEngine.h"

#include <cstdint>
#include <memory>
#include <vector>

// The candidate tutors for a subject: the chosen tutors who teach it, in
// the order they were chosen; all chosen tutors when none of them teaches
// it. Lists hold their ids from element 1; element 0 is empty.
namespace AutoFill {

class TutorCandidates {
public:
    virtual ~TutorCandidates() = default;

    virtual const std::vector<int32_t>& For(int32_t SubjectID) = 0;

    // Candidates drawn from `chosen` for the subjects of the request, the
    // teaching read in the given form.
    static std::unique_ptr<TutorCandidates> Make(Form form, const std::vector<int32_t>& chosen,
                                                 const std::vector<SubjectRequest>& subjects);

    // The chosen tutors who are among `teachers`, or all chosen tutors when
    // none is.
    static std::vector<int32_t> Among(const std::vector<int32_t>& chosen, const std::vector<int32_t>& teachers);
};

} // namespace AutoFill
