/*
 * Poses the objects below an animator by writing local positions, rotations and scales. The first
 * Enter after construction or a Reset resolves the tracks of all states into shared channels, one
 * per target and property; a later Enter only captures the pose to blend from. Apply then takes a
 * channel's pose from the state's track, or from its rest value, and blends it in over the fade,
 * so it shows nothing until an Enter has bound the channels.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

void ClipPlayer::Reset() {
  bound_ = false;
  channels_.clear();
  clips_.clear();
  bindings_.clear();
  fade_ = 0.0f;
}

// Searches linearly and adds the channel on first use, so states that move the same property of
// the same object share one index. The rest pose is read at that moment, which is why binding has
// to happen before Apply first writes to the target.
int ClipPlayer::ChannelOf(Transform* target, ClipProperty property) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].target.get() == target && channels_[i].property == property) return static_cast<int>(i);
  Channel c{target, property, {}, Quaternion::identity(), {}, Quaternion::identity()};
  c.restValue = property == ClipProperty::Position ? target->localPosition() : target->localScale();
  c.restRotation = target->localRotation();
  channels_.push_back(c);
  return static_cast<int>(channels_.size() - 1);
}

void ClipPlayer::Bind(const AnimatorController& controller, Transform* root, const std::string& owner) {
  bound_ = true;
  for (const AnimatorState& s : controller.states) {
    // Both lists get an entry even when the state has no clip, so they stay indexed by state
    // number.
    clips_.emplace_back(s.clip);
    auto& list = bindings_.emplace_back();
    const AnimationClip* clip = s.clip.get();
    if (!clip) continue;
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
      const ClipTrack& track = clip->tracks[i];
      Transform* target = track.path.empty() ? root : root->Find(track.path);
      if (!target) {
        Log::Warning("Animator on \"" + owner + "\": clip \"" + clip->name() + "\" moves \"" + track.path +
                     "\", which is not below it");
        continue;
      }
      list.push_back({ChannelOf(target, track.property), i});
    }
  }
}

void ClipPlayer::Enter(const AnimatorController& controller, Transform* root, const std::string& owner,
                       float fade) {
  if (!bound_) Bind(controller, root, owner);
  fade_ = fade;
  // Without a fade Apply uses weight 1 and doesn't read the from values, so there is nothing to
  // capture.
  if (fade <= 0.0f) return;
  for (Channel& c : channels_) {
    Transform* t = c.target.get();
    if (!t) continue;
    c.fromValue = c.property == ClipProperty::Position ? t->localPosition() : t->localScale();
    c.fromRotation = t->localRotation();
  }
}

void ClipPlayer::Apply(int state, float timeInState) {
  if (channels_.empty() || state < 0 || static_cast<std::size_t>(state) >= bindings_.size()) return;
  // With a fade of 0.5, 0.2 seconds into the state gives 0.4; from 0.5 seconds on the new pose is
  // written unblended.
  const float w = fade_ > 0.0f ? Mathf::Clamp01(timeInState / fade_) : 1.0f;
  // Channels the state's clip leaves alone go back to rest.
  const AnimationClip* clip = clips_[static_cast<std::size_t>(state)].get();
  trackOf_.assign(channels_.size(), -1);
  // Track indices were recorded at binding, so they are checked against the clip's present size.
  // If two tracks drive one channel, the later one wins.
  if (clip)
    for (const Binding& b : bindings_[static_cast<std::size_t>(state)])
      if (b.track < clip->tracks.size())
        trackOf_[static_cast<std::size_t>(b.channel)] = static_cast<int>(b.track);
  const float local = clip ? clip->LocalTime(timeInState) : 0.0f;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    Transform* t = c.target.get();
    if (!t) continue;
    const ClipTrack* track =
        trackOf_[i] >= 0 ? &clip->tracks[static_cast<std::size_t>(trackOf_[i])] : nullptr;
    if (c.property == ClipProperty::Rotation) {
      Quaternion pose = track ? Quaternion::Euler(track->Sample(local)) : c.restRotation;
      t->SetLocalRotation(w < 1.0f ? Quaternion::Slerp(c.fromRotation, pose, w) : pose);
      continue;
    }
    Vector3 pose = track ? track->Sample(local) : c.restValue;
    if (w < 1.0f) pose = Vector3::Lerp(c.fromValue, pose, w);
    if (c.property == ClipProperty::Position)
      t->SetLocalPosition(pose);
    else
      t->SetLocalScale(pose);
  }
}

}  // namespace engine
