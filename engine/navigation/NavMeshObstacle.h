#pragma once

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector3.h"

namespace engine {

class NavigationWorld;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };
template <>
struct EnumInfo<NavMeshObstacleShape> {
  static std::span<const EnumEntry> Entries();
};

// A volume agents route round once `carving` is on: it cuts its footprint, grown by the
// agents' radius, out of the navigation mesh. Carving follows the obstacle when it moves
// by more than `carvingMoveThreshold`, and ends when it is disabled or destroyed.
class NavMeshObstacle : public Behaviour {
 public:
  NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
  Vector3 center;
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // capsule
  float height = 2.0f;    // capsule
  bool carving = false;
  float carvingMoveThreshold = 0.1f;

  ~NavMeshObstacle() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether the mesh already has this obstacle cut out.
  bool isCarved() const { return carvedRef_ != 0 && carvedUpToDate_; }

 private:
  friend class NavigationWorld;
  unsigned carvedRef_ = 0;
  bool carvedUpToDate_ = false;
  Vector3 carvedAt_;
  NavigationWorld* world_ = nullptr;
};

}  // namespace engine
