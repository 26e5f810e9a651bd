/*
 * Builds the canvases and rectangles that the UI tests lay out, so a test states a placement
 * instead of calling the setters itself. Element turns a Placement into a live object,
 * OverlayCanvas uses it to make a parentless root, and the result of At is passed to Element for
 * fixed-size boxes.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

struct Placement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 anchoredPosition{};
  // With both anchors on one point, as by default, this is the size itself; with anchors apart it
  // is added to their span.
  engine::Vector2 sizeDelta{100.0f, 100.0f};
};

inline engine::RectTransform* Element(const std::string& name, engine::Transform* parent,
                                      const Placement& p = {}) {
  engine::GameObject* go =
      parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchors(p.anchorMin, p.anchorMax);
  rt->SetPivot(p.pivot);
  rt->SetSizeDelta(p.sizeDelta);
  rt->SetAnchoredPosition(p.anchoredPosition);
  return rt;
}

inline engine::Canvas* OverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  engine::RectTransform* rt = Element(name, nullptr);
  auto* c = rt->gameObject()->AddComponent<engine::Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

// A centred rectangle of the given size at a position inside its parent.
inline Placement At(float x, float y, float w, float h) {
  Placement p;
  p.anchoredPosition = {x, y};
  p.sizeDelta = {w, h};
  return p;
}

}  // namespace uitest
