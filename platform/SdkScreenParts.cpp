/*
 * Makes the UI objects that the service screens are put together from. Element creates an object
 * and places it by its anchors; Centred and Stretched are Element with fixed anchors, and Fill and
 * Label add an image or a text to the result.
 */
#include "platform/SdkScreenParts.h"

#include "engine/core/GameObject.h"

namespace platform {

engine::RectTransform* SdkScreenParts::Element(const std::string& name, engine::Transform* parent,
                                               engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                               engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  // The size is relative to the anchors: with both anchors at one point it is the full size, with
  // anchors apart it is added to the span between them.
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

engine::RectTransform* SdkScreenParts::Centred(const std::string& name, engine::Transform* parent,
                                               engine::Vector2 position, engine::Vector2 size) {
  return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::RectTransform* SdkScreenParts::Stretched(const std::string& name, engine::Transform* parent) {
  // Anchors on the parent's corners with a zero size delta make the element follow the parent's
  // size.
  return Element(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
}

engine::Image* SdkScreenParts::Fill(engine::RectTransform* rt, engine::Color color) {
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Text* SdkScreenParts::Label(engine::RectTransform* rt, const std::string& text, int size,
                                    engine::Color color, engine::TextAnchor alignment) {
  auto* label = rt->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // A label lies over its button's image, so it must let taps through to it.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace platform
