/*
 * Hands out audio sources by id. Play gets an idle source from GetFreeController, applies the
 * data, starts it and returns the id that Stop and GetController look up. CreateController records
 * each source twice: in controllers_ for lookup by id and in order_ for the search by age.
 */
#include "game/framework/AudioManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"

ENGINE_REGISTER_COMPONENT(AudioManager);

void AudioManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("audioControllerPrefab", audioControllerPrefab);
  v.Field("startAudioControllerCount", startAudioControllerCount, {0, 256});
  v.Field("sourceParent", sourceParent);
}

void AudioManager::Init() {
  controllers_.clear();
  order_.clear();
  // A count of 0 works too: the first Play then creates a source.
  for (int i = 0; i < startAudioControllerCount; ++i) CreateController();
}

AudioController* AudioManager::CreateController() {
  if (!audioControllerPrefab) throw std::runtime_error("Field \"audioControllerPrefab\" is empty");
  AudioController* c = engine::Instantiate(audioControllerPrefab.get(), sourceParent.get());
  // A source made while the service is muted must start muted as well.
  c->SetMute(mute_);
  int id = c->Id();
  controllers_[id].Reset(c);
  order_.push_back(id);
  return c;
}

AudioController* AudioManager::GetFreeController() {
  for (int id : order_) {
    AudioController* c = controllers_[id].get();
    // Sources that have been destroyed are skipped, though their ids stay in order_.
    if (c && !c->IsPlaying()) return c;
  }
  return CreateController();
}

int AudioManager::Play(IAudioData* data) {
  AudioController* c = GetFreeController();
  data->ApplyTo(c->Source());
  c->Source()->Play();
  // The id names the source, not the sound, so a later play may return the same one.
  return c->Id();
}

void AudioManager::SetMute(bool mute) {
  mute_ = mute;
  for (int id : order_)
    if (AudioController* c = controllers_[id].get()) c->SetMute(mute);
}

AudioController* AudioManager::GetController(int id) {
  auto it = controllers_.find(id);
  // An unknown id throws, while a known id whose source is gone yields null, which Stop checks
  // for.
  if (it == controllers_.end())
    throw std::runtime_error("AudioController with " + std::to_string(id) + " ID is not found");
  return it->second.get();
}

void AudioManager::Stop(int id) {
  if (AudioController* c = GetController(id)) c->Source()->Stop();
}
