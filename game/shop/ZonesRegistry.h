#pragma once

#include <functional>
#include <map>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZoneType.h"

// The zones of the running shop that bots look for: every zone initialised once the zones
// root has attached Register to ZoneInitialized (the zones that purchases spawn). A zone's
// position in the list is its index, the key of its saved values. A destroyed zone keeps its
// place (reading as null) so later positions stay put.
class ZonesRegistry {
 public:
  using Predicate = std::function<bool(ZoneREF*)>;

  // The registry of the running shop scene; each new registry takes the place.
  static ZonesRegistry* Instance;

  ZonesRegistry();
  ~ZonesRegistry();
  ZonesRegistry(const ZonesRegistry&) = delete;
  ZonesRegistry& operator=(const ZonesRegistry&) = delete;

  engine::Event<ZoneREF*> ZoneRegistered;

  void Register(ZoneREF* zone);
  // Takes out the first occurrence; counts stay.
  void Unregister(ZoneREF* zone);
  // Registrations of the type so far, or -1 when it never registered.
  int CountOfType(ZoneType type) const;
  std::vector<ZoneREF*> FindAll(const Predicate& match) const;
  // Whether a zone's exact class is `type` (a subclass does not count).
  bool AnyOfClass(const std::type_info& type) const;
  template <class T>
  bool AnyOfClass() const {
    return AnyOfClass(typeid(T));
  }
  // The nearest matching zone; ties keep the earlier registered one.
  ZoneREF* Nearest(const engine::Transform* from, const Predicate& match) const;
  // Shelves are the zones carrying the shelf marker component `Marker`.
  template <class Marker>
  std::vector<StorageZone*> ShelvesInArea(int area) const;
  // A uniformly random shelf of the colour, or null when no shelf carries it.
  template <class Marker>
  StorageZone* RandomShelfOfType(::PortableType type) const;
  const std::vector<engine::Ref<ZoneREF>>& Zones() const { return zones; }

 private:
  template <class Marker>
  std::vector<StorageZone*> Shelves(const std::function<bool(StorageZone*)>& keep) const;

  std::vector<engine::Ref<ZoneREF>> zones;
  std::map<ZoneType, int> countByType;
};

template <class Marker>
std::vector<StorageZone*> ZonesRegistry::Shelves(const std::function<bool(StorageZone*)>& keep) const {
  std::vector<StorageZone*> out;
  for (const auto& ref : zones) {
    ZoneREF* zone = ref.get();
    if (!zone || !zone->GetComponent<Marker>()) continue;
    auto* storage = zone->GetComponent<StorageZone>();
    if (storage && keep(storage)) out.push_back(storage);
  }
  return out;
}

template <class Marker>
std::vector<StorageZone*> ZonesRegistry::ShelvesInArea(int area) const {
  return Shelves<Marker>([area](StorageZone* s) { return s->AreaNumber() == area; });
}

template <class Marker>
StorageZone* ZonesRegistry::RandomShelfOfType(::PortableType type) const {
  auto shelves = Shelves<Marker>([type](StorageZone* s) { return s->PortableType == type; });
  if (shelves.empty()) return nullptr;
  return shelves[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shelves.size())))];
}
