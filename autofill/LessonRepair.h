#pragma once

#include "autofill/AutoFillEngine.h"
#include "autofill/FilledTimetable.h"

#include <cstdint>
#include <vector>

// The step after the walk: a lesson the walk left without a tutor (or
// without a room, when rooms were chosen) because every candidate was busy
// at its cell moves to a free cell the fill left empty in which it finds
// both. Its rows leave the old cell, which holds again what it held before
// the fill, and the new cell gets the subject with a tutor and a room chosen
// there.
//
// Lessons are taken in walk order, the order of the spaced sequence. Of the
// empty cells that can take a lesson, it goes to the one where its subject's
// spacing point value is highest, the earliest in walk order of equals: at
// one moment a tutor's or room's point value differs from cell to cell only
// by being busy or not, so the spacing the fill method asks for is what
// tells the cells apart. The cell a lesson leaves is empty from then on and
// may take any lesson still lacking, before it in walk order too: the passes
// go on until one moves none, so at the end no lesson lacks a tutor or room
// while an empty cell could give it both. A lesson no empty cell can take
// stays where it is.
namespace AutoFill {

// `lessons` are those the walk wrote, in walk order; a moved lesson is
// updated in place.
void MoveLessonsLackingATutorOrRoom(FilledTimetable& timetable, std::vector<Lesson>& lessons, int32_t SubjectSet,
                                    const Hooks& hooks, Form form);

} // namespace AutoFill
