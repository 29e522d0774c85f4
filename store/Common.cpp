/*
 * Converts values read back as QVariant into text, 32-bit integers and booleans, and escapes
 * quotes for SQL literals. ToBool leans on ToLong, and both go through Nz, so a null or invalid
 * value ends as an empty text, 0 or false.
 */
#include "store/Common.h"

#include <cmath>

namespace Common {

QString SQLReplace(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

QString Nz(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return QString();
    return v.toString();
}

int32_t ToLong(const QVariant& v)
{
    // Ids come by the thousand as whole numbers or their plain texts.
    if (v.typeId() == QMetaType::Int) return v.toInt();
    // A string field is tried untrimmed first; " 12" fails here and is parsed again after trimming
    // below.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qlonglong whole = v.toString().toLongLong(&ok);
        if (ok) return int32_t(whole);
    }
    const QString text = Nz(v).trimmed();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return int32_t(whole);
    // A decimal text is rounded half away from zero by llround: "12.5" gives 13, and "abc" gives
    // 0.
    const double d = text.toDouble(&ok);
    return ok ? int32_t(std::llround(d)) : 0;
}

bool ToBool(const QVariant& v)
{
    const QString text = Nz(v).trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 || text.isEmpty()) return false;
    return ToLong(text) != 0;
}

} // namespace Common
