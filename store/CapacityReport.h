#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// How many periods each tutor teaches across every timetable of the project.
namespace ModMain {

struct TutorLoad {
    QString name;
    int32_t periods = 0;

    bool operator==(const TutorLoad&) const = default;
};

// Every tutor but the reserved row 1, by name, with the number of
// assignment rows that name him: a period mirrored into a second timetable
// counts twice, as it stands in both.
std::vector<TutorLoad> TutorCapacity();

} // namespace ModMain
