#pragma once

#include "store/Availability.h"
#include "store/clsSQLite.h"

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace ModMain {

// What a read of the busy slots answered at each project day and period,
// kept while the project stays open and brought up to date from the rows
// changed since: a cell pick that comes back to a time rereads only the
// assignments that changed there. What it cannot follow row by row (titles
// changed, a whole table emptied, a rollback, another program's commit)
// makes it read every time afresh.
class BusyCache final : public clsSQLite::ChangeWatcher {
public:
    explicit BusyCache(clsSQLite& db);
    ~BusyCache() override;
    BusyCache(const BusyCache&) = delete;
    BusyCache& operator=(const BusyCache&) = delete;

    const BusySlots& At(EntityKind kind, int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);

private:
    void RowChanged(std::string_view table, int64_t rowid) override;
    void Forget() override;

    // An assignment row: its entity and its slot.
    struct Held {
        int32_t entity = 0;
        int32_t slot = 0;
    };
    struct Entry {
        std::unordered_map<int64_t, Held> rows; // by the assignment's row id
        BusySlots busy;
    };
    using Key = std::tuple<EntityKind, int32_t, int32_t>; // kind, project period, project day
    static constexpr size_t kKinds = 4;
    // Past this many changed rows a fresh read costs less than following them.
    static constexpr size_t kMostFollowed = 2000;

    void catchUp();
    void readCell(int32_t ProjectTimeTitleID, int32_t ProjectDayTitleID);
    void followSlots();
    void followRows(EntityKind kind);
    Entry* place(EntityKind kind, int64_t rowid);
    bool holdsKind(EntityKind kind) const;
    static BusySlots summary(const Entry& entry);

    clsSQLite& db_;
    std::map<Key, Entry> entries_;
    std::vector<int64_t> changedSlots_;
    std::array<std::vector<int64_t>, kKinds> changedRows_;
    size_t pending_ = 0;
    bool forget_ = true;
};

} // namespace ModMain
