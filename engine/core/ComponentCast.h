#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// dynamic_cast for the lookups by type that walk every component of many objects each frame
// (GetComponent, layout, canvas groups). Most of those casts fail, and a failing cast is the
// dearest, so whether each concrete type converts to T at all is remembered: it depends on the
// type alone.
template <class T, class From>
T* ComponentCast(From* c) {
  static_assert(std::is_polymorphic_v<From>);
  if (!c) return nullptr;
  thread_local std::unordered_map<const std::type_info*, bool> converts;
  const std::type_info* type = &typeid(*c);
  auto it = converts.find(type);
  if (it == converts.end()) {
    T* t = dynamic_cast<T*>(c);
    converts.emplace(type, t != nullptr);
    return t;
  }
  return it->second ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace engine
