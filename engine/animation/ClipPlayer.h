#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimatorController;

// Puts the pose of an animator's current state on the objects below it. Every property that
// some state's clip moves is a channel; a state whose clip doesn't move a channel (or a state
// without a clip) shows that channel at its rest value, the one it had when the animator first
// played. Properties no clip names are never touched. Entering a state with a fade blends from
// the pose on screen to the new state's pose over the fade's seconds.
class ClipPlayer {
 public:
  // Forgets the bindings; the next Enter binds again (a new controller).
  void Reset();
  // A state was entered; `fade` seconds blend into it from the pose shown now (0: at once).
  void Enter(const AnimatorController& controller, Transform* root, const std::string& owner, float fade);
  // The pose of `state` after `timeInState` seconds in it.
  void Apply(int state, float timeInState);

 private:
  struct Channel {
    Ref<Transform> target;
    ClipProperty property;
    Vector3 restValue;
    Quaternion restRotation;
    Vector3 fromValue;
    Quaternion fromRotation;
  };
  struct Binding {
    int channel;
    std::size_t track;  // in the state's clip
  };
  void Bind(const AnimatorController& controller, Transform* root, const std::string& owner);
  int ChannelOf(Transform* target, ClipProperty property);

  bool bound_ = false;
  std::vector<Channel> channels_;
  std::vector<Ref<AnimationClip>> clips_;       // per state
  std::vector<std::vector<Binding>> bindings_;  // per state
  std::vector<int> trackOf_;                    // per channel, for the state being applied; -1 for none
  float fade_ = 0.0f;
};

}  // namespace engine
