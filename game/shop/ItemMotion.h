#pragma once

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/shop/Item.h"

// One running flight of an item towards a holder's transform. The target's position is read
// every frame, so a flight follows a moving holder.
class ItemMotion {
 public:
  ItemMotion(Item* item, engine::Transform* target, float duration, std::function<void()> onComplete);
  virtual ~ItemMotion() = default;
  ItemMotion(const ItemMotion&) = delete;
  ItemMotion& operator=(const ItemMotion&) = delete;

  virtual void Step(float dt) = 0;
  // Runs the completion callback, if there is one.
  virtual void Complete();

  bool done() const { return done_; }
  Item* item() const { return item_.get(); }

 protected:
  // Closer than this to the target counts as arrived.
  static bool Arrived(engine::Vector3 a, engine::Vector3 b);
  void SnapToTarget();

  static void WorldPose(const engine::Transform* t, engine::Vector3& position, engine::Quaternion& rotation);
  // Also the world scale, when it is the same on all axes (else 0).
  static void WorldPose(const engine::Transform* t, engine::Vector3& position, engine::Quaternion& rotation,
                        float& uniformScale);
  static void SetWorldPose(engine::Transform* t, engine::Vector3 position, engine::Quaternion rotation);

  engine::Ref<engine::Transform> target_;
  engine::Ref<Item> item_;
  bool done_ = false;
  std::function<void()> onComplete_;
  float duration_;
  float elapsed_ = 0;
  engine::Vector3 startPosition_;
  engine::Vector3 startEuler_;
  engine::Ref<engine::Transform> itemTransform_;
};
