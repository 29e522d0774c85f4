#pragma once

#include "autofill/AutoFillEngine.h"

#include <cstdint>
#include <functional>
#include <vector>

// The fill sequence: one entry per requested period at positions 1..N
// (element 0 unused), 0 for a cell to leave empty.
namespace AutoFill {

// The subjects' periods in request order, cut off at N entries; the rest 0.
std::vector<int32_t> BuildSequence(const std::vector<SubjectRequest>& subjects, int32_t N,
                                   const std::function<void()>& yield = {});

// One spacing pass: each subject entry in turn moves to the position where
// its point value is highest (the first of equals; it stays where none is
// higher), swapping with what stood there.
void SpacingPass(std::vector<int32_t>& sequence, int32_t SubjectSet, const std::function<void()>& yield = {});

// The same pass scoring every position by a scan of the whole sequence.
void SpacingPassByScan(std::vector<int32_t>& sequence, int32_t SubjectSet, const std::function<void()>& yield = {});

// The point value of `subject` at each position of the sequence (element 0
// unused), its entries standing where they are: in one sweep, and by a scan
// of the whole sequence for each position.
std::vector<double> PointValuesAt(const std::vector<int32_t>& sequence, int32_t subject, int32_t SubjectSet);
std::vector<double> PointValuesAtByScan(const std::vector<int32_t>& sequence, int32_t subject, int32_t SubjectSet);

} // namespace AutoFill
