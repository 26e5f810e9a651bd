#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ActiveEffect.h"
#include "game/framework/ParticleSystemController.h"
#include "game/framework/SpawnPose.h"
#include "game/framework/TemplatePool.h"

// Short-lived pooled effects: register a template once, play copies of it anywhere, and each
// copy goes back to its pool after its release time. Releases are spread out, one per frame at
// most, so a burst of finished effects never costs one frame all at once.
class ParticleSystemManager : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void Init();
  void RegisterEffect(ParticleSystemController* effectTemplate);
  void PlayEffect(ParticleSystemController* effectTemplate, const SpawnPose& pose);
  // The per-frame release step with the frame's scaled time step.
  void ReleaseFinished(float dt);

  const std::vector<ActiveEffect>& activeEffects() const { return active_; }
  TemplatePool* PoolOf(const ParticleSystemController* effectTemplate) const;

  int startCountPerPool = 5;
  engine::Ref<engine::Transform> _particlesSpawnPoint;

 private:
  std::map<std::int64_t, std::shared_ptr<TemplatePool>> pools_;  // by the template's instance id
  std::vector<ActiveEffect> active_;
};
