/*
 * Supplies the probe types that the scene tests put into their JSON. Registration makes them
 * loadable by name, the field visitor connects JSON keys to members, and the lifecycle callbacks
 * write to a per-object counter and to one list shared by all probes, which tests read to check
 * order.
 */
#include "tests/engine/scene/SceneFixtures.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

// Huge is 7 although it stands third, so code that mistook an entry's position for its value would
// show up.
std::span<const engine::EnumEntry> engine::EnumInfo<scenetest::ProbeKind>::Entries() {
  static const engine::EnumEntry entries[] = {{"Small", 0}, {"Large", 1}, {"Huge", 7}};
  return entries;
}

namespace scenetest {

ENGINE_REGISTER_COMPONENT(Probe);
ENGINE_REGISTER_TRANSFORM(ProbeRect);
ENGINE_REGISTER_ASSET(ProbeSound);

namespace {
// The event list is static and would otherwise carry entries from one test into another.
engine::StaticReset reset([] { Probe::Events().clear(); });
}

// The list is created on the first call, so it can be used even during static initialisation.
std::vector<std::string>& Probe::Events() {
  static std::vector<std::string> events;
  return events;
}

// The names must match the JSON keys. The base call contributes "enabled", which the test scene
// also sets. The counters and `runtimeHits` are left out on purpose of loading and saving: they
// are runtime state.
void Probe::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_speed", _speed);
  v.Field("_count", _count);
  v.Field("_big", _big);
  v.Field("_precise", _precise);
  v.Field("_flag", _flag);
  v.Field("_label", _label);
  v.Field("_kind", _kind);
  v.Field("_size", _size);
  v.Field("_offset", _offset);
  v.Field("_turn", _turn);
  v.Field("_target", _target);
  v.Field("_other", _other);
  v.Field("_anchor", _anchor);
  v.Field("_sound", _sound);
  v.Field("_template", _template);
  v.Field("_prefab", _prefab);
  v.Field("_values", _values);
  v.Field("_grid", _grid);
  v.Field("_switches", _switches);
  v.Field("_record", _record);
  v.Field("_records", _records);
}

void Probe::Awake() {
  ++awakeCount;
  Events().push_back("Awake " + gameObject()->name());
}
void Probe::OnEnable() {
  ++enableCount;
  Events().push_back("OnEnable " + gameObject()->name());
}
void Probe::OnDisable() {
  ++disableCount;
  Events().push_back("OnDisable " + gameObject()->name());
}
void Probe::OnDestroy() {
  ++destroyCount;
  Events().push_back("OnDestroy " + gameObject()->name());
}

// Folders are created first because a file stream doesn't create them. An existing file is
// replaced, and the temporary stream closes at the end of its statement, so the text is on disk
// before a caller loads it.
void WriteFile(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
  auto path = root / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace scenetest
