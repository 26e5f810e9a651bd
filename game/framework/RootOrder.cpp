#include "game/framework/RootOrder.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ILateLoadable.h"
#include "game/framework/ILoadable.h"
#include "game/framework/RequiredField.h"

ENGINE_REGISTER_COMPONENT(RootOrder);

namespace {
// The ad facade is scene data; a shop scene built without one starts without ads and says so.
void SkipEmpty(const char* field) {
  engine::Log::Warning(std::string("RootOrder: field \"") + field +
                       "\" is empty; its initialisation is skipped");
}
}  // namespace

void RootOrder::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_compositeRoots", _compositeRoots);
  v.Field("_adManager", _adManager);
  v.Field("_analytics", _analytics);
  v.Field("_sounds", _sounds);
  v.Field("_inAppManager", _inAppManager);
}

void RootOrder::Awake() {
  engine::Time::targetFrameRate = kTargetFrameRate;
  if (_adManager)
    _adManager->Init();
  else
    SkipEmpty("_adManager");
  Required(_analytics, "_analytics").Init();
  Required(_sounds, "_sounds").Init();

  // A snapshot: a root's step may change the list, and the walk must not see it.
  const std::vector<engine::Ref<CompositeRoot>> roots = _compositeRoots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    CompositeRoot* root = roots[i].get();
    if (!root) throw std::runtime_error("RootOrder: composite root " + std::to_string(i) + " is empty");
    root->ComposeRoot();
    root->SetEnabled(true);
  }
  int loaded = 0, lateLoaded = 0;
  for (const auto& r : roots)
    if (auto* loadable = dynamic_cast<ILoadable*>(r.get())) {
      loadable->LoadState();
      ++loaded;
    }
  for (const auto& r : roots)
    if (auto* late = dynamic_cast<ILateLoadable*>(r.get())) {
      late->LateLoadState();
      ++lateLoaded;
    }
  // One line per scene start, so a log shows that every pass ran and how many roots took part.
  engine::Log::Info("RootOrder: composed " + std::to_string(roots.size()) + " root(s), loaded " +
                    std::to_string(loaded) + ", late-loaded " + std::to_string(lateLoaded));
  Required(_inAppManager, "_inAppManager").InitPurchases();
}
