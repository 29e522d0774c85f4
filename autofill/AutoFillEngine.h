#pragma once

#include "store/RandomSource.h"

#include <cstdint>
#include <functional>
#include <vector>

// The Auto Fill engine: fills the free cells of one class timetable from a
// list of subjects with their period counts, candidate tutors and rooms and
// a fill method. It builds one sequence entry per requested period, shuffles
// it, spaces repeated subjects in ten passes, and then walks the free cells
// day by day, giving each the next subject with the best-scoring free tutor
// and room. A cell is free when it holds no subject and is no lunch, break
// or unavailable cell nor on a lunch line. A subject's tutor is one of the
// chosen tutors who teach it, or any chosen tutor when none of them does.
// A lesson whose tutors (or rooms) were all busy at its cell then moves to
// a free cell the fill left empty where it finds them. It writes Slot,
// SubjectSlot, TutorSlot and RoomSlot rows of that timetable only, all of
// them in one transaction.
namespace AutoFill {

struct SubjectRequest {
    int32_t SubjectID = 0;
    int32_t Periods = 0;
};

struct Request {
    int32_t TimetableID = 0;
    std::vector<SubjectRequest> Subjects; // in the order the wizard lists them
    std::vector<int32_t> Tutors; // candidates in list order
    std::vector<int32_t> Rooms;
    int32_t MethodID = 0;

    // The request the wizard left in the AutoFill_ globals.
    static Request FromGlobals();
};

struct Hooks {
    // Called often; the caller decides when to let its window breathe.
    std::function<void()> yield;
    // The progress so far, as a value out of a maximum.
    std::function<void(int32_t value, int32_t maximum)> progress;
};

inline constexpr int32_t kProgressMaximum = 11;
inline constexpr int32_t kSpacingPasses = 10;

// How the engine scores: from counts read once and kept up to date, or with
// statements at every question and scans of the whole sequence. Both give
// the same rows for the same project and generator.
enum class Form { Cached, StatementByStatement };

// What a fill could not give: lessons left without a tutor although tutors
// were chosen, and without a room although rooms were chosen.
struct Shortfall {
    int32_t LessonsWithoutTutor = 0;
    int32_t LessonsWithoutRoom = 0;

    bool operator==(const Shortfall&) const = default;
};

// Without a fill method of that id nothing is written and no progress is
// reported. The sequence never holds more entries than the timetable has
// free periods: periods asked beyond them are left out.
Shortfall DoAutoFill(const Request& request, RandomSource& random, const Hooks& hooks = {}, Form form = Form::Cached);

} // namespace AutoFill
