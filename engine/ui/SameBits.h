#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Whether setting `b` over `a` would store the very same value: bit for bit, so that a sign
// of zero or a NaN still counts as a change. Lets the canvas pass skip writes that change
// nothing and would only make others work their results out again.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
