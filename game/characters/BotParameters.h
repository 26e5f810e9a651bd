#pragma once

// The parameters of the bots' machines that the code writes.
namespace BotParameters {
inline constexpr const char* TargetReached = "IsTargetReached";
inline constexpr const char* EndOfShopping = "IsEndOfShopping";
inline constexpr const char* ToysCountToBuy = "ToysCountToBuy";
inline constexpr const char* AnyAbleShelf = "IsAnyAbleShelf";
inline constexpr const char* HaveEnoughToys = "HaveEnoughToys";
}  // namespace BotParameters
