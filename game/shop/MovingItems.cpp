/*
 * Keeps the flights in a vector and maps each item to the position of its flight there. Replacing,
 * stopping or finishing a flight only marks the entry as dropped and unmaps the item; Compact
 * removes the marked entries later. Positions thus stay valid while StepFlights walks the vector,
 * even if a completion callback starts or stops flights.
 */
#include "game/shop/MovingItems.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/ArcMotion.h"
#include "game/shop/CurveMotion.h"
#include "game/shop/MagnetMotion.h"

ENGINE_REGISTER_COMPONENT(MovingItems);

engine::Ref<MovingItems> MovingItems::Instance;
static engine::StaticReset reset([] { MovingItems::Instance.Reset(); });

namespace {
constexpr engine::EnumEntry kMotionTypes[] = {
    {"Magnet", 0},
    {"QuadLerp", 1},
    {"BasedOnAnimationCurve", 2},
};
}  // namespace

std::span<const engine::EnumEntry> engine::EnumInfo<MotionType>::Entries() {
  return kMotionTypes;
}

void MovingItems::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_moveCurve", _moveCurve);
}

void MovingItems::InitMovingItems() {
  flights_.clear();
  index_.clear();
  dropped_ = 0;
  Instance.Reset(this);
}

void MovingItems::Update() {
  StepFlights(engine::Time::deltaTime);
}

void MovingItems::Drop(const Item* item) {
  auto it = index_.find(item);
  if (it == index_.end()) return;
  // Erasing the entry here would shift the later ones and make their positions in index_ wrong.
  flights_[it->second].dropped = true;
  index_.erase(it);
  ++dropped_;
}

void MovingItems::MoveItem(Item* item, engine::Transform* target, float duration,
                           std::function<void()> onComplete, MotionType type) {
  std::unique_ptr<ItemMotion> motion;
  switch (type) {
    case MotionType::BasedOnAnimationCurve:
      motion = std::make_unique<CurveMotion>(item, target, duration, _moveCurve.get(), std::move(onComplete));
      break;
    case MotionType::QuadLerp:
      motion = std::make_unique<ArcMotion>(item, target, std::move(onComplete));
      break;
    case MotionType::Magnet:
      motion = std::make_unique<MagnetMotion>(item, target, std::move(onComplete));
      break;
  }
  // Comes before the check for a motion, so an unknown type still ends the item's old flight.
  Drop(item);
  if (!motion) {
    engine::Log::Error("No matching motion type");
    return;
  }
  // The size before the push is the position the new entry gets.
  index_[item] = flights_.size();
  flights_.push_back(Flight{item, std::move(motion)});
}

void MovingItems::StopFlight(Item* item) {
  Drop(item);
  // During a pass, moving entries would upset the loop in StepFlights, which compacts when it
  // ends.
  if (!stepping_) Compact();
}

int MovingItems::FlightCount() const {
  return static_cast<int>(index_.size());
}

void MovingItems::StepFlights(float dt) {
  if (index_.empty()) return;
  stepping_ = true;
  // Taken once before the loop: flights pushed by callbacks land at n or beyond, outside this
  // pass.
  const std::size_t n = flights_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Flight& f = flights_[i];
    if (f.dropped) continue;
    f.motion->Step(dt);
    if (!f.motion->done()) continue;
    // Off the table before its callback runs, so the callback may start a new flight of the
    // same item.
    const Item* key = f.key;
    // Complete may push a flight and reallocate the vector, leaving f dangling. The motion is
    // therefore moved into a local that keeps it alive through its own callback, and f is not
    // touched afterwards.
    auto owned = std::move(f.motion);
    Drop(key);
    owned->Complete();
  }
  stepping_ = false;
  Compact();
}

void MovingItems::Compact() {
  if (dropped_ == 0) return;
  // Keeps the order of the remaining flights. With A, B, C and B dropped, C moves from 2 to 1, its
  // map entry becomes 1, and the vector shrinks to two.
  std::size_t out = 0;
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    if (flights_[i].dropped) continue;
    if (out != i) flights_[out] = std::move(flights_[i]);
    index_[flights_[out].key] = out;
    ++out;
  }
  flights_.resize(out);
  dropped_ = 0;
}
