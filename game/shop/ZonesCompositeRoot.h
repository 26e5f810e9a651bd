#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/CompositeRoot.h"
#include "game/framework/ILoadable.h"
#include "game/shop/ContainerZoneREF.h"
#include "game/shop/PopupZoneType.h"
#include "game/shop/ZonesRegistry.h"

class CallbackArgs;
class MovingItems;
class UICompositeRoot;

// The composition root of the shop floor's zones: makes the zone registry, starts the item
// flights, initialises the scene's zones, flies every item that lands in a zone, opens the
// window of a popup zone the player steps into, remembers purchases and shelf stock, answers
// "ShowZone", and at load replays the saved progress.
//
// A zone's position in `_zones` is its save key ("BoughtZones", "ZonesCosts") and the argument
// of "ShowZone": the list only ever grows at its end.
class ZonesCompositeRoot : public CompositeRoot, public ILoadable {
 public:
  // The gift packer's hire: shown when the first customer asks for a gift box.
  static constexpr int kGiftZonePosition = 18;

  std::vector<engine::Ref<ZoneREF>> _zones;
  engine::Ref<MovingItems> _movingItems;
  engine::Ref<UICompositeRoot> _uICompositeRoot;

  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void LoadState() override;
  void OnDisable() override;

  void OnShowZone(CallbackArgs* args);
  ZonesRegistry* registry() const { return registry_.get(); }
  const std::vector<std::int32_t>& BoughtZones() const { return boughtZones; }

 private:
  void OnZoneInitialized(ZoneREF* zone);
  void OnZoneCompleted(ZoneREF* zone);
  void OnPopupZoneEntered(PopupZoneType type);
  void OnItemArrived(ContainerZoneREF* zone, Item* item, engine::Transform* target,
                     std::function<void()> action);
  int RegistryPosition(const ZoneREF* zone) const;
  void RememberBoughtZone(ZoneREF* zone);
  void SaveShelfCount(ZoneREF* zone, int count);
  void RestoreShelfToys();
  void RestoreCashMachines();
  void DetachStaticHandlers();
  int PositionInList(const ZoneREF* zone) const;

  std::unique_ptr<ZonesRegistry> registry_;
  std::vector<std::int32_t> boughtZones;
  std::map<std::int32_t, std::int32_t> shelfCounts;
  bool loading = false;
  bool attached = false;
};
