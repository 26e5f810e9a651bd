/*
 * Supplies the table that links each toy's name to its enum number.
 */
#include "game/shop/ToyName.h"

namespace {
// The table repeats the enum by hand, so a new toy has to be added in both places with the same
// number.
constexpr engine::EnumEntry kToyNames[] = {
    {"BlueTeddy", 0},   {"Tobbin", 1},       {"Zellik", 2},        {"Hopwick", 3},     {"RedTeddy", 4},
    {"PinkHopwick", 5}, {"Fennow", 6},       {"PinkSquirrel", 7},  {"YellowTeddy", 8}, {"Pibbit", 9},
    {"Drumlet", 10},    {"YellowRabit", 11}, {"GreenTeddy", 12},   {"Grumbo", 13},     {"Wobblet", 14},
    {"Quibb", 15},      {"PurpleBear", 16},  {"PurpleZellik", 17}, {"Nubbin", 18},     {"Twinkle", 19},
    {"TestToy", 20},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<ToyName>::Entries() {
  return kToyNames;
}
