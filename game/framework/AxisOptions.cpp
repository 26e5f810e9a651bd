/*
 * Gives the engine a name and number for each AxisOptions value; the numbers must match the enum.
 */
#include "game/framework/AxisOptions.h"

namespace {
constexpr engine::EnumEntry kAxisOptions[] = {
    {"Both", 0},
    {"Horizontal", 1},
    {"Vertical", 2},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<AxisOptions>::Entries() {
  return kAxisOptions;
}
