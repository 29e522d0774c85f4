/*
 * Scores subjects, tutors and rooms for Auto Fill. Every score starts from BasePointValue, which
 * compares the distance from a position to the nearest equal element (found by GetNearestIndex)
 * with the spacing the setting asks for. FoldPointValue then brings the result into 0..100. Tutors
 * and rooms also get AddShareBonus before folding, and drop to 0 when busy elsewhere. Their counts
 * come from three store queries on every call.
 */
#include "autofill/Scoring.h"

#include "store/AutoFillData.h"

#include <cstdlib>

namespace ModMain {
namespace {

// The last index of the array, which serves as U and as the distance when no match exists; 0 for
// an empty array.
int32_t upperBound(const std::vector<int32_t>& a)
{
    return a.empty() ? 0 : int32_t(a.size() - 1);
}

// The scoring of one tutor or room, each count asked with its own statement.
double candidateByStatements(EntityKind kind, int32_t TimetableID, int32_t SlotID, const std::vector<int32_t>& a,
                             int32_t index, int32_t id, int32_t Set, int32_t ProjectTimeTitleID,
                             int32_t ProjectDayTitleID)
{
    const double base = BasePointValue(GetNearestIndex(a, 0, index, id), upperBound(a), Set);
    const int32_t total = AutoFillData::CountTimetableAssignments(kind, TimetableID);
    // The entity's own count is asked for only when the timetable has assignments: with a total of
    // 0, AddShareBonus adds nothing and never reads `own`.
    const int32_t own = total != 0 ? AutoFillData::CountEntityAssignments(kind, id, TimetableID) : 0;
    const bool busy = AutoFillData::CountBusyElsewhere(kind, id, ProjectTimeTitleID, ProjectDayTitleID, SlotID) > 0;
    return CandidatePointValue(base, total, own, busy);
}

} // namespace

// Keeps the smallest absolute index gap to another element equal to MatchValue, starting from U so
// the result never exceeds it. For example, a = {0, 7, 3, 7} with lowerBound 1, StartSearchIndex 1
// and MatchValue 7 gives 2.
int32_t GetNearestIndex(const std::vector<int32_t>& a, size_t lowerBound, int32_t StartSearchIndex, int32_t MatchValue)
{
    int32_t Distance = upperBound(a);
    for (size_t n = lowerBound; n < a.size(); ++n) {
        if (int32_t(n) == StartSearchIndex || a[n] != MatchValue) continue;
        const int32_t d = std::abs(int32_t(n) - StartSearchIndex);
        if (d < Distance) Distance = d;
    }
    return Distance;
}

// The steps keep their written order, so every form of the scoring rounds alike.
double BasePointValue(double Distance, int32_t U, int32_t Set)
{
    // With Set 5 and U 10, DarlingDistance is 5. Distance 5 then gives 100, Distance 2 gives 40
    // and Distance 10 gives 50: shorter and longer gaps both score as a ratio below 1.
    const double DarlingDistance = ((double(Set) / 10) * U) * 0.8 + 1;
    const double DistanceRatio = DarlingDistance > Distance ? (Distance / DarlingDistance) * U
                                                            : (DarlingDistance / Distance) * U;
    return (DistanceRatio / U) * 100;
}

double FoldPointValue(double PointValuePercentage)
{
    // A value over 200 folds below zero and ends as 0.
    if (PointValuePercentage > 100) {
        const double PercentageRollOver = PointValuePercentage - 100;
        PointValuePercentage = 100 - PercentageRollOver;
    }
    if (PointValuePercentage > 100) PointValuePercentage = 100;
    if (PointValuePercentage < 0) PointValuePercentage = 0;
    return PointValuePercentage;
}

double AddShareBonus(double PointValuePercentage, int32_t total, int32_t own)
{
    if (total == 0) return PointValuePercentage;
    // With total 20 and own 5 the bonus is 7.5; a candidate holding every assignment gets none.
    return PointValuePercentage + (double(total - own) / total) * 10;
}

double CandidatePointValue(double base, int32_t total, int32_t own, bool busyElsewhere)
{
    // The bonus is added before folding, so a base of 100 plus 7.5 folds to 92.5; being busy
    // elsewhere overrides everything with 0.
    const double value = FoldPointValue(AddShareBonus(base, total, own));
    return busyElsewhere ? 0 : value;
}

double GetSubjectPointValue(const std::vector<int32_t>& aIncludeSubjects, int32_t iSubjectIndex, int32_t SubjectID,
                            int32_t SubjectSet)
{
    const int32_t Distance = GetNearestIndex(aIncludeSubjects, 1, iSubjectIndex, SubjectID);
    return FoldPointValue(BasePointValue(Distance, upperBound(aIncludeSubjects), SubjectSet));
}

double GetTutorPointValue(int32_t TimetableID, int32_t SlotID, const std::vector<int32_t>& aIncludeTutors,
                          int32_t iTutorIndex, int32_t TutorID, int32_t TutorSet, int32_t ProjectTimeTitleID,
                          int32_t ProjectDayTitleID)
{
    return candidateByStatements(EntityKind::Tutor, TimetableID, SlotID, aIncludeTutors, iTutorIndex, TutorID, TutorSet,
                                 ProjectTimeTitleID, ProjectDayTitleID);
}

double GetRoomPointValue(int32_t TimetableID, int32_t SlotID, const std::vector<int32_t>& aIncludeRooms,
                         int32_t iRoomIndex, int32_t RoomID, int32_t RoomSet, int32_t ProjectTimeTitleID,
                         int32_t ProjectDayTitleID)
{
    return candidateByStatements(EntityKind::Room, TimetableID, SlotID, aIncludeRooms, iRoomIndex, RoomID, RoomSet,
                                 ProjectTimeTitleID, ProjectDayTitleID);
}

} // namespace ModMain
