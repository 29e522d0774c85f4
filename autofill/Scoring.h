#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The point values that steer Auto Fill, each from 0 to 100. A subject is
// scored by how close the spacing of its repeats in the fill sequence comes
// to the spacing the fill method asks for; a tutor or room by the same
// formula, plus a bonus from its share of the timetable's assignments, and
// 0 when it is busy elsewhere at that project day and period.
//
// Arrays are indexed from `lowerBound` to their last element (the upper
// bound U): the subject sequence from 1, the candidate lists from 0 with an
// empty element 0.
namespace ModMain {

// Distance from StartSearchIndex to the nearest other element equal to
// MatchValue; the upper bound when there is none.
int32_t GetNearestIndex(const std::vector<int32_t>& a, size_t lowerBound, int32_t StartSearchIndex, int32_t MatchValue);

// 100 when Distance is the spacing the setting (0..10) asks for over an
// array of upper bound U, less the further it is from it.
double BasePointValue(double Distance, int32_t U, int32_t Set);

// Values above 100 fold back below it (110 gives 90); the result is kept
// within 0..100.
double FoldPointValue(double PointValuePercentage);

// Up to 10 more for a candidate with a small share of the timetable's
// `total` assignments (`own` of them its own); nothing when there are none.
double AddShareBonus(double PointValuePercentage, int32_t total, int32_t own);

// A candidate's whole point value from its parts.
double CandidatePointValue(double base, int32_t total, int32_t own, bool busyElsewhere);

// The point value of SubjectID at position iSubjectIndex of the sequence
// (positions 1..N).
double GetSubjectPointValue(const std::vector<int32_t>& aIncludeSubjects, int32_t iSubjectIndex, int32_t SubjectID,
                            int32_t SubjectSet);

// A candidate's point value for the cell of slot SlotID, asking the project
// afresh with each call (candidate lists from 0, element 0 empty).
double GetTutorPointValue(int32_t TimetableID, int32_t SlotID, const std::vector<int32_t>& aIncludeTutors,
                          int32_t iTutorIndex, int32_t TutorID, int32_t TutorSet, int32_t ProjectTimeTitleID,
                          int32_t ProjectDayTitleID);
double GetRoomPointValue(int32_t TimetableID, int32_t SlotID, const std::vector<int32_t>& aIncludeRooms,
                         int32_t iRoomIndex, int32_t RoomID, int32_t RoomSet, int32_t ProjectTimeTitleID,
                         int32_t ProjectDayTitleID);

} // namespace ModMain
