#pragma once

#include <cstdint>

/// The client's one source of chance; tests seed it. Not for secrets.
namespace Corvane::Random {

void Seed(uint32_t seed);
/// From `low` up to, but not including, `high`; `low` when the range is empty.
int Range(int low, int high);
double Range(double low, double high);

}  // namespace Corvane::Random
