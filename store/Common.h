#pragma once

#include <QString>
#include <QVariant>

#include "store/RandomSource.h"

#include <cstdint>
#include <utility>
#include <vector>

// Small text and array utilities shared by every window.
namespace Common {

// Doubles every single quote, for a text written between quotes in SQL.
QString SQLReplace(const QString& s);

// "" for a null value, else the value's text.
QString Nz(const QVariant& v);

// A stored number read back as a 32-bit integer; 0 when it is not a number.
// Decimal texts ("12.0") are rounded as the run time's conversion does.
int32_t ToLong(const QVariant& v);

// A stored boolean ("True"/"False", or a number) read back.
bool ToBool(const QVariant& v);

// Shuffles items [lowerBound, size) in place with the generator handed in;
// every order equally likely. Arrays indexed from 1 keep their unused
// element 0 untouched.
template <typename T>
void RandomizeArray(std::vector<T>& ArrayIn, RandomSource& random, size_t lowerBound = 0)
{
    if (ArrayIn.size() <= lowerBound) return;
    for (size_t X = ArrayIn.size() - 1; X > lowerBound; --X) {
        const size_t RandomIndex = lowerBound + random.NextBelow(uint32_t(X - lowerBound + 1));
        std::swap(ArrayIn[RandomIndex], ArrayIn[X]);
    }
}

} // namespace Common
