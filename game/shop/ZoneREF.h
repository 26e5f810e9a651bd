#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/framework/LayerTrigger.h"
#include "game/shop/IZonePlayer.h"
#include "game/shop/ItemStack.h"
#include "game/shop/ZoneType.h"
#include "game/shop/ZoneVisual.h"

// The base of every zone: a place on the shop floor that the player walks into and bots
// target. It hooks up the trigger, pops in and highlights the ground marking, and carries the
// zone's identity (area, type, index). Zone kinds join through four steps: initialise, player
// entered, player left, initialised.
class ZoneREF : public engine::Behaviour {
 public:
  // Every zone at the end of its initialisation (the registry listens).
  static engine::Event<ZoneREF*> ZoneInitialized;
  // A zone bought, or its one-shot job done (the zones root listens).
  static engine::Event<ZoneREF*> ZoneCompleted;

  void Fields(engine::FieldVisitor& v) override;

  // isLoad: the zones root is replaying saved progress.
  virtual void Init(bool isLoad);
  // `playerStack` is the stack the player carries.
  virtual void OnPlayerEnter(ItemStack* playerStack) { (void)playerStack; }
  virtual void OnPlayerExit() {}
  virtual void OnInitialized(bool isLoad) { (void)isLoad; }

  void RaiseInitialized();
  void RaiseCompleted();

  bool IsPlayerInside() const { return playerInside; }
  void SetPlayerInside(bool inside) { playerInside = inside; }
  ZoneType TypeZone() const { return _typeZone; }
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  int AreaNumber() const { return _areaNumber; }
  bool InteractOnlyWhenPlayerStopped() const { return _interactOnlyWhenPlayerStopped; }

  // The player's side of the trigger, called by the trigger's events; also the way in for
  // code that walks a player in without physics.
  void PlayerEntered(IZonePlayer* player);
  void PlayerLeft();
  // Whether the player inside stands still; with no player (or none that can say), the player
  // counts as idle.
  bool IsPlayerIdle() const;

  engine::Ref<LayerTrigger> _layerTrigger;
  engine::Ref<ZoneVisual> _zoneVisual;
  bool _interactOnlyWhenPlayerStopped = false;
  int _areaNumber = 1;
  ZoneType _typeZone = ZoneType::Default;
  int _index = 0;
  // On the template of a zone that a buy zone spawns: that buy is not reported and not
  // followed by an interstitial.
  bool DisableAds = false;

 protected:
  // The player who entered, while inside.
  IZonePlayer* player() const { return player_.get(); }

 private:
  void OnTriggerEntered(engine::Collider* other);
  void OnTriggerExited(engine::Collider* other);

  bool playerInside = false;
  engine::Ref<IZonePlayer> player_;
};
