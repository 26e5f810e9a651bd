/*
 * Maps each sound cue to an asset and plays it through the framework's audio manager. Init builds
 * the lookup table from the serialized asset fields, so it has to run before PlaySound can find
 * anything. PlaySound then looks up the asset, fetches the audio manager and hands the asset over,
 * logging an error and returning if either is absent.
 */
#include "game/framework/Sounds.h"
#include "game/framework/SingleInstance.h"

#include <array>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FrameworkServices.h"

namespace {
using Refactoring::feeling::SoundType;
// Names and numbers must match the SoundType enumerators, spelling included. The list serves both
// as the enum's entries for the engine and as the source of cue names in PlaySound's error.
constexpr engine::EnumEntry kSoundTypes[] = {
    {"MoneyPick", 0},
    {"ZoneBought", 1},
    {"PickToy", 2},
    {"PutTou", 3},
    {"OpenConstructor", 4},
    {"SwipeConstructor", 5},
    {"SwitchStateConstructor", 6},
    {"ToyBought", 7},
    {"StartProduction", 8},
    {"UpgradeBought", 9},
    {"CustomerSpawned", 10},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<SoundType>::Entries() {
  return kSoundTypes;
}

namespace Refactoring::feeling {

ENGINE_REGISTER_COMPONENT(Sounds);

engine::Ref<Sounds> Sounds::Instance;
static engine::StaticReset reset([] { Sounds::Instance.Reset(); });

void Sounds::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_moneyPickData", _moneyPickData);
  v.Field("_zoneBought", _zoneBought);
  v.Field("_pickToy", _pickToy);
  v.Field("_putToy", _putToy);
  v.Field("_openConstructor", _openConstructor);
  v.Field("_swipeConstructor", _swipeConstructor);
  v.Field("_switchStateConstructor", _switchStateConstructor);
  v.Field("_toyBought", _toyBought);
  v.Field("_startProduction", _startProduction);
  v.Field("_upgradeBought", _upgradeBought);
  v.Field("_customerSpawned", _customerSpawned);
}

void Sounds::Init() {
  ClaimSingleInstance(Instance, this);
  // The position in this array is the cue's numeric value: index 3 is PutTou, so _putToy stands
  // fourth. A new cue needs its enumerator, its kSoundTypes entry and its place here to agree, and
  // the array size raised.
  const std::array<engine::Ref<SimpleAudioData>*, 11> byValue = {&_moneyPickData,
                                                                 &_zoneBought,
                                                                 &_pickToy,
                                                                 &_putToy,
                                                                 &_openConstructor,
                                                                 &_swipeConstructor,
                                                                 &_switchStateConstructor,
                                                                 &_toyBought,
                                                                 &_startProduction,
                                                                 &_upgradeBought,
                                                                 &_customerSpawned};
  // Starting from an empty table lets a repeated Init pick up the fields as they are now.
  table_.clear();
  for (std::size_t i = 0; i < byValue.size(); ++i) table_[static_cast<SoundType>(i)] = *byValue[i];
}

// Null has two causes: the cue is not in the table, as before Init, or its entry holds an empty
// reference because the field was not set.
SimpleAudioData* Sounds::AssetOf(SoundType cue) const {
  auto it = table_.find(cue);
  return it == table_.end() ? nullptr : it->second.get();
}

void Sounds::PlaySound(SoundType cue, bool randomizePitch) {
  SimpleAudioData* data = AssetOf(cue);
  if (!data) {
    // The scene data lacks this cue's asset; say which rather than fail somewhere deeper.
    std::string name = std::to_string(static_cast<int>(cue));
    // A value without an entry in the list keeps its plain number as the name.
    for (const auto& e : kSoundTypes)
      if (e.value == static_cast<int>(cue)) name = e.name;
    engine::Log::Error("Sounds: no sound asset for cue " + name);
    return;
  }
  AudioManager* audio = FrameworkServices::GetAudioManager();
  if (!audio) {
    engine::Log::Error("Sounds: the framework's audio manager is not there; cue not played");
    return;
  }
  // The draw comes after both checks, so a cue that can't be played leaves the asset's pitch
  // alone, and before Play, so that this play can use the new pitch.
  if (randomizePitch) data->RandomizePitch();
  audio->Play(data);
}

}  // namespace Refactoring::feeling
