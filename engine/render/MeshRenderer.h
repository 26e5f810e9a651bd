#pragma once

#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

// The shapes the shop is built from. Sizes follow the usual primitive conventions: a unit
// box, a sphere of diameter 1, cylinder and capsule 1 wide and 2 tall, a 10 x 10 plane facing
// up and a unit quad facing -Z (towards a camera that looks down +Z).
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad };

template <>
struct EnumInfo<PrimitiveType> {
  static std::span<const EnumEntry> Entries();
};

// Draws one primitive at its object's transform, in a colour, optionally textured with a
// sprite (tinted by the colour). The texture offset scrolls the texture across the surface,
// for belts and similar moving surfaces. Headless runs keep the component and simply never
// draw it.
class MeshRenderer : public Behaviour {
 public:
  PrimitiveType primitive = PrimitiveType::Box;
  Color color = Color::white();
  // Any asset with pixels the renderer knows how to upload (sprites); none draws plain colour.
  Ref<Asset> texture;
  Vector2 textureOffset{};
  Vector2 textureScale{1.0f, 1.0f};

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Local-to-world matrix of the object, parents included.
  Matrix4x4 localToWorldMatrix() const;

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<MeshRenderer*>& allRenderers();
};

}  // namespace engine
