/*
 * Keeps the chooser's picture in step with the catalogue's chosen toy. Start subscribes to later
 * choices and then draws the current one, and OnDestroy ends the subscription.
 */
#include "game/ui/ToyPreview.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"
#include "game/framework/EnumText.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ToyREF.h"

ENGINE_REGISTER_COMPONENT(ToyPreview);

void ToyPreview::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_image", _image);
}

void ToyPreview::Start() {
  ChoosedToy* catalogue = ChoosedToy::Instance.get();
  if (!catalogue) return;
  catalogue->AddToyChosenListener(engine::Event<ToyREF*>::Handler(this, &ToyPreview::ShowToy));
  listening_ = true;
  // A choice made before the subscription would otherwise stay undrawn until the next one.
  ShowToy(catalogue->chosenToy());
}

void ToyPreview::OnDestroy() {
  // Removal uses a handler built from the same object and method as in Start, and the catalogue
  // may already be gone by now.
  if (listening_ && ChoosedToy::Instance)
    ChoosedToy::Instance->RemoveToyChosenListener(
        engine::Event<ToyREF*>::Handler(this, &ToyPreview::ShowToy));
}

void ToyPreview::ShowToy(ToyREF* toy) {
  if (!_image) return;
  engine::Sprite* sprite =
      toy ? engine::Resources::Load<engine::Sprite>("sprites/toys/" + std::string(EnumText(toy->toyName())))
          : nullptr;
  // A null sprite is assigned too, so the previous toy's picture does not linger.
  _image->SetSprite(sprite);
  // No picture (no toy, or a toy drawn before the pictures were made) shows nothing rather than
  // a white square.
  _image->SetColor(sprite ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
}
