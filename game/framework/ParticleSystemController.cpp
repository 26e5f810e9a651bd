/*
 * Registers the effect template and adds its particle system and release time to the pooled
 * fields.
 */
#include "game/framework/ParticleSystemController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ParticleSystemController);

void ParticleSystemController::Fields(engine::FieldVisitor& v) {
  PooledObject::Fields(v);
  v.Field("ps", ps);
  v.Field("releaseTime", releaseTime);
}
