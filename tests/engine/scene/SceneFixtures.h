#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"

namespace scenetest {

enum class ProbeKind { Small, Large, Huge = 7 };

// A data asset with a few fields, standing in for sound or upgrade data.
class ProbeSound : public engine::Asset {
 public:
  float pitch = 1.0f;
  float volume = 1.0f;
  std::string clipName;
  engine::Ref<ProbeSound> fallback;
  void Fields(engine::FieldVisitor& v) override {
    v.Field("pitch", pitch);
    v.Field("volume", volume);
    v.Field("clipName", clipName);
    v.Field("fallback", fallback);
  }
};

struct ProbeRecord {
  float weight = 0.0f;
  engine::Color tint{1, 1, 1, 1};
  std::vector<engine::Ref<engine::Transform>> points;
  void Fields(engine::FieldVisitor& v) {
    v.Field("weight", weight);
    v.Field("tint", tint);
    v.Field("points", points);
  }
};

// A behaviour with one field of every kind scene data can hold, and runtime state that is
// not declared (and so must start fresh in a copy).
class Probe : public engine::Behaviour {
 public:
  float _speed = 1.0f;
  int _count = 0;
  std::int64_t _big = 0;
  double _precise = 0.0;
  bool _flag = false;
  std::string _label;
  ProbeKind _kind = ProbeKind::Small;
  engine::Vector2 _size;
  engine::Vector3 _offset;
  engine::Quaternion _turn;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<Probe> _other;
  engine::Ref<engine::Transform> _anchor;
  engine::Ref<ProbeSound> _sound;
  engine::Ref<engine::Template> _template;
  engine::Ref<Probe> _prefab;
  std::vector<int> _values;
  std::vector<std::vector<float>> _grid;
  std::vector<bool> _switches;
  ProbeRecord _record;
  std::vector<ProbeRecord> _records;

  int runtimeHits = 0;
  int awakeCount = 0;
  int enableCount = 0;
  int disableCount = 0;
  int destroyCount = 0;

  static std::vector<std::string>& Events();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// A specialised transform, as the UI's rect transform will be.
class ProbeRect : public engine::Transform {
 public:
  engine::Vector2 _pivot{0.5f, 0.5f};
  void Fields(engine::FieldVisitor& v) override { v.Field("_pivot", _pivot); }
};

// Writes a file below `root`, making folders as needed.
void WriteFile(const std::filesystem::path& root, const std::string& relative, const std::string& text);

}  // namespace scenetest

template <>
struct engine::EnumInfo<scenetest::ProbeKind> {
  static std::span<const engine::EnumEntry> Entries();
};
