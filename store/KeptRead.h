#pragma once

#include "store/ModMain.h"
#include "store/clsSQLite.h"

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
        std::vector<clsSQLite::TableMark> now = marks();
        if (!value_ || now != marks_) {
            value_.reset(); // a read that fails keeps nothing
            value_ = read_();
            marks_ = std::move(now);
        }
        return *value_;
    }

private:
    std::vector<clsSQLite::TableMark> marks() const
    {
        std::vector<clsSQLite::TableMark> marks;
        marks.reserve(tables_.size());
        for (const std::string& table : tables_) marks.push_back(ModMain::SQLite().MarkOf(table));
        return marks;
    }

    std::vector<std::string> tables_;
    std::function<Value()> read_;
    std::optional<Value> value_;
    std::vector<clsSQLite::TableMark> marks_;
};
