/*
 * Connects the zones' static events to the registry, the item flights, the popups and the save.
 * ComposeRoot initialises the listed zones and then attaches the handlers, so zones initialised
 * later are the ones that reach the registry. Purchases are saved by position in _zones, shelf
 * stock by position in the registry, and the two must not be mixed. LoadState needs ComposeRoot to
 * have run, and it holds back shelf saves while it puts the saved state back.
 */
#include "game/shop/ZonesCompositeRoot.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/Player.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/IntCallbackArgs.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ContainerZoneREF.h"
#include "game/shop/EventNames.h"
#include "game/shop/Item.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/MovingItems.h"
#include "game/shop/PopupZone.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/PopupRegistry.h"
#include "game/ui/UICompositeRoot.h"

ENGINE_REGISTER_COMPONENT(ZonesCompositeRoot);

namespace {
// A shelf is known by its marker component, not by its zone type or class.
bool IsShelf(const ZoneREF* zone) {
  return zone && zone->gameObject()->GetComponent<ShelfMarker>();
}

// The cash machine and the money spawner both keep their bills under "CashMachine" and the
// zone's index.
bool SavesCash(ZoneREF* zone) {
  return zone && (zone->TypeZone() == ZoneType::CashMachine || dynamic_cast<MoneySpawnerZone*>(zone));
}
}  // namespace

void ZonesCompositeRoot::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_zones", _zones);
  v.Field("_movingItems", _movingItems);
  v.Field("_uICompositeRoot", _uICompositeRoot);
}

void ZonesCompositeRoot::ComposeRoot() {
  // On a second call the new registry is built before the old one is destroyed, which is why the
  // registry's destructor checks that Instance is still itself.
  registry_ = std::make_unique<ZonesRegistry>();
  if (!_movingItems) throw std::runtime_error("Field \"_movingItems\" is empty");
  _movingItems->InitMovingItems();
  for (std::size_t i = 0; i < _zones.size(); ++i) {
    ZoneREF* zone = _zones[i].get();
    if (!zone) {
      engine::Log::Error("ZonesCompositeRoot: zone " + std::to_string(i) + " of the list is empty");
      // The empty entry is skipped but still uses up its number, so the zones after it keep their
      // positions and save keys.
      continue;
    }
    // Set before Init, so the zone's own setup can already read its list position.
    zone->SetIndex(static_cast<int>(i));
    zone->Init(false);
  }
  // Attached after the loop on purpose of order: Register would give the listed zones a new index
  // and overwrite the list position set above.
  ZoneREF::ZoneInitialized.Add(this, &ZonesCompositeRoot::OnZoneInitialized);
  ZoneREF::ZoneCompleted.Add(this, &ZonesCompositeRoot::OnZoneCompleted);
  ContainerZoneREF::ItemArrived.Add(this, &ZonesCompositeRoot::OnItemArrived);
  if (!_uICompositeRoot) engine::Log::Warning("ZonesCompositeRoot: no UI root; popup zones open nothing");
  PopupZone::PopupZoneEntered.Add(this, &ZonesCompositeRoot::OnPopupZoneEntered);
  attached = true;
  if (CallbackSystem* bus = FrameworkServices::GetCallbackSystem())
    bus->Subscribe(EventNames::ShowZone, {this, &ZonesCompositeRoot::OnShowZone});
  else
    engine::Log::Warning("ZonesCompositeRoot: no event bus; \"ShowZone\" is not answered");
}

void ZonesCompositeRoot::OnDisable() {
  DetachStaticHandlers();
}

// The events are static and can outlive this root, so handlers left behind would call into a dead
// object. The flag makes a second call, or one before ComposeRoot, do nothing.
void ZonesCompositeRoot::DetachStaticHandlers() {
  if (!attached) return;
  ZoneREF::ZoneInitialized.Remove(this, &ZonesCompositeRoot::OnZoneInitialized);
  ZoneREF::ZoneCompleted.Remove(this, &ZonesCompositeRoot::OnZoneCompleted);
  ContainerZoneREF::ItemArrived.Remove(this, &ZonesCompositeRoot::OnItemArrived);
  PopupZone::PopupZoneEntered.Remove(this, &ZonesCompositeRoot::OnPopupZoneEntered);
  attached = false;
}

// Position in the registry's list, the key of shelfCounts; -1 when the zone is not registered.
int ZonesCompositeRoot::RegistryPosition(const ZoneREF* zone) const {
  const auto& zones = registry_->Zones();
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (zones[i].get() == zone) return static_cast<int>(i);
  return -1;
}

// Position in _zones, the key of boughtZones; -1 for a zone that is not listed, such as one
// spawned later.
int ZonesCompositeRoot::PositionInList(const ZoneREF* zone) const {
  for (std::size_t i = 0; i < _zones.size(); ++i)
    if (_zones[i].get() == zone) return static_cast<int>(i);
  return -1;
}

void ZonesCompositeRoot::OnZoneInitialized(ZoneREF* zone) {
  registry_->Register(zone);
  // Counts are saved from placements, and emptying a shelf places nothing: its last toy
  // leaving has to save the 0 itself, or a restart brings a toy back from nothing.
  if (auto* shelf = dynamic_cast<StorageZone*>(zone); shelf && IsShelf(zone)) {
    // The lambda holds a Ref instead of the bare pointer, so it can tell when the zone has been
    // destroyed.
    engine::Ref<ZoneREF> ref(zone);
    shelf->StockChanged.AddLambda(
        [this, ref](int count) {
          if (count == 0 && ref) SaveShelfCount(ref.get(), 0);
        },
        this);
  }
}

void ZonesCompositeRoot::OnZoneCompleted(ZoneREF* zone) {
  // Finds nothing for a zone that was initialised only by ComposeRoot, since such a zone was never
  // registered.
  registry_->Unregister(zone);
  RememberBoughtZone(zone);
}

void ZonesCompositeRoot::OnPopupZoneEntered(PopupZoneType type) {
  PopupRegistry* popups = _uICompositeRoot ? _uICompositeRoot->popupRegistry() : nullptr;
  if (popups) popups->OpenPopupByType(type);
}

void ZonesCompositeRoot::RememberBoughtZone(ZoneREF* zone) {
  // Saved ahead of the early return below, so the money is written even when the zone is unlisted
  // or already remembered.
  if (Player* player = Player::Instance.get()) SaveWriter::SetPlayerMoney(player->GetMoney());
  const int p = PositionInList(zone);
  // With boughtZones at 3, 5, completing zone 5 again adds nothing, while completing zone 7 saves
  // 3, 5, 7.
  if (p < 0 || std::find(boughtZones.begin(), boughtZones.end(), p) != boughtZones.end()) return;
  boughtZones.push_back(p);
  SaveWriter::SetBoughtZones(boughtZones);
}

void ZonesCompositeRoot::OnItemArrived(ContainerZoneREF* zone, Item* item, engine::Transform* target,
                                       ContainerZoneREF::ArrivalAction action) {
  if (MovingItems* flights = MovingItems::Instance.get())
    flights->MoveItem(item, target, item->moveDuration(), std::move(action),
                      MotionType::BasedOnAnimationCurve);
  // Saved as the flight is started, without waiting for the landing. Zones that are not shelves
  // are filtered out inside SaveShelfCount.
  if (zone) SaveShelfCount(zone, zone->Count());
}

void ZonesCompositeRoot::SaveShelfCount(ZoneREF* zone, int count) {
  // Putting toys back during a load would come through here while shelfCounts is not yet filled,
  // and the save would then replace the stored map with a partial one.
  if (loading || !IsShelf(zone)) return;
  const int position = RegistryPosition(zone);
  if (position < 0) return;
  // The whole map is written each time, and an emptied shelf stays in it with a count of 0.
  shelfCounts[position] = count;
  SaveWriter::SetToysOnShelfs(shelfCounts);
}

void ZonesCompositeRoot::OnShowZone(CallbackArgs* args) {
  // Arguments of another kind, or null, give null here and the request is ignored.
  auto* value = dynamic_cast<IntCallbackArgs*>(args);
  if (!value) return;
  // With 20 zones, positions 0 to 19 are accepted and 20 is ignored.
  if (value->IntValue < 0 || value->IntValue >= static_cast<int>(_zones.size())) return;
  if (ZoneREF* zone = _zones[static_cast<std::size_t>(value->IntValue)].get())
    zone->gameObject()->SetActive(true);
}

// Order matters: replaying purchases comes first because the zones they spawn register themselves,
// and the shelves and cash machines are then looked up in the registry.
void ZonesCompositeRoot::LoadState() {
  loading = true;
  boughtZones = SaveLoader::GetBoughtZones();
  if (SaveLoader::IsGiftBoxShowed()) {
    // Goes through the event's own handler, so a list too short for this position is ignored by
    // the same range check.
    IntCallbackArgs gift(kGiftZonePosition);
    OnShowZone(&gift);
  }
  // Walks a copy, because completing a zone can lead to RememberBoughtZone, which may append to
  // boughtZones and invalidate the iteration.
  const std::vector<std::int32_t> replay = boughtZones;
  for (std::int32_t p : replay) {
    if (p < 0 || p >= static_cast<int>(_zones.size())) continue;
    if (auto* buy = dynamic_cast<BuyZoneREF*>(_zones[static_cast<std::size_t>(p)].get()))
      buy->CompleteZone(true, false);
  }
  RestoreShelfToys();
  RestoreCashMachines();
  loading = false;
}

// Refills shelves from saved counts. Only the number of toys is stored, so the shelf's
// PortableType decides what is requested from the catalogue. A saved 3 asks for three toys, and
// the first missing or refused one ends that shelf.
void ZonesCompositeRoot::RestoreShelfToys() {
  const std::map<std::int32_t, std::int32_t> saved = SaveLoader::GetToysOnShelfs();
  ChoosedToy* catalogue = ChoosedToy::Instance.get();
  const auto& zones = registry_->Zones();
  for (const auto& [position, count] : saved) {
    if (position < 0 || position >= static_cast<int>(zones.size())) continue;
    auto* shelf = dynamic_cast<ContainerZoneREF*>(zones[static_cast<std::size_t>(position)].get());
    if (!shelf || !catalogue) continue;
    for (int i = 0; i < count; ++i) {
      ToyREF* toy = catalogue->GetToyForColour(shelf->PortableType, true);
      if (!toy) break;
      if (!shelf->Put(toy, true)) {
        // A refused toy belongs to no shelf and would stay in the scene.
        engine::Object::Destroy(toy->gameObject());
        break;
      }
    }
  }
  // Filled even for positions that were skipped, so the next save, which writes the whole map,
  // keeps their counts.
  shelfCounts = saved;
}

// Refills cash zones with pooled bills, one for each saved unit. The key here is the zone's
// Index(), where the shelves use their registry position.
void ZonesCompositeRoot::RestoreCashMachines() {
  PoolStorage* pools = PoolStorage::Instance.get();
  // A copy: a restore could register nothing new, but the walk must not depend on it.
  const std::vector<engine::Ref<ZoneREF>> zones = registry_->Zones();
  for (const auto& ref : zones) {
    ZoneREF* zone = ref.get();
    auto* container = dynamic_cast<ContainerZoneREF*>(zone);
    if (!container || !SavesCash(zone)) continue;
    const int n = SaveLoader::GetCashMachine(zone->Index());
    for (int i = 0; i < n && pools; ++i) {
      auto* bill = dynamic_cast<Item*>(pools->GetMoney());
      if (!bill) break;
      if (!container->Put(bill, true)) {
        // A refused bill goes back to the pool it came from instead of being destroyed like a toy.
        bill->ReturnToPool();
        break;
      }
    }
  }
}
