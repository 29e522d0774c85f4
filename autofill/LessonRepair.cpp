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

    void Repair(Lesson& lesson)
    {
        if (!timetable_.LacksTutor(lesson) && !timetable_.LacksRoom(lesson)) return;
        if (const int32_t cell = emptyCellFor(lesson)) move(lesson, cell);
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
    for (Lesson& lesson : lessons) {
        repair.Repair(lesson);
        if (hooks.yield) hooks.yield();
    }
}

} // namespace AutoFill
