/*
 * Holds a toy's parts, kind and cost, and switches the parts between two poses. LayApart puts them
 * at fixed offsets at once; Assemble brings them all to the local origin with one shared rotation,
 * at once or by tween. Both skip unset parts and first kill the tweens running on a part, so the
 * latest call decides the pose.
 */
#include "game/shop/ToyREF.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ToyREF);

namespace {
// LayApart applies euler as a world rotation, whichever way the toy is turned, but localPosition
// relative to the part's parent.
struct PartPose {
  engine::Vector3 euler;
  engine::Vector3 localPosition;
};
// Head and legs lie 0.7 to either side of the body along local x.
constexpr PartPose kHeadApart{{-90, -180, 0}, {-0.7f, 0, -1.1f}};
constexpr PartPose kBodyApart{{-90, 180, 0}, {0, 0, 0.4f}};
constexpr PartPose kLegsApart{{-90, -180, 0}, {0.7f, 0, 0.15f}};
const engine::Vector3 kAssembledEuler{0, 180, 0};
}  // namespace

void ToyREF::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("_head", _head);
  v.Field("_body", _body);
  v.Field("_legs", _legs);
  v.Field("_toyName", _toyName);
  v.Field("_cost", _cost);
}

void ToyREF::Release() {
  Destroy(gameObject());
}

void ToyREF::LayApart() {
  auto pose = [](engine::GameObject* part, const PartPose& p) {
    if (!part) return;
    // A tween left over from Assemble would otherwise pull the part away from the pose set here.
    engine::Tween::KillAll(part->transform());
    part->transform()->SetEulerAngles(p.euler);
    part->transform()->SetLocalPosition(p.localPosition);
  };
  pose(_head.get(), kHeadApart);
  pose(_body.get(), kBodyApart);
  pose(_legs.get(), kLegsApart);
}

void ToyREF::Assemble(float duration) {
  for (engine::GameObject* part : {_head.get(), _body.get(), _legs.get()}) {
    if (!part) continue;
    engine::Transform* t = part->transform();
    engine::Tween::KillAll(t);
    if (duration <= 0) {
      // A tween of no length would still wait for the next tween step; a copy made for
      // display must look whole at once.
      t->SetLocalPosition({});
      t->SetLocalEulerAngles(kAssembledEuler);
      continue;
    }
    // Both tweens get the same duration, so the part stops moving and turning together.
    engine::Tween::LocalMove(t, {}, duration);
    engine::Tween::LocalRotate(t, kAssembledEuler, duration);
  }
}
