/*
 * Describes keyframed clips, checks them and works out their timing and values. Fields names the
 * data of each type for a visitor, and Validate then reports the first rule the data breaks. Its
 * rule that keys are in time order matters most, because both Sample and duration rely on it
 * without checking again. LocalTime turns elapsed seconds into a time within the clip, which is
 * the kind of time Sample takes.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_ASSET(AnimationClip);

namespace {
// The numbers must match the values of ClipProperty.
constexpr std::array<EnumEntry, 3> kProperties{{{"Position", 0}, {"Rotation", 1}, {"Scale", 2}}};
}

std::span<const EnumEntry> EnumInfo<ClipProperty>::Entries() {
  return kProperties;
}

void ClipKey::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("value", value);
}

void ClipTrack::Fields(FieldVisitor& v) {
  v.Field("path", path);
  v.Field("property", property);
  v.Field("keys", keys);
}

Vector3 ClipTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time. The two returns above ensure that it is neither
  // the first key nor past the end, so the key before it exists. With keys at 0, 1 and 3, time 1.5
  // falls between 1 and 3 at fraction 0.25.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0.0f ? Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

void AnimationClip::Fields(FieldVisitor& v) {
  v.Field("loop", loop);
  v.Field("length", length);
  v.Field("tracks", tracks);
}

// An empty result means the clip is valid. Keys that share a time are accepted, which allows a
// sudden jump in value.
std::string AnimationClip::Validate() const {
  if (length < 0.0f) return "length: must not be negative";
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const ClipTrack& t = tracks[i];
    const std::string where = "tracks[" + std::to_string(i) + "]";
    if (t.keys.empty()) return where + ".keys: a track needs at least one key";
    for (std::size_t k = 0; k < t.keys.size(); ++k) {
      if (t.keys[k].time < 0.0f) return where + ".keys[" + std::to_string(k) + "].time: must not be negative";
      if (k > 0 && t.keys[k].time < t.keys[k - 1].time)
        return where + ".keys[" + std::to_string(k) + "].time: keys must be in time order";
    }
  }
  return {};
}

float AnimationClip::duration() const {
  // A positive length wins even if keys run past it; otherwise the latest last key of any track
  // sets the end.
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const ClipTrack& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  return end;
}

float AnimationClip::LocalTime(float seconds) const {
  const float d = duration();
  // Also keeps fmod below from dividing by zero, which would give NaN.
  if (d <= 0.0f) return 0.0f;
  if (!loop) return std::min(seconds, d);
  // With a duration of 2, 5 seconds gives 1 and exactly 2 wraps to 0, so a looping clip never
  // reports its end time.
  return std::fmod(std::max(seconds, 0.0f), d);
}

}  // namespace engine
