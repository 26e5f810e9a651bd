/*
 * Numbers the kinds of ad; the entries defined in AdsManager.cpp have to repeat these numbers.
 */
#pragma once

#include "engine/core/FieldVisitor.h"

namespace Adwright {

enum class AdType { REWARDED = 0, INTER = 1, BANNER = 2 };

}  // namespace Adwright

namespace engine {
template <>
struct EnumInfo<Adwright::AdType> {
  static std::span<const EnumEntry> Entries();
};
}  // namespace engine
