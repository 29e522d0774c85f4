/*
 * Seeds the generator from the steady clock's tick count, cut to 32 bits.
 */
#include "store/RandomSource.h"

#include <chrono>

RandomSource::RandomSource() : gen_(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())) {}
