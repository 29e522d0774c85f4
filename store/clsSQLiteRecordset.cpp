/*
 * Field finds a column by its name in row 0 and hands its number to FieldAt, which reads the
 * current data row; Text and Long only convert what Field returns, so they raise the same error
 * 381.
 */
#include "store/clsSQLiteRecordset.h"

#include "platform/core/AppError.h"
#include "store/Common.h"

QVariant clsSQLiteRecordset::Field(const QString& vField) const
{
    if (!TableArray.empty()) {
        const auto& names = TableArray.front();
        for (size_t c = 0; c < names.size(); ++c)
            if (names[c].toString() == vField) return FieldAt(int(c));
    }
    throw AppError(381, QStringLiteral("clsSQLiteRecordset.Field"),
                   QStringLiteral("Field ") + vField + QStringLiteral(" not found"));
}

QVariant clsSQLiteRecordset::FieldAt(int column) const
{
    // Row 0 holds the names, so cursor 0 reads table row 1 and cursor 2 reads row 3; a cursor or
    // column outside the table gives a null QVariant, not an error.
    const size_t row = size_t(lRecordIndex) + 1;
    if (lRecordIndex < 0 || row >= TableArray.size() || column < 0 || size_t(column) >= TableArray[row].size())
        return {};
    return TableArray[row][size_t(column)];
}

QString clsSQLiteRecordset::Text(const QString& vField) const
{
    return Common::Nz(Field(vField));
}

int32_t clsSQLiteRecordset::Long(const QString& vField) const
{
    return Common::ToLong(Field(vField));
}
