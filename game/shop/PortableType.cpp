/*
 * Lists the item kinds by name and number; the pairs must be kept in step with the enum by hand.
 */
#include "game/shop/PortableType.h"

namespace {
constexpr engine::EnumEntry kPortableTypes[] = {
    {"Money", 0},    {"YellowToy", 1}, {"RedToy", 2},  {"BlueToy", 3},
    {"GreenToy", 4}, {"PurpleToy", 5}, {"GiftBox", 6}, {"Any", 7},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<PortableType>::Entries() {
  return kPortableTypes;
}
