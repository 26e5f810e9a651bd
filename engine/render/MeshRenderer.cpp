/*
 * Registers the renderer component, describes its fields and works out its world matrix. Enabling
 * joins a shared list and disabling leaves it, so allRenderers is right only while the two calls
 * stay paired.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

namespace {
constexpr std::array<EnumEntry, 6> kPrimitiveNames{
    {{"Box", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Capsule", 3}, {"Plane", 4}, {"Quad", 5}}};
}  // namespace

std::span<const EnumEntry> EnumInfo<PrimitiveType>::Entries() {
  return kPrimitiveNames;
}

void MeshRenderer::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("primitive", primitive);
  v.Field("color", color);
  v.Field("texture", texture);
  v.Field("textureOffset", textureOffset);
  v.Field("textureScale", textureScale);
}

void MeshRenderer::OnEnable() {
  ComponentWorld<MeshRenderer>::Join(this);
}

void MeshRenderer::OnDisable() {
  ComponentWorld<MeshRenderer>::Leave(this);
}

Matrix4x4 MeshRenderer::localToWorldMatrix() const {
  Matrix4x4 m;
  // Climbs to the root, multiplying each ancestor's matrix in on the left, so that a point goes
  // through the object's own transform first and the root's last.
  for (const Transform* t = transform(); t; t = t->parent())
    m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
  return m;
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() {
  return ComponentWorld<MeshRenderer>::Live();
}

}  // namespace engine
