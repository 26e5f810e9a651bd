#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

namespace {
std::vector<RectTransform*> LaidOutChildren(const Transform* t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t->children())
    if (auto* r = dynamic_cast<RectTransform*>(c); r && r->gameObject()->activeSelf()) out.push_back(r);
  return out;
}
}  // namespace

void VerticalLayoutGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("padding", padding);
  v.Field("spacing", spacing);
  v.Field("childAlignment", childAlignment);
  v.Field("childControlWidth", childControlWidth);
}

float VerticalLayoutGroup::preferredHeight() const {
  std::vector<RectTransform*> children = LaidOutChildren(transform());
  float h = padding.top + padding.bottom;
  for (RectTransform* c : children) h += c->rect().height;
  if (children.size() > 1) h += spacing * static_cast<float>(children.size() - 1);
  return h;
}

void VerticalLayoutGroup::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  Rect r = self->rect();
  float innerWidth = r.width - padding.left - padding.right;
  int column = static_cast<int>(childAlignment) % 3;  // 0 left, 1 centre, 2 right
  float y = padding.top;
  for (RectTransform* c : LaidOutChildren(self)) {
    Rect cr = c->rect();
    float w = childControlWidth ? innerWidth : cr.width;
    float h = cr.height;
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta({w, h});
    float x = padding.left + (innerWidth - w) * 0.5f * static_cast<float>(column);
    Vector2 p = c->pivot();
    c->SetAnchoredPosition({x + p.x * w, -(y + (1.0f - p.y) * h)});
    y += h + spacing;
  }
}

}  // namespace engine
