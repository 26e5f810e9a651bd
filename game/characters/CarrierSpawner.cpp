/*
 * Creates carriers from one template and keeps a list of them, reachable through a static pointer
 * that the constructor sets and the destructor clears.
 */
#include "game/characters/CarrierSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Instantiate.h"
#include "game/characters/CarrierBOT.h"
#include "game/ui/UpgradeStatsPopup.h"

CarrierSpawner* CarrierSpawner::Instance = nullptr;
static engine::StaticReset reset([] { CarrierSpawner::Instance = nullptr; });

CarrierSpawner::CarrierSpawner(CarrierBOT* carrierTemplate, engine::Transform* carriersParent)
    : carrierTemplate_(carrierTemplate), carriersParent_(carriersParent) {
  Instance = this;
}

CarrierSpawner::~CarrierSpawner() {
  // A newer spawner may already have taken the place, and destroying the older one must not clear
  // its pointer.
  if (Instance == this) Instance = nullptr;
}

CarrierBOT* CarrierSpawner::SpawnCarrier(engine::Transform* point, int area) {
  if (!carrierTemplate_) {
    engine::Log::Warning("CarrierSpawner: no carrier template, no carrier hired");
    return nullptr;
  }
  CarrierBOT* carrier = engine::Instantiate(carrierTemplate_.get(), point);
  carrier->transform()->SetParent(carriersParent_.get(), true);
  carrier->InitCarrier(area);
  carriers_.emplace_back(carrier);
  // The carrier is already in the list, so numbering starts at 1. The panels share its stats
  // object, which InitCarrier has to create first.
  if (UpgradeStatsPopup* upgrades = UpgradeStatsPopup::Instance.get())
    upgrades->AddCarrierPanels(static_cast<int>(carriers_.size()), carrier->stats());
  return carrier;
}
