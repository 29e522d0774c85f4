#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

// The whole result of one statement, held in memory: row 0 of the table is
// the column names, rows 1.. the data rows. An SQL NULL is a null QVariant,
// every other value its text.
class clsSQLiteRecordset {
public:
    using Table = std::vector<std::vector<QVariant>>;

    const Table& TA() const { return TableArray; }
    void TA(Table vTableArray) { TableArray = std::move(vTableArray); }

    int32_t RecordCount() const { return lRecordCount; }
    void RecordCount(int32_t value) { lRecordCount = value; }

    int32_t RecordIndex() const { return lRecordIndex; }
    void RecordIndex(int32_t vNewValue) { lRecordIndex = vNewValue; }

    // The value of the named column (exact, case-sensitive) in the current
    // row; error 381 when the result has no such column.
    QVariant Field(const QString& vField) const;
    // The value of a column by number, counted from 0.
    QVariant FieldAt(int column) const;

    // Conveniences over Field: its text (Nz), and its value as a 32-bit number.
    QString Text(const QString& vField) const;
    int32_t Long(const QString& vField) const;

    // The cursor is past the last row (EOF itself is a C macro).
    bool Eof() const { return lRecordIndex >= lRecordCount; }
    void MoveNext() { ++lRecordIndex; }
    void MoveFirst() { lRecordIndex = 0; }

    int ColumnCount() const { return TableArray.empty() ? 0 : int(TableArray.front().size()); }

private:
    Table TableArray;
    int32_t lRecordCount = 0;
    int32_t lRecordIndex = 0;
};
