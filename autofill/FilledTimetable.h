#pragma once

#include "autofill/AutoFillEngine.h"
#include "autofill/CandidatePicker.h"
#include "autofill/TutorCandidates.h"
#include "store/FillMethods.h"
#include "store/PointValues.h"

#include <cstdint>
#include <memory>
#include <vector>

// The class timetable a fill works on, loaded once: its free cells in walk
// order (day by day, period by period), and one lesson's rows written into a
// free cell or taken back out of it. A cell is free when it holds no subject
// and is no lunch, break or unavailable cell nor on a lunch line.
namespace AutoFill {

// The tutor or room the fill chose for a lesson (id 0: none) and the row it
// wrote for it (0 when the cell held that entity before).
struct Chosen {
    int32_t id = 0;
    int32_t row = 0;
};

// A lesson the fill wrote and the rows it wrote for it.
struct Lesson {
    int32_t cell = 0; // position among the free cells, from 1
    int32_t SubjectID = 0;
    int32_t subjectRow = 0;
    bool slotMade = false;
    Chosen tutor;
    Chosen room;
};

class FilledTimetable {
public:
    FilledTimetable(const Request& request, const ModMain::FillMethod& method, const Hooks& hooks, Form form);

    // Free cells are numbered from 1 to this, in walk order.
    int32_t FreeCells() const { return int32_t(cells_.size()) - 1; }

    // Gives the free cell the subject with the best-scoring free tutor and
    // room, making the cell's slot when it has none.
    Lesson Place(int32_t cell, int32_t SubjectID);
    // Takes back every row Place wrote for the lesson, so its cell holds
    // again what it held before.
    void Remove(const Lesson& lesson);
    // Whether the free cell has a free candidate tutor for the subject and a
    // free room, each asked only when candidates of its kind were chosen.
    bool CanTake(int32_t cell, int32_t SubjectID);

    // Tutors were chosen and the lesson got none; likewise for rooms.
    bool LacksTutor(const Lesson& lesson) const { return tutorsChosen_ && lesson.tutor.id == 0; }
    bool LacksRoom(const Lesson& lesson) const { return roomsChosen_ && lesson.room.id == 0; }

private:
    struct Cell {
        int32_t t = 0;
        int32_t d = 0;
    };

    void closeCells(Form form);
    void listFreeCells();
    CellPlace placeOf(int32_t cell) const;
    int32_t makeSlot(const Cell& c);
    static Chosen placeBest(CandidatePicker& picker, const std::vector<int32_t>& candidates, const CellPlace& place);

    const Request& request_;
    const bool tutorsChosen_;
    const bool roomsChosen_;
    ModMain::PointValueMatrix PV_;
    std::vector<ModMain::TimeEntry> TimeID_;
    std::vector<ModMain::DayEntry> DayID_;
    std::vector<Cell> cells_; // the free cells from element 1
    const std::vector<int32_t> rooms_;
    std::unique_ptr<TutorCandidates> tutorCandidates_;
    std::unique_ptr<CandidatePicker> tutorPicker_;
    std::unique_ptr<CandidatePicker> roomPicker_;
};

} // namespace AutoFill
