#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// One live particle, in world space; the renderer draws each as a camera-facing quad.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

// A simple emitter: particles leave the object's position in random upward directions at
// startSpeed, fall by gravityModifier and fade out over their lifetime. Play starts a cycle of
// `duration` seconds of emission (burstCount at its start, rateOverTime per second through
// it), repeated while looping. isPlaying stays true until emission has ended and the last
// particle has died; Stop ends emission and lets the live particles finish, Stop(true) clears
// them at once. Runs on scaled time. Randomness is its own, so effects never disturb the
// game's seeded draws.
class ParticleSystem : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  void Play();
  void Stop(bool clear = false);
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float rateOverTime = 10.0f;
  int burstCount = 0;
  int maxParticles = 1000;
  float gravityModifier = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float pending_ = 0.0f;
  std::minstd_rand rng_{1};
  bool seeded_ = false;
};

}  // namespace engine
