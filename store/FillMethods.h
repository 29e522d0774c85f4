#pragma once

#include "store/NamedRows.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Fill methods: named sets of four settings (0 to 10) that steer Auto Fill.
// Row 4 of Method is reserved by the template: it is never listed, read,
// changed or removed here, so no window can reach it.
namespace ModMain {

inline constexpr int32_t kReservedMethodID = 4;

struct FillMethod {
    QString name;
    int32_t TutorSet = 5;
    int32_t RoomSet = 5;
    int32_t SubjectSet = 5;
    int32_t ClassSet = 5;

    bool operator==(const FillMethod&) const = default;
};

// Every method but the reserved one, by name.
std::vector<NamedRow> ListFillMethods();

// The method's settings; none for a missing id or the reserved row.
std::optional<FillMethod> ReadFillMethod(int32_t id);

// Stores a new method and returns its id.
int32_t AddFillMethod(const FillMethod& method);
void UpdateFillMethod(int32_t id, const FillMethod& method);
void DeleteFillMethod(int32_t id);

} // namespace ModMain
