#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shop/BuyZoneREF.h"

// Asks once for a rating after the player has bought certain zones. Exit and the low rating
// close it; the top rating opens the store page and records for good ("RateUsDone") that the
// player has rated. Every close asks for an interstitial.
class RateUsWindow : public engine::Behaviour {
 public:
  static constexpr const char* kRatedKey = "RateUsDone";
  static constexpr float kAnimationSeconds = 0.5f;
  static constexpr float kDarkAlpha = 0.5f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowRateUs();
  void CloseRateUs();
  void OnExcellent();
  void OpenStorePage();
  void MarkRated();

  void AddRatedListener(const engine::Event<>::Handler& h) { Rated.Add(h); }
  void RemoveRatedListener(const engine::Event<>::Handler& h) { Rated.Remove(h); }

  engine::Ref<engine::Image> _darkBG;
  engine::Ref<engine::Image> _rateUsPopUp;
  engine::Ref<engine::Button> _exit;
  engine::Ref<engine::Button> _notVery;
  engine::Ref<engine::Button> _excellent;
  std::vector<engine::Ref<BuyZoneREF>> _zonesToShowPopup;
  std::string _storePageUrl;

  engine::Event<> Rated;

 private:
  void WireButtons();
};
