#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pokomaru {

// Whole numbers up to here, and a float's steps of 2^-e up to here times
// 2^-e, are floats exactly.
inline constexpr double kExactSteps = 16777216.0;

// The power of two of a finite float's lowest set bit; 0 has none, and
// counts as whole at every scale.
inline int LowestBitPower(float v) {
  const uint32_t bits = std::bit_cast<uint32_t>(v) & 0x7FFFFFFFu;
  if (bits == 0) return std::numeric_limits<int>::max();
  const uint32_t exponent = bits >> 23;
  const uint32_t mantissa = bits & 0x7FFFFFu;
  // A subnormal's mantissa is scaled as the smallest normal's, without its
  // leading bit.
  if (exponent == 0) return std::countr_zero(mantissa) - 149;
  return std::countr_zero(mantissa | 0x800000u) + static_cast<int>(exponent) - 150;
}

// Whether x + j*c is a float exactly for every j up to k, so that k single
// float additions come to exactly x + k*c: both are whole multiples of 2^-e
// for some e up to 24, and the largest sum stays within 2^24 steps of 2^-e.
inline bool ExactSteps(float x, float c, double k) {
  if (k == 0) return true;
  if (!std::isfinite(x) || !std::isfinite(c)) return false;
  const double end = static_cast<double>(x) + k * static_cast<double>(c);
  const double most = std::max(std::fabs(static_cast<double>(x)), std::fabs(end));
  const int e = std::max({0, -LowestBitPower(x), -LowestBitPower(c)});
  if (e > 24) return false;
  return most * static_cast<double>(uint32_t{1} << e) <= kExactSteps;
}

}  // namespace pokomaru
