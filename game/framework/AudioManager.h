#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/AudioController.h"
#include "game/framework/IAudioData.h"

// The framework's audio service: a set of sources that only grows. A play takes the oldest
// source that is not playing and makes a new one only when every source is busy, so sounds
// overlap freely without creating objects in the common case.
class AudioManager : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void Init();
  AudioController* CreateController();
  AudioController* GetFreeController();
  // Returns the id of the source it plays on.
  int Play(IAudioData* data);
  void SetMute(bool mute);
  void Stop(int id);
  AudioController* GetController(int id);

  bool muted() const { return mute_; }
  int controllerCount() const { return static_cast<int>(order_.size()); }

  engine::Ref<AudioController> audioControllerPrefab;
  int startAudioControllerCount = 5;
  engine::Ref<engine::Transform> sourceParent;

 private:
  std::map<int, engine::Ref<AudioController>> controllers_;
  std::vector<int> order_;  // ids in creation order
  bool mute_ = false;
};
