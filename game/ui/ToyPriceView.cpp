/*
 * Shows the chosen toy's price and animates the change from the last one. Init subscribes to the
 * catalogue, whose choices reach ShowToyPrice through OnToyChosen; shownPrice_ is the remembered
 * value that the difference is measured from.
 */
#include "game/ui/ToyPriceView.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ToyREF.h"

ENGINE_REGISTER_COMPONENT(ToyPriceView);

namespace {
const engine::Vector3 kFlyOff{-40.0f, -85.0f, 0.0f};
constexpr float kFlyOffTime = 0.8f;
}  // namespace

void ToyPriceView::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_priceText", _priceText);
  v.Field("_priceDifferenceTemplate", _priceDifferenceTemplate);
  v.Field("_positiveDiff", _positiveDiff);
  v.Field("_negativeDiff", _negativeDiff);
  v.Field("_costHolderAnim", _costHolderAnim);
}

void ToyPriceView::Init() {
  if (ChoosedToy* catalogue = ChoosedToy::Instance.get())
    catalogue->ToyChosen.Add(this, &ToyPriceView::OnToyChosen);
}

void ToyPriceView::OnToyChosen(ToyREF* toy) {
  // With no toy chosen, the last price stays on the label.
  if (toy) ShowToyPrice(toy->cost());
}

void ToyPriceView::ShowToyPrice(int price) {
  // Two toys of the same cost in a row cause no difference label and no bounce.
  if (price == shownPrice_) return;
  if (_priceText) {
    _priceText->SetText(std::to_string(price));
    if (_priceDifferenceTemplate) {
      engine::Text* diff = engine::Instantiate(_priceDifferenceTemplate.get(), _priceText->transform());
      // The template may wait switched off in the scene; its copies are meant to be seen.
      diff->gameObject()->SetActive(true);
      // Going from 30 to 50 gives "+20" in the positive colour; from 50 to 20 gives "-30" in the
      // negative one. The sign is written by hand, so the subtraction is turned round to stay
      // positive.
      if (price > shownPrice_) {
        diff->SetText("+" + std::to_string(price - shownPrice_));
        diff->SetColor(_positiveDiff);
      } else {
        diff->SetText("-" + std::to_string(shownPrice_ - price));
        diff->SetColor(_negativeDiff);
      }
      engine::Transform* t = diff->transform();
      // The label may be destroyed before the flight ends, so the callback keeps a Ref and tests
      // it before destroying the copy.
      engine::Ref<engine::GameObject> copy(diff->gameObject());
      engine::Tween::LocalMove(t, t->localPosition() + kFlyOff, kFlyOffTime).OnComplete([copy] {
        if (copy) engine::Object::Destroy(copy.get());
      });
    }
  }
  if (_costHolderAnim) {
    // Replayed from the start on every change, so each new price gets its own bounce.
    _costHolderAnim->Pause();
    _costHolderAnim->Restart();
  }
  // Updated last, since the difference above still needs the old price.
  shownPrice_ = price;
}
