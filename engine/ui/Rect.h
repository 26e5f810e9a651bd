#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its corner with the smallest coordinates and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static constexpr Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so a tap on the border of a button still lands on it.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
