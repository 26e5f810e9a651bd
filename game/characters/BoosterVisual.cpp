/*
 * Switches one entry between its idle and running looks and writes the remaining time on its
 * label. StartTimer shows the running look and starts Countdown, which ends through ResetView.
 * Awake has to run before the first timer, as it records the idle label that ResetView puts back.
 * Widgets are optional: an empty reference is skipped.
 */
#include "game/characters/BoosterVisual.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(BoosterVisual);

void BoosterVisual::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_boosterImage", _boosterImage);
  v.Field("_boosterIcon", _boosterIcon);
  v.Field("_rewardicon", _rewardicon);
  v.Field("_timerText", _timerText);
  v.Field("_refreshButton", _refreshButton);
  v.Field("_boosterText", _boosterText);
  v.Field("_additionalBoosterText", _additionalBoosterText);
  v.Field("_mainImage", _mainImage);
  v.Field("_shadow", _shadow);
  v.Field("_mainOrange", _mainOrange);
  v.Field("_darkOrange", _darkOrange);
  v.Field("_mainBlue", _mainBlue);
  v.Field("_darkBlue", _darkBlue);
}

void BoosterVisual::Awake() {
  // Taken before anything can switch the label to "REFRESH".
  if (engine::Text* label = _boosterText.get()) idleText = label->text();
}

std::string BoosterVisual::TimerText(float seconds) {
  // Zero and negative times read "0:00", and 59.9 reads "0:59".
  long total = seconds > 0.0f ? static_cast<long>(std::floor(seconds)) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%ld:%02ld", (total / 60) % 60, total % 60);
  return text;
}

void BoosterVisual::StartTimer(float seconds) {
  // An older countdown left running would keep draining remainingSeconds and later reset the view
  // under the new one.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  // Switched before the countdown starts: a countdown of zero seconds goes straight to ResetView,
  // and the running look must not be applied on top of that.
  ShowRunning(true);
  countdown_ = StartCoroutine(Countdown(seconds));
}

engine::Routine BoosterVisual::Countdown(float seconds) {
  remainingSeconds = seconds;
  while (remainingSeconds > 0.0f) {
    // Written before the subtraction, so the first text shows the full duration.
    if (engine::Text* timer = _timerText.get()) timer->SetText(TimerText(remainingSeconds));
    remainingSeconds -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  remainingSeconds = 0.0f;
  // Cleared before ResetView, which would otherwise stop the very routine that calls it.
  countdown_ = {};
  ResetView();
}

void BoosterVisual::ResetView() {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  ShowRunning(false);
}

void BoosterVisual::ShowRunning(bool running) {
  if (engine::TweenAnimation* icon = _boosterIcon.get()) {
    if (running)
      icon->Play();
    else
      icon->Pause();
  }
  // The ad mark and the additional text show only while idle, the timer and the refresh button
  // only while running.
  if (engine::Transform* mark = _rewardicon.get()) mark->gameObject()->SetActive(!running);
  if (engine::Text* timer = _timerText.get()) timer->gameObject()->SetActive(running);
  if (engine::GameObject* refresh = _refreshButton.get()) refresh->SetActive(running);
  if (engine::Text* label = _boosterText.get()) label->SetText(running ? kRunningText : idleText);
  if (engine::Text* extra = _additionalBoosterText.get()) extra->gameObject()->SetActive(!running);
  if (engine::Image* image = _mainImage.get()) image->SetColor(running ? _mainBlue : _mainOrange);
  if (engine::Shadow* s = _shadow.get()) s->SetEffectColor(running ? _darkBlue : _darkOrange);
}
