#pragma once

namespace engine {

// A component that sizes or places rectangles when the canvases are laid out. Deeper objects
// are laid out before their parents, so a parent sees the sizes its children settled on; on
// one object, lower priorities run first.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout() = 0;
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
