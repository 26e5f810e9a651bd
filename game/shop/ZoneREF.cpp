/*
 * Turns trigger contacts into player-entered and player-left steps and announces a zone's start
 * and completion. Init must run first, because it is what hooks the trigger's enter and exit to
 * this zone. A contact then passes through PlayerOn to PlayerEntered or PlayerLeft, which drive
 * the ground marking, call the zone kind's hook and keep player_ and playerInside.
 */
#include "game/shop/ZoneREF.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ZoneREF);

engine::Event<ZoneREF*> ZoneREF::ZoneInitialized;
engine::Event<ZoneREF*> ZoneREF::ZoneCompleted;
static engine::StaticReset reset([] {
  ZoneREF::ZoneInitialized.Clear();
  ZoneREF::ZoneCompleted.Clear();
});

void ZoneREF::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_layerTrigger", _layerTrigger);
  v.Field("_zoneVisual", _zoneVisual);
  v.Field("_interactOnlyWhenPlayerStopped", _interactOnlyWhenPlayerStopped);
  v.Field("_areaNumber", _areaNumber);
  v.Field("_typeZone", _typeZone);
  v.Field("_index", _index);
  v.Field("DisableAds", DisableAds);
}

void ZoneREF::Init(bool isLoad) {
  ZoneVisual* visual = _zoneVisual.get();
  // Thrown before a listener is attached, so a zone without its marking is left unhooked.
  if (!visual) throw std::runtime_error("Zone \"" + name() + "\": field \"_zoneVisual\" is empty");
  if (LayerTrigger* trigger = _layerTrigger.get()) {
    trigger->AddEnterListener(LayerTrigger::Listener(this, &ZoneREF::OnTriggerEntered));
    trigger->AddExitListener(LayerTrigger::Listener(this, &ZoneREF::OnTriggerExited));
  }
  engine::Transform* pop = visual->transform();
  pop->SetLocalScale({0, 0, 0});
  engine::Tween::Scale(pop, 1.0f, 0.3f);
  visual->RememberBaseScale();
  // Announced before OnInitialized, so a listener that assigns an index, as
  // ZonesRegistry::Register does, has done it by the time the zone kind's own setup runs.
  RaiseInitialized();
  OnInitialized(isLoad);
}

void ZoneREF::RaiseInitialized() {
  ZoneInitialized.Invoke(this);
}

void ZoneREF::RaiseCompleted() {
  ZoneCompleted.Invoke(this);
}

namespace {
// The trigger's layers select the player; a collider on those layers without the player's
// component has no stack to trade with.
IZonePlayer* PlayerOn(engine::Collider* other) {
  return other && other->gameObject() ? other->gameObject()->GetComponent<IZonePlayer>() : nullptr;
}
}  // namespace

void ZoneREF::OnTriggerEntered(engine::Collider* other) {
  if (IZonePlayer* player = PlayerOn(other)) PlayerEntered(player);
}

void ZoneREF::OnTriggerExited(engine::Collider* other) {
  IZonePlayer* player = PlayerOn(other);
  // Only the player held in player_ can end the visit: if B enters while A is inside, player_ is B
  // and A's exit is ignored.
  if (player && player == player_.get()) PlayerLeft();
}

void ZoneREF::PlayerEntered(IZonePlayer* who) {
  player_.Reset(who);
  if (ZoneVisual* visual = _zoneVisual.get()) visual->Highlight();
  // During this hook player() already returns the newcomer, but IsPlayerInside() is not yet
  // updated.
  OnPlayerEnter(who ? who->CarriedStack() : nullptr);
  playerInside = true;
}

void ZoneREF::PlayerLeft() {
  if (ZoneVisual* visual = _zoneVisual.get()) visual->ResetHighlight();
  // The hook still sees the leaving player and IsPlayerInside() as they were; both are cleared
  // after it.
  OnPlayerExit();
  playerInside = false;
  player_.Reset();
}

bool ZoneREF::IsPlayerIdle() const {
  IZonePlayer* who = player_.get();
  return !who || who->IsIdle();
}
