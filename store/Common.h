#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <random>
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

// The generator behind RandomizeArray: seeded once per run from the clock,
// unless a test seeds it first.
std::mt19937& RandomGenerator();
void SeedRandom(uint32_t seed);

// Shuffles items [lowerBound, size) in place; every order equally likely.
// Arrays indexed from 1 keep their unused element 0 untouched.
template <typename T>
void RandomizeArray(std::vector<T>& ArrayIn, size_t lowerBound = 0)
{
    if (ArrayIn.size() <= lowerBound) return;
    auto& gen = RandomGenerator();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (size_t X = ArrayIn.size() - 1;; --X) {
        const double r = unit(gen);
        auto RandomIndex = size_t(r * double(X - lowerBound + 1)) + lowerBound;
        if (RandomIndex > X) RandomIndex = X;
        std::swap(ArrayIn[RandomIndex], ArrayIn[X]);
        if (X == lowerBound) break;
    }
}

} // namespace Common
