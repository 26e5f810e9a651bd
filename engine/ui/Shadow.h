#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// A copy of the graphic on the same object drawn behind it, offset by `effectDistance`
// canvas units and coloured `effectColor` (times the graphic's alpha when
// `useGraphicAlpha`). The renderer reads the enabled effects of each graphic.
class Shadow : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color c) { effectColor_ = c; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }
  // Whether the renderer draws the copy once (a shadow) or at the four diagonal offsets (an
  // outline).
  virtual bool isOutline() const { return false; }

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
