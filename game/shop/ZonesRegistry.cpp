/*
 * Keeps the list of registered zones and answers searches over it. Register adds to the list and
 * the type counts together, while Unregister touches only the list. Searches skip entries whose
 * zone has been destroyed, so callers get live zones or null.
 */
#include "game/shop/ZonesRegistry.h"

#include <algorithm>
#include <limits>

#include "engine/core/StaticReset.h"

ZonesRegistry* ZonesRegistry::Instance = nullptr;
static engine::StaticReset reset([] { ZonesRegistry::Instance = nullptr; });

ZonesRegistry::ZonesRegistry() {
  Instance = this;
}

ZonesRegistry::~ZonesRegistry() {
  // A newer registry may already have taken Instance, and destroying the older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void ZonesRegistry::Register(ZoneREF* zone) {
  if (!zone) return;
  zones.emplace_back(zone);
  // Set before ZoneRegistered fires, so listeners read the new index: the first zone gets 0, the
  // third gets 2.
  zone->SetIndex(static_cast<int>(zones.size()) - 1);
  ++countByType[zone->TypeZone()];
  ZoneRegistered.Invoke(zone);
}

void ZonesRegistry::Unregister(ZoneREF* zone) {
  auto it = std::find_if(zones.begin(), zones.end(),
                         [zone](const engine::Ref<ZoneREF>& r) { return r.get() == zone; });
  if (it != zones.end()) zones.erase(it);
}

int ZonesRegistry::CountOfType(ZoneType type) const {
  auto it = countByType.find(type);
  // A count never falls: after two registrations and one Unregister it is still 2.
  return it == countByType.end() ? -1 : it->second;
}

std::vector<ZoneREF*> ZonesRegistry::FindAll(const Predicate& match) const {
  std::vector<ZoneREF*> out;
  for (const auto& ref : zones)
    if (ZoneREF* zone = ref.get(); zone && match(zone)) out.push_back(zone);
  return out;
}

bool ZonesRegistry::AnyOfClass(const std::type_info& type) const {
  return std::any_of(zones.begin(), zones.end(), [&type](const engine::Ref<ZoneREF>& r) {
    ZoneREF* zone = r.get();
    // typeid on the dereferenced pointer gives the object's runtime class; on the pointer itself
    // it would give the static type.
    return zone && typeid(*zone) == type;
  });
}

ZoneREF* ZonesRegistry::Nearest(const engine::Transform* from, const Predicate& match) const {
  if (!from) return nullptr;
  const engine::Vector3 here = from->position();
  float best = std::numeric_limits<float>::max();
  ZoneREF* nearest = nullptr;
  for (ZoneREF* zone : FindAll(match)) {
    const float d = engine::Vector3::Distance(here, zone->transform()->position());
    // Strictly smaller, so with distances 4, 2, 2 the second zone wins and the third does not
    // replace it. With no match the result is null.
    if (d < best) {
      best = d;
      nearest = zone;
    }
  }
  return nearest;
}
