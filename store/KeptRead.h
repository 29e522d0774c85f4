#pragma once

#include "store/ModMain.h"
#include "store/clsSQLite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A read of the open project kept until a row of one of the tables it reads
// may have changed: the lists beside the grid and the View button's list are
// read again at every timetable shown, and their tables seldom change.
template <typename Value>
class KeptRead {
public:
    KeptRead(std::vector<std::string> tables, std::function<Value()> read)
        : tables_(std::move(tables)), read_(std::move(read))
    {
    }

    const Value& Get()
    {
        // The epoch first: it looks once for changes no row told of.
        Marks now{ModMain::SQLite().ChangeEpoch(), {}};
        now.changes.reserve(tables_.size());
        for (const std::string& table : tables_) now.changes.push_back(ModMain::SQLite().ChangesTo(table));
        if (!value_ || now != marks_) {
            value_.reset(); // a read that fails keeps nothing
            value_ = read_();
            marks_ = std::move(now);
        }
        return *value_;
    }

private:
    struct Marks {
        int64_t epoch = -1;
        std::vector<int64_t> changes; // by table, as tables_ lists them
        bool operator==(const Marks&) const = default;
    };

    std::vector<std::string> tables_;
    std::function<Value()> read_;
    std::optional<Value> value_;
    Marks marks_;
};
