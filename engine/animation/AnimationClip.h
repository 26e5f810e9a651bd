#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector3.h"

namespace engine {

// What a track of a clip moves on its object, in the object's local space. Rotation keys are
// Euler angles in degrees and are blended as angles, so a swing past 180 degrees stays a swing.
enum class ClipProperty { Position, Rotation, Scale };

template <>
struct EnumInfo<ClipProperty> {
  static std::span<const EnumEntry> Entries();
};

struct ClipKey {
  float time = 0.0f;
  Vector3 value;
  void Fields(FieldVisitor& v);
};

// One property of one object below the animator ("Body/ArmL"; empty for the animator's own
// object), keyed over time and joined by straight lines. Before the first key it holds the
// first value, after the last key the last value.
struct ClipTrack {
  std::string path;
  ClipProperty property = ClipProperty::Rotation;
  std::vector<ClipKey> keys;
  void Fields(FieldVisitor& v);
  Vector3 Sample(float time) const;
};

// A keyed animation that an animator state plays: tracks on the position, rotation and scale
// of named child objects. A looping clip starts over after `length` seconds; one that plays
// once holds its last pose. A length of 0 means the time of the last key of any track.
class AnimationClip : public Asset {
 public:
  bool loop = true;
  float length = 0.0f;
  std::vector<ClipTrack> tracks;

  void Fields(FieldVisitor& v) override;
  // Names the first track without keys, negative time or keys out of time order.
  std::string Validate() const override;

  // The clip's length in seconds.
  float duration() const;
  // The clip's own time after `seconds` of playing: wrapped when it loops, held at the end
  // when it doesn't.
  float LocalTime(float seconds) const;
};

}  // namespace engine
