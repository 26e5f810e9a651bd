/*
 * Keeps the preference key strings in one place, so that code saving a value and code loading it
 * can't drift apart. Being inline constexpr, they can be included from several source files.
 */
#pragma once

// The keys of the preferences store that saved games hold.
namespace SaveKeys {
// Constants may be renamed freely, but a changed string no longer finds values stored under the
// old one.
inline constexpr const char* TutorialStage = "TutorialStage";
inline constexpr const char* PlayerMoney = "PlayerMoney";
inline constexpr const char* GiftBoxShowed = "GiftBoxShowed";
inline constexpr const char* UpgradeOpened = "UpgradeOpened";
inline constexpr const char* NoAdsBought = "NoAdsBought";
inline constexpr const char* BoughtZones = "BoughtZones";
inline constexpr const char* BoughtToys = "BoughtToys";
// The spelling is part of the stored key and has to stay.
inline constexpr const char* ToysOnShelfs = "ToysOnShelfs";
inline constexpr const char* Upgrades = "Upgrades";
inline constexpr const char* ZonesCosts = "ZonesCosts";
inline constexpr const char* CashMachinePrefix = "CashMachine";
inline constexpr const char* AreaMetricaSendPrefix = "AreaMetricaSend";
inline constexpr const char* IsPrivacyAccept = "IsPrivacyAccept";
inline constexpr const char* RateUsDone = "RateUsDone";
inline constexpr const char* SpendTimeSpan = "SpendTimeSpan";
inline constexpr const char* UserAcceptTerms = "UserAcceptTerms";
inline constexpr const char* FirstPurchaseWas = "FirstPurchaseWas";
}  // namespace SaveKeys
