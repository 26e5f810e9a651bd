#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ItemMotion.h"
#include "game/shop/MotionType.h"

// The single item-flight service: every visible move of an item from one holder to another
// runs here, advanced once per frame. An item has at most one flight.
class MovingItems : public engine::Behaviour {
 public:
  static engine::Ref<MovingItems> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // Starts the service with no flights; the zones root does it before any flight can start.
  void InitMovingItems();
  // Replaces a running flight of the item without completing it. The arc ignores the duration.
  void MoveItem(Item* item, engine::Transform* target, float duration, std::function<void()> onComplete,
                MotionType type);
  void StopFlight(Item* item);
  int FlightCount() const;
  bool IsFlying(const Item* item) const { return index_.count(item) != 0; }
  // Completion callbacks may start and stop flights: a flight started during the pass moves
  // from the next pass on.
  void StepFlights(float dt);

  engine::Ref<engine::AnimationCurve> _moveCurve;

 private:
  struct Flight {
    const Item* key;
    std::unique_ptr<ItemMotion> motion;
    bool dropped = false;
  };
  void Drop(const Item* item);
  void Compact();

  std::vector<Flight> flights_;
  std::unordered_map<const Item*, std::size_t> index_;
  bool stepping_ = false;
  int dropped_ = 0;
};
