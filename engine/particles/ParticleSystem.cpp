/*
 * Simulates simple particles on the CPU: Play starts a cycle with a burst, and each Update ages
 * and moves the live particles, drops the expired ones, then emits new ones. Emitting and playing
 * are separate states, so particles already in the air live out their time after emission ends.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentWorld.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("duration", duration);
  v.Field("looping", looping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColor", startColor);
  v.Field("rateOverTime", rateOverTime, {0, 100000});
  v.Field("burstCount", burstCount, {0, 100000});
  v.Field("maxParticles", maxParticles, {0, 100000});
  v.Field("gravityModifier", gravityModifier);
}

void ParticleSystem::OnEnable() {
  ComponentWorld<ParticleSystem>::Join(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  ComponentWorld<ParticleSystem>::Leave(this);
  Stop(true);
}

void ParticleSystem::Play() {
  if (emitting_) return;
  if (!seeded_) {
    // Seeded once per component, so a replay continues the random sequence instead of repeating
    // it.
    rng_.seed(static_cast<std::uint32_t>(GetInstanceID()) | 1u);
    seeded_ = true;
  }
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  pending_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
  // With particles left, playing_ stays set and Update clears it after the last one expires.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  const Vector3 origin = transform() ? transform()->position() : Vector3{};
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // The upward part lies between 0.2 and 1.2, so the vector never has zero length when
    // normalized.
    Vector3 dir{unit(rng_), std::fabs(unit(rng_)) + 0.2f, unit(rng_)};
    Particle p;
    p.position = origin;
    p.velocity = dir.normalized() * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 0.0f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const float dt = Time::deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= 9.81f * gravityModifier * dt;
    p.position += p.velocity * dt;
    // Fades linearly with age: at 0.5 s of a 2 s lifetime, 0.75 of the start alpha is left.
    p.color.a = startColor.a * (p.lifetime > 0.0f ? std::max(0.0f, 1.0f - p.age / p.lifetime) : 0.0f);
  }
  // Before emitting, so expired particles make room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    time_ += dt;
    pending_ += rateOverTime * dt;
    const int n = static_cast<int>(pending_);
    // The fraction carries over: 2.5 due emits 2 and keeps 0.5 for the next frame.
    pending_ -= static_cast<float>(n);
    Emit(n);
    if (time_ + 1e-5f >= duration) {
      if (looping && duration > 0.0f) {
        // Keeps the overshoot, so loops don't drift: 5.02 s into a 5 s cycle restarts at 0.02.
        time_ = std::max(0.0f, time_ - duration);
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
