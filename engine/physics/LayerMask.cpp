/*
 * Keeps one table of 32 layer names and converts between names, layer numbers and bit masks. Every
 * lookup and rename goes through Names(), so a rename shows in the next lookup.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::array<std::string, 32> DefaultNames() {
  std::array<std::string, 32> n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}
// Built on first use, so it is ready whatever order static objects are initialised in.
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = DefaultNames();
  return names;
}
StaticReset reset([] { Names() = DefaultNames(); });
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them,
  // slot 3 by default.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i)
    if (n[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned, so that shifting into bit 31 is well defined. Layers 0 and 5 give 1 | 32 = 33.
  unsigned mask = 0;
  for (auto name : names)
    if (int l = NameToLayer(name); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::Fields(FieldVisitor& v) {
  v.Field("value", value);
}

}  // namespace engine
