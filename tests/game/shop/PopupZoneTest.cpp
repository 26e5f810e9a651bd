/*
 * Drives a PopupZone by calling PlayerEntered and PlayerLeft directly and checks which popup ends
 * up on screen. The zone raises a static event carrying its type, a lambda passes that type to a
 * PopupRegistry, and the registry opens the matching popup. Callbacks append to one shared list,
 * so the final comparison checks their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/IZonePlayer.h"
#include "game/shop/PopupZone.h"
#include "game/shop/ZoneVisual.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupRegistry.h"

namespace {

class Walker : public engine::Behaviour, public IZonePlayer {
 public:
  ItemStack* CarriedStack() const override { return nullptr; }
  bool IsIdle() const override { return true; }
};

// Visual and type are assigned before Init, so Init runs on a fully wired zone.
PopupZone* MakeZone(PopupZoneType type) {
  auto* go = engine::GameObject::Create("PopupZone");
  auto* visual = engine::GameObject::Create("Pad", go->transform())->AddComponent<ZoneVisual>();
  auto* zone = go->AddComponent<PopupZone>();
  zone->_zoneVisual.Reset(visual);
  zone->_popupZoneType = type;
  zone->Init(false);
  return zone;
}

// The transform is replaced before BasePopup is added, and the home position is set before
// InitPopup runs. With home {1080, 0} the popup starts at x = 1080 and is expected at x = 0 once
// open.
BasePopup* MakePopup(PopupZoneType type, engine::Vector2 home) {
  auto* rt = engine::GameObject::Create("Popup")->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchoredPosition(home);
  auto* popup = rt->gameObject()->AddComponent<BasePopup>();
  popup->_popupType = type;
  popup->InitPopup();
  return popup;
}

// Walking into a popup zone opens the first popup of its kind through the registry, as the
// zones root wires them; each entry asks again, leaving closes nothing.
TEST(PopupZoneTest, EachEntryOpensThePopupOfItsKindAndLeavingClosesNothing) {
  engine::testing::World world;
  PopupRegistry registry;
  BasePopup* chooser = MakePopup(PopupZoneType::ConstructorZone, {0, -1920});
  BasePopup* upgrades = MakePopup(PopupZoneType::UpgradeZone, {1080, 0});
  registry.RegisterPopup(chooser);
  registry.RegisterPopup(upgrades);
  registry.RegisterPopup(upgrades);
  std::vector<std::string> heard;
  auto opened = upgrades->Opened.AddLambda([&heard] { heard.push_back("upgrades opened"); });
  auto chosen = chooser->Opened.AddLambda([&heard] { heard.push_back("chooser opened"); });
  // The event is shared by every PopupZone and the lambda holds registry by reference, so it must
  // not be raised after registry is gone.
  auto forward =
      PopupZone::PopupZoneEntered.AddLambda([&registry](PopupZoneType t) { registry.OpenPopupByType(t); });

  PopupZone* zone = MakeZone(PopupZoneType::UpgradeZone);
  auto entered = zone->Entered.AddLambda([&heard] { heard.push_back("entered"); });
  auto exited = zone->Exited.AddLambda([&heard] { heard.push_back("exited"); });
  auto* walker = world.Create("Walker")->AddComponent<Walker>();

  zone->PlayerEntered(walker);
  world.RunFor(0.6f);
  EXPECT_NEAR(upgrades->transform()->localPosition().x, 0.0f, 1e-3f);
  zone->PlayerLeft();
  // Waits as long as the opening was given, so a popup that closed on leaving would have had time
  // to move away from 0.
  world.RunFor(0.6f);
  EXPECT_NEAR(upgrades->transform()->localPosition().x, 0.0f, 1e-3f) << "still open after leaving";
  zone->PlayerEntered(walker);
  // No time runs after the second entry, so these callbacks must fire inside PlayerEntered, with
  // the popup opening before the zone's own Entered.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"upgrades opened", "entered", "exited", "upgrades opened", "entered"}))
      << "the popup registered twice opens once per entry; the chooser never";
}

}  // namespace
