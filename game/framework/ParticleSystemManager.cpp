/*
 * Plays pooled copies of registered effect templates and takes them back when their time is up.
 * RegisterEffect makes one pool per template, PlayEffect draws a copy from it and lists it as
 * active, and Update ages that list.
 */
#include "game/framework/ParticleSystemManager.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ParticleSystemManager);

void ParticleSystemManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("startCountPerPool", startCountPerPool, {0, 1000});
  v.Field("_particlesSpawnPoint", _particlesSpawnPoint);
}

// Forgets every registered template, so registration has to come after this call.
void ParticleSystemManager::Init() {
  pools_.clear();
  active_.clear();
}

void ParticleSystemManager::Update() {
  ReleaseFinished(engine::Time::deltaTime);
}

TemplatePool* ParticleSystemManager::PoolOf(const ParticleSystemController* effectTemplate) const {
  if (!effectTemplate) return nullptr;
  auto it = pools_.find(effectTemplate->GetInstanceID());
  return it == pools_.end() ? nullptr : it->second.get();
}

void ParticleSystemManager::RegisterEffect(ParticleSystemController* effectTemplate) {
  if (!effectTemplate) throw std::invalid_argument("ParticleSystemManager: the effect template is empty");
  auto id = effectTemplate->GetInstanceID();
  // Registering a template again keeps its first pool.
  if (pools_.count(id)) return;
  pools_.emplace(id, TemplatePool::Create(effectTemplate, startCountPerPool, _particlesSpawnPoint.get()));
}

void ParticleSystemManager::PlayEffect(ParticleSystemController* effectTemplate, const SpawnPose& pose) {
  TemplatePool* pool = PoolOf(effectTemplate);
  if (!pool) {
    std::string name = effectTemplate ? effectTemplate->gameObject()->name() : std::string();
    throw std::runtime_error("Particle System Controller \"" + name + "\" is not registered");
  }
  // The cast holds because RegisterEffect alone fills pools_, and its templates are of this type.
  auto* copy = static_cast<ParticleSystemController*>(pool->GetFromPool());
  pose.ApplyTo(copy->transform());
  if (copy->ps) copy->ps->Play();
  active_.emplace_back(copy);
}

void ParticleSystemManager::ReleaseFinished(float dt) {
  for (auto it = active_.begin(); it != active_.end();) {
    ParticleSystemController* c = it->Controller();
    if (!c) {
      // Destroyed by someone else while playing: nothing to give back.
      it = active_.erase(it);
      continue;
    }
    it->AddTime(dt);
    if (it->ElapsedTime() >= c->ReleaseTime()) {
      c->ReturnToPool();
      // Returning right after the erase keeps the invalidated iterator from being used and limits
      // a call to one release: three equal effects started together go back over three successive
      // calls.
      active_.erase(it);
      return;
    }
    ++it;
  }
}
