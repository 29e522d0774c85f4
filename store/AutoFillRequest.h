#pragma once

#include "store/NamedRows.h"

#include <cstdint>
#include <vector>

// What the Auto Fill wizard offers: the class timetables to fill and the
// subjects, rooms and tutors to fill them with. The reserved row 1 of each
// kind is never listed.
namespace ModMain {

// Class timetables, listed by their class's name.
std::vector<NamedRow> AutoFillClassTimetables();

// Subjects other than the reserved row.
int32_t CountAutoFillSubjects();

std::vector<NamedRow> AutoFillSubjects();
std::vector<NamedRow> AutoFillRooms();
std::vector<NamedRow> AutoFillTutors();

// The tutors recorded as teaching any of the subjects, each once, by id;
// empty when none is.
std::vector<int32_t> TeachersOfSubjects(const std::vector<int32_t>& subjectIDs);

} // namespace ModMain
