#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FieldVisitor;

// A set of layers, one bit per layer 0-31, and the project's table of layer names.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  // Whether `layer` is in `mask`; layers outside 0-31 are in no mask.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
  }
  bool Contains(int layer) const { return Contains(value, layer); }

  // The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or empty for an unnamed one.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are left out.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (the built-in ones can be renamed too); an empty name clears it.
  static void SetLayerName(int layer, std::string name);

  void Fields(FieldVisitor& v);
};

}  // namespace engine
