#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SimpleAudioData.h"
#include "game/framework/SoundType.h"

namespace Refactoring::feeling {

// The game's sound table: gameplay names a cue, this finds its asset and plays it through the
// framework's audio service. Initialised by the shop scene's root order before any root runs.
class Sounds : public engine::Behaviour {
 public:
  static engine::Ref<Sounds> Instance;

  void Fields(engine::FieldVisitor& v) override;

  void Init();
  // The source id is dropped on purpose: no caller stops a cue.
  void PlaySound(SoundType cue, bool randomizePitch);
  SimpleAudioData* AssetOf(SoundType cue) const;

  engine::Ref<SimpleAudioData> _moneyPickData;
  engine::Ref<SimpleAudioData> _zoneBought;
  engine::Ref<SimpleAudioData> _pickToy;
  engine::Ref<SimpleAudioData> _putToy;
  engine::Ref<SimpleAudioData> _openConstructor;
  engine::Ref<SimpleAudioData> _swipeConstructor;
  engine::Ref<SimpleAudioData> _switchStateConstructor;
  engine::Ref<SimpleAudioData> _toyBought;
  engine::Ref<SimpleAudioData> _startProduction;
  engine::Ref<SimpleAudioData> _upgradeBought;
  engine::Ref<SimpleAudioData> _customerSpawned;

 private:
  std::map<SoundType, engine::Ref<SimpleAudioData>> table_;
};

}  // namespace Refactoring::feeling
