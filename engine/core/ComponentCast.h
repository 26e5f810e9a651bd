#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast for the lookups by type that walk every component of many objects each frame
// (GetComponent, layout, canvas groups, rect transforms). What the cast does depends on the
// object's concrete type alone: whether it converts, and by how much the pointer moves (the
// engine's classes use no virtual inheritance). Both are remembered per concrete type, so only
// the first object of each type pays for the real cast.
template <class T, class From>
T* ComponentCast(From* c) {
  static_assert(std::is_polymorphic_v<From>);
  if (!c) return nullptr;
  struct Known {
    const std::type_info* type = nullptr;
    bool converts = false;
    std::ptrdiff_t offset = 0;
  };
  // Direct-mapped by the address of the type's description: a handful of types per lookup.
  constexpr std::size_t kSlots = 64;
  thread_local Known known[kSlots];
  const std::type_info* type = &typeid(*c);
  Known& k = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
  const char* base = reinterpret_cast<const char*>(c);
  if (k.type != type) {
    T* t = dynamic_cast<T*>(c);
    k.type = type;
    k.converts = t != nullptr;
    if (t) k.offset = reinterpret_cast<const char*>(t) - base;
    return t;
  }
  if (!k.converts) return nullptr;
  return reinterpret_cast<T*>(const_cast<char*>(base + k.offset));
}

}  // namespace engine
