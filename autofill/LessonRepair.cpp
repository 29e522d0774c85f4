#include "autofill/LessonRepair.h"

#include "autofill/Spacing.h"

namespace AutoFill {
namespace {

class LessonRepair {
public:
    LessonRepair(FilledTimetable& timetable, const std::vector<Lesson>& lessons, int32_t SubjectSet, Form form)
        : timetable_(timetable), set_(SubjectSet), form_(form), entries_(size_t(timetable.FreeCells()) + 1, 0)
    {
        for (const Lesson& lesson : lessons) entries_[size_t(lesson.cell)] = lesson.SubjectID;
    }

    bool Lacking(const Lesson& lesson) const { return timetable_.LacksTutor(lesson) || timetable_.LacksRoom(lesson); }

    // Whether the lesson moved.
    bool Repair(Lesson& lesson)
    {
        const int32_t cell = emptyCellFor(lesson);
        if (cell != 0) move(lesson, cell);
        return cell != 0;
    }

private:
    // The empty cell the lesson goes to; 0 when none can take it.
    int32_t emptyCellFor(const Lesson& lesson)
    {
        const std::vector<double> spacing = spacingWithout(lesson);
        int32_t best = 0;
        for (int32_t cell = 1; cell <= timetable_.FreeCells(); ++cell) {
            if (entries_[size_t(cell)] != 0) continue;
            if (best != 0 && spacing[size_t(cell)] <= spacing[size_t(best)]) continue;
            if (timetable_.CanTake(cell, lesson.SubjectID)) best = cell;
        }
        return best;
    }

    // The subject's spacing point value at every cell, the lesson taken out
    // of its own cell, which it is leaving.
    std::vector<double> spacingWithout(const Lesson& lesson)
    {
        int32_t& own = entries_[size_t(lesson.cell)];
        own = 0;
        std::vector<double> values = form_ == Form::Cached ? PointValuesAt(entries_, lesson.SubjectID, set_)
                                                           : PointValuesAtByScan(entries_, lesson.SubjectID, set_);
        own = lesson.SubjectID;
        return values;
    }

    void move(Lesson& lesson, int32_t cell)
    {
        timetable_.Remove(lesson);
        entries_[size_t(lesson.cell)] = 0;
        entries_[size_t(cell)] = lesson.SubjectID;
        lesson = timetable_.Place(cell, lesson.SubjectID);
    }

    FilledTimetable& timetable_;
    const int32_t set_;
    const Form form_;
    // The subject in each free cell (element 0 unused), 0 for an empty cell.
    std::vector<int32_t> entries_;
};

} // namespace

void MoveLessonsLackingATutorOrRoom(FilledTimetable& timetable, std::vector<Lesson>& lessons, int32_t SubjectSet,
                                    const Hooks& hooks, Form form)
{
    LessonRepair repair(timetable, lessons, SubjectSet, form);
    // A lesson that moves leaves its cell empty, which an earlier lesson of
    // the pass may take, so the passes go on until one moves nothing. Each
    // move gives a lesson what it lacked, so they end.
    for (bool moved = true; moved;) {
        moved = false;
        for (Lesson& lesson : lessons) {
            if (!repair.Lacking(lesson)) continue;
            moved = repair.Repair(lesson) || moved;
            if (hooks.yield) hooks.yield();
        }
    }
}

} // namespace AutoFill
