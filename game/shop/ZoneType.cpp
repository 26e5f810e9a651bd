/*
 * Gives the engine the name and number of each zone type through EnumInfo.
 */
#include "game/shop/ZoneType.h"

namespace {
// Colours keep one order in each group, so ToysShelfRed 4, ConveyorRed 9 and ToysBasketRed 14 lie
// 5 apart.
constexpr engine::EnumEntry kZoneTypes[] = {
    {"Default", 0},          {"ToysShelfBlue", 1},     {"ToysShelfGreen", 2},  {"ToysShelfPurple", 3},
    {"ToysShelfRed", 4},     {"ToysShelfYellow", 5},   {"ConveyorBlue", 6},    {"ConveyorGreen", 7},
    {"ConveyorPurple", 8},   {"ConveyorRed", 9},       {"ConveyorYellow", 10}, {"ToysBasketBlue", 11},
    {"ToysBasketGreen", 12}, {"ToysBasketPurple", 13}, {"ToysBasketRed", 14},  {"ToysBasketYellow", 15},
    {"GiftBox", 16},         {"ArcadeMachines", 17},   {"IceCreamVan", 18},    {"ToyMachine", 19},
    {"CashMachine", 20},     {"UpgradesZone", 21},     {"Carrier", 22},        {"Cashier", 23},
};
}  // namespace

// The span points into a static table, so it stays valid after the call.
std::span<const engine::EnumEntry> engine::EnumInfo<ZoneType>::Entries() {
  return kZoneTypes;
}
