#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/AppLovinComp.h"
#include "game/monetization/Interstitial.h"
#include "game/monetization/MAXCustomSettings.h"
#include "game/monetization/Reward.h"
#include "platform/SdkSettings.h"
#include "platform/SimulatedAdMediation.h"

namespace adstest {

inline constexpr const char* kInterId = "inter-unit";
inline constexpr const char* kRewardedId = "rewarded-unit";
inline constexpr const char* kBannerId = "banner-unit";

// The publisher's ads manager with its SDK component over a fresh simulated mediation, and a
// record of the manager's ad events as "<event> <type> <placement> <result>" lines.
class AdsFixture : public ::testing::Test {
 protected:
  static platform::AdMediationSettings& sdk() { return platform::SdkSettings::Current().ads; }

  // Call before Start to change the account settings or the manager's fields.
  void SetUp() override {
    auto m = std::make_unique<platform::SimulatedAdMediation>(interactive);
    mediation = m.get();
    platform::AdMediation::SetCurrent(std::move(m));
    settings = std::make_unique<Adwright::MAXCustomSettings>();
    settings->SDKKey = "test-key";
    settings->InterstitialID = kInterId;
    settings->RewardedID = kRewardedId;
    settings->BannerID = kBannerId;
    holder = world.Create("AdsManager");
    holder->SetActive(false);
    manager = holder->AddComponent<Adwright::AdsManager>();
    manager->CustomSettings.Reset(settings.get());
    comp = holder->AddComponent<Adwright::AppLovinComp>();
    caller = world.Create("Caller");
  }

  // Wakes the manager (it initialises) and waits until the SDK is up, and with `loaded` until
  // both ads have loaded.
  void Start(bool loaded = true) {
    holder->SetActive(true);
    Record();
    world.RunFor(sdk().initDelay);
    if (loaded) world.RunFor(sdk().loadDelay);
  }

  void Record() {
    auto line = [this](const char* event) {
      return [this, event](const Adwright::AdEventInfo& e) {
        static const char* kTypes[] = {"REWARDED", "INTER", "BANNER"};
        events.push_back(std::string(event) + " " + kTypes[static_cast<int>(e.adType)] + " " + e.placement +
                         " " + e.result);
      };
    };
    manager->OnAdAvailable.AddLambda(line("available"), manager);
    manager->OnAdStarted.AddLambda(line("started"), manager);
    manager->OnAdShown.AddLambda(line("shown"), manager);
    manager->OnAdDisplayError.AddLambda(
        [this](const platform::AdInfo&, const platform::AdError& err, const Adwright::AdEventInfo& e) {
          events.push_back("displayError " + std::to_string(err.code) + " " + e.placement);
        },
        manager);
  }

  // The game's ad facade over this manager, initialised, with its two ad components.
  Refactoring::ads::AdManager* MakeFacade() {
    auto* go = world.Create("AdManager");
    auto* facade = go->AddComponent<Refactoring::ads::AdManager>();
    facade->_interstitial.Reset(engine::GameObject::Create("Interstitial", go->transform())
                                    ->AddComponent<Refactoring::ads::Interstitial>());
    facade->_reward.Reset(
        engine::GameObject::Create("Reward", go->transform())->AddComponent<Refactoring::ads::Reward>());
    facade->Init();
    return facade;
  }

  // A closing callback that counts what it was called with.
  Adwright::AdsManager::Callback Closing() {
    return [this](bool result) { closings.push_back(result); };
  }

  std::vector<std::string> Take() { return std::exchange(events, {}); }

  bool interactive = false;
  engine::testing::World world;
  platform::SimulatedAdMediation* mediation = nullptr;
  std::unique_ptr<Adwright::MAXCustomSettings> settings;
  engine::GameObject* holder = nullptr;
  Adwright::AdsManager* manager = nullptr;
  Adwright::AppLovinComp* comp = nullptr;
  engine::GameObject* caller = nullptr;
  std::vector<std::string> events;
  std::vector<bool> closings;
};

}  // namespace adstest
