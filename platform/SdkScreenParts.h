#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

// The building blocks of the stand-ins' own screens (ad panels, banners, store and social
// dialogs): plain UI objects made in code, since these screens belong to no scene file.
class SdkScreenParts {
 public:
  static engine::RectTransform* Element(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                        engine::Vector2 position, engine::Vector2 size);
  static engine::RectTransform* Centred(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 position, engine::Vector2 size);
  static engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
  static engine::Image* Fill(engine::RectTransform* rt, engine::Color color);
  static engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size,
                             engine::Color color,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};

}  // namespace platform
