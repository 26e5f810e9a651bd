#pragma once

#include <memory>
#include <string>

#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Boosters.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMotor.h"
#include "game/shop/Wallet.h"
#include "game/ui/OfferWindow.h"
#include "tests/game/monetization/AdsFixture.h"

namespace boosterstest {

// The shop's offer window and booster column from their scene templates, over the ad facade
// and the simulated mediation, with a bare player (wallet and motor) on the player's layer.
// `Start(loaded)` brings the ads up; `Compose()` initialises the window and the boosters as
// the user-interface root does.
class BoostersFixture : public adstest::AdsFixture {
 protected:
  static constexpr float kBaseSpeed = 4.0f;
  static constexpr int kPlayerLayer = 8;

  void SetUp() override {
    AdsFixture::SetUp();
    facade = MakeFacade();
    auto* body = world.Create("Player");
    body->SetLayer(kPlayerLayer);
    body->AddComponent<engine::CharacterController>();
    controller = body->AddComponent<engine::ThirdPersonController>();
    player = body->AddComponent<Player>();
    wallet = std::make_shared<Wallet>(0);
    player->InitPlayer(wallet, std::make_shared<PlayerMotor>(controller, nullptr, kBaseSpeed, 12), nullptr,
                       nullptr);

    auto* canvas = world.Create("Canvas");
    canvas->ReplaceTransform<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<engine::Canvas>();
    window = Copy<OfferWindow>("templates/ui/OfferWindow.json", canvas, "Window");
    boosters = Copy<Boosters>("templates/ui/Boosters.json", canvas);
    boosters->_offerWindow.Reset(window);
  }

  template <class T>
  T* Copy(const std::string& path, engine::GameObject* parent, const std::string& child = "") {
    engine::GameObject* copy = engine::Instantiate(engine::Template::Load(path), parent->transform());
    if (!child.empty()) copy = copy->transform()->Find(child)->gameObject();
    return copy->GetComponent<T>();
  }

  void Compose() {
    window->InitPopup();
    boosters->Init(player);
  }

  Booster* Entry(BoosterType kind) const {
    for (const auto& e : boosters->_uiBoosters)
      if (e->_boosterType == kind) return e.get();
    return nullptr;
  }
  float EntryX(const Booster* entry) const { return entry->transform()->localPosition().x; }
  bool Shown(const Booster* entry) const { return EntryX(entry) > boosters->_hideOffset.x + 1.0f; }
  bool GetLive() const { return window->_getButton->interactable(); }
  void PressGet() { window->_getButton->Press(); }
  void PressExit() { window->_exitButton->Press(); }
  // Presses get and lets the rewarded ad run to its end.
  void TakeAndWatch() {
    PressGet();
    world.RunFor(sdk().adLength + 0.2f);
  }

  Refactoring::ads::AdManager* facade = nullptr;
  engine::ThirdPersonController* controller = nullptr;
  Player* player = nullptr;
  std::shared_ptr<Wallet> wallet;
  OfferWindow* window = nullptr;
  Boosters* boosters = nullptr;
};

}  // namespace boosterstest
