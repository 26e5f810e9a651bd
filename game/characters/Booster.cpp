/*
 * Keeps the length of one entry's next offer in the preferences and runs the entry's countdown.
 * LoadMinutes has to come before the first offer to bring back earlier growth. The declined flag
 * is set from outside and used up by GrowDeclinedDuration.
 */
#include "game/characters/Booster.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EnumText.h"
#include "platform/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(Booster);

void Booster::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_boosterVisual", _boosterVisual);
  v.Field("_boosterType", _boosterType);
}

const char* Booster::KindName() const {
  return EnumText(_boosterType);
}

void Booster::LoadMinutes() {
  if (platform::PlayerPrefs::HasKey(KindName())) offeredMinutes = platform::PlayerPrefs::GetInt(KindName());
}

void Booster::GrowDeclinedDuration() {
  if (!declined) return;
  // Cleared even at the limit, so one decline counts at most once.
  declined = false;
  // From 2 the offers grow to 4, 6, 8, 10 and 12, then stay there.
  if (offeredMinutes > kGrowUpTo) return;
  offeredMinutes += kMinutesStep;
  platform::PlayerPrefs::SetInt(KindName(), offeredMinutes);
}

void Booster::StartBooster(float seconds) {
  if (BoosterVisual* visual = _boosterVisual.get()) visual->StartTimer(seconds);
  // Two countdowns at once would both drain remainingSeconds.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(seconds));
}

engine::Routine Booster::Countdown(float seconds) {
  remainingSeconds = seconds;
  while (remainingSeconds > 0.0f) {
    remainingSeconds -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  countdown_ = {};
  Ended.Invoke(this);
  remainingSeconds = 0.0f;
}

// The state lives in the visual, so an entry without one is never active.
bool Booster::IsActive() const {
  BoosterVisual* visual = _boosterVisual.get();
  return visual && visual->isActive;
}

void Booster::SetActiveState(bool active) {
  if (BoosterVisual* visual = _boosterVisual.get()) visual->isActive = active;
}

engine::Button* Booster::button() const {
  return gameObject()->GetComponent<engine::Button>();
}
