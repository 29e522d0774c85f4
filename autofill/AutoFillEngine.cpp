/*
 * Runs one fill. It reads the request, looks up the fill method, and builds one sequence entry per
 * period that fits. It shuffles the sequence and spaces it in kSpacingPasses passes. Then, inside
 * a single project transaction, it loads the timetable, walks its free cells placing lessons,
 * moves lessons that lack a tutor or room, and commits. Progress goes 0, then one step per spacing
 * pass, then kProgressMaximum after the commit. The yield hook is called throughout so the
 * caller's window can keep responding.
 */
#include "autofill/AutoFillEngine.h"

#include "autofill/FilledTimetable.h"
#include "autofill/LessonRepair.h"
#include "autofill/Spacing.h"
#include "store/AutoFillData.h"
#include "store/Common.h"
#include "store/FillMethods.h"
#include "store/ModMain.h"

#include <algorithm>

namespace AutoFill {
namespace {

void yieldNow(const Hooks& hooks)
{
    if (hooks.yield) hooks.yield();
}

void report(const Hooks& hooks, int32_t value)
{
    if (hooks.progress) hooks.progress(value, kProgressMaximum);
}

// Items 1..count of a global array, with an empty element 0 in front.
std::vector<int32_t> itemsFrom(const std::vector<int32_t>& items, int32_t count)
{
    std::vector<int32_t> list{0};
    // Stops at count or at the array's end, whichever comes first; e.g. count 5 with an array of
    // size 3 gives {0, items[1], items[2]}.
    for (int32_t n = 1; n <= count && size_t(n) < items.size(); ++n) list.push_back(items[size_t(n)]);
    return list;
}

std::vector<int32_t> spacedSequence(const Request& request, int32_t SubjectSet, RandomSource& random,
                                    const Hooks& hooks, Form form)
{
    // A negative free-period count is clamped to 0, so BuildSequence never gets a negative length.
    const int32_t N = std::max(0, AutoFillData::FreePeriods(request.TimetableID));
    std::vector<int32_t> sequence = BuildSequence(request.Subjects, N, hooks.yield);
    Common::RandomizeArray(sequence, random, 1);
    // Progress 0 before spacing, then 1..10 after each pass, which leaves kProgressMaximum (11)
    // for the end of DoAutoFill.
    report(hooks, 0);
    for (int32_t pass = 1; pass <= kSpacingPasses; ++pass) {
        if (form == Form::Cached)
            SpacingPass(sequence, SubjectSet, hooks.yield);
        else
            SpacingPassByScan(sequence, SubjectSet, hooks.yield);
        report(hooks, pass);
    }
    return sequence;
}

// Gives the free cells, in walk order, the sequence's entries in turn; an
// entry 0 leaves its cell empty, and so does the end of the sequence.
std::vector<Lesson> walk(FilledTimetable& timetable, const std::vector<int32_t>& sequence, const Hooks& hooks)
{
    std::vector<Lesson> lessons;
    for (int32_t k = 1; k <= timetable.FreeCells(); ++k) {
        // Sequence index k goes with free cell k. A sequence shorter than the free cells leaves
        // the remaining cells empty.
        if (size_t(k) < sequence.size() && sequence[size_t(k)] != 0)
            lessons.push_back(timetable.Place(k, sequence[size_t(k)]));
        // Yields after every cell, including cells left empty.
        yieldNow(hooks);
    }
    return lessons;
}

Shortfall shortfallOf(const FilledTimetable& timetable, const std::vector<Lesson>& lessons)
{
    Shortfall shortfall;
    for (const Lesson& lesson : lessons) {
        shortfall.LessonsWithoutTutor += timetable.LacksTutor(lesson) ? 1 : 0;
        shortfall.LessonsWithoutRoom += timetable.LacksRoom(lesson) ? 1 : 0;
    }
    return shortfall;
}

} // namespace

Request Request::FromGlobals()
{
    Request r;
    r.TimetableID = ModMain::AutoFill_WhoID;
    const auto subjects = itemsFrom(ModMain::AutoFill_IncludeSubjects, ModMain::AutoFill_IncludeSubjectsCount);
    const auto periods = itemsFrom(ModMain::AutoFill_IncludeSubjectPeriods, ModMain::AutoFill_IncludeSubjectsCount);
    // Pairs subject n with period count n and stops at the shorter list.
    for (size_t n = 1; n < subjects.size() && n < periods.size(); ++n) r.Subjects.push_back({subjects[n], periods[n]});
    const auto tutors = itemsFrom(ModMain::AutoFill_Tutors, ModMain::AutoFill_TutorsCount);
    const auto rooms = itemsFrom(ModMain::AutoFill_Rooms, ModMain::AutoFill_RoomsCount);
    // itemsFrom always returns element 0, so begin() + 1 is valid even for an empty selection; the
    // Request lists hold plain ids.
    r.Tutors.assign(tutors.begin() + 1, tutors.end());
    r.Rooms.assign(rooms.begin() + 1, rooms.end());
    r.MethodID = ModMain::AutoFill_MethodID;
    return r;
}

Shortfall DoAutoFill(const Request& request, RandomSource& random, const Hooks& hooks, Form form)
{
    const auto method = ModMain::ReadFillMethod(request.MethodID);
    // Returns before any transaction, so the Shortfall is {0, 0} and nothing is written or
    // reported.
    if (!method) return {};
    const std::vector<int32_t> sequence = spacedSequence(request, method->SubjectSet, random, hooks, form);

    // All of the fill or none of it, whatever stops it part-way.
    ModMain::ProjectTransaction transaction;
    FilledTimetable timetable(request, *method, hooks, form);
    std::vector<Lesson> lessons = walk(timetable, sequence, hooks);
    // Runs before Commit, so the moves belong to the same all-or-nothing unit as the walk.
    MoveLessonsLackingATutorOrRoom(timetable, lessons, method->SubjectSet, hooks, form);
    transaction.Commit();
    // Reported only once the commit has succeeded.
    report(hooks, kProgressMaximum);
    // Counted from the lessons list after MoveLessonsLackingATutorOrRoom has worked on it.
    return shortfallOf(timetable, lessons);
}

} // namespace AutoFill
