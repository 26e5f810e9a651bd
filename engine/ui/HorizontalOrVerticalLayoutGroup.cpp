/*
 * Places child rectangles one after another along an axis fixed at construction, and measures the
 * length they need. Measuring and placing share one child filter, so both count the same children.
 * Placing overwrites the anchors, size and position of those children, while the group's own
 * rectangle is only read.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Calls f on each child rectangle the group places, in order.
template <class F>
void ForEachLaidOutChild(const Transform* t, F&& f) {
  // Tests the child's own flag, not the whole hierarchy, so a group under an inactive parent still
  // measures its children.
  for (Transform* c : t->children())
    if (auto* r = ComponentCast<RectTransform>(c); r && r->gameObject()->activeSelf()) f(r);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("padding", padding);
  v.Field("spacing", spacing);
  v.Field("childAlignment", childAlignment);
}

float HorizontalOrVerticalLayoutGroup::preferredSize() const {
  float s = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
  int count = 0;
  ForEachLaidOutChild(transform(), [&](RectTransform* c) {
    s += vertical_ ? c->rect().height : c->rect().width;
    ++count;
  });
  // Gaps lie only between children: three of length 20 with spacing 5 need 60 + 10 = 70, padding
  // aside.
  if (count > 1) s += spacing * static_cast<float>(count - 1);
  return s;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto* self = ComponentCast<RectTransform>(transform());
  if (!self) return;
  Rect r = self->rect();
  const float innerWidth = r.width - padding.left - padding.right;
  const float innerHeight = r.height - padding.top - padding.bottom;
  // Depends on the enumerators running row by row: value 5 gives column 2 and row 1, middle right.
  // Times 0.5, these become the share of free space put before the child.
  const float column = static_cast<float>(static_cast<int>(childAlignment) % 3);  // 0 left, 1 centre, 2 right
  const float row = static_cast<float>(static_cast<int>(childAlignment) / 3);  // 0 upper, 1 middle, 2 lower
  const bool stretch = controlsCrossSize();
  float along = vertical_ ? padding.top : padding.left;
  ForEachLaidOutChild(self, [&](RectTransform* c) {
    Rect cr = c->rect();
    float w = cr.width, h = cr.height;
    float x, y;  // of the child's top left, from the group's top left (y downwards)
    if (vertical_) {
      if (stretch) w = innerWidth;
      x = padding.left + (innerWidth - w) * 0.5f * column;
      y = along;
      along += h + spacing;
    } else {
      if (stretch) h = innerHeight;
      x = along;
      y = padding.top + (innerHeight - h) * 0.5f * row;
      along += w + spacing;
    }
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta({w, h});
    Vector2 p = c->pivot();
    // Measured to the pivot, with y negated because anchored positions grow upwards: a 40 by 20
    // child at x 10, y 5 with a centred pivot goes to (30, -15).
    c->SetAnchoredPosition({x + p.x * w, -(y + (1.0f - p.y) * h)});
  });
}

}  // namespace engine
