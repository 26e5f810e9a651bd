#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

// The look of one on-screen booster entry: orange with its idle label and the ad mark while
// it waits to be taken, blue with a running countdown and "REFRESH" while its booster runs.
class BoosterVisual : public engine::Behaviour {
 public:
  static constexpr const char* kRunningText = "REFRESH";

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void StartTimer(float seconds);
  void ResetView();

  // The countdown as the entry shows it: minutes, a colon, two-digit seconds, fractions cut
  // (125.7 s reads "2:05"); the hours of an hour or more are not shown (3700 s reads "1:40").
  static std::string TimerText(float seconds);

  engine::Ref<engine::Image> _boosterImage;
  engine::Ref<engine::TweenAnimation> _boosterIcon;
  engine::Ref<engine::Transform> _rewardicon;
  engine::Ref<engine::Text> _timerText;
  engine::Ref<engine::GameObject> _refreshButton;
  engine::Ref<engine::Text> _boosterText;
  engine::Ref<engine::Text> _additionalBoosterText;
  engine::Ref<engine::Image> _mainImage;
  engine::Ref<engine::Shadow> _shadow;
  engine::Color _mainOrange{1.0f, 0.6f, 0.15f, 1.0f};
  engine::Color _darkOrange{0.7f, 0.35f, 0.05f, 1.0f};
  engine::Color _mainBlue{0.2f, 0.55f, 0.95f, 1.0f};
  engine::Color _darkBlue{0.08f, 0.25f, 0.55f, 1.0f};

  bool isActive = false;
  std::string idleText;
  float remainingSeconds = 0.0f;

 private:
  engine::Routine Countdown(float seconds);
  void ShowRunning(bool running);

  engine::RoutineHandle countdown_;
};
