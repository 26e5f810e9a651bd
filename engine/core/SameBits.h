#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Whether `a` and `b` are the very same value, bit for bit, so that a sign of zero or a NaN
// still counts as a difference: a write or a computation that would give what is already
// there can then be skipped without changing any result.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
