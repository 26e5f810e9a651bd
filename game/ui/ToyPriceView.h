#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

class ToyREF;

// The price label of the toy chooser. Each newly chosen toy shows its cost, and the step from
// the price shown before flies off the label as "+n" or "-n".
class ToyPriceView : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Follows the toy catalogue's choices; the chooser calls it once as it initialises.
  void Init();
  void OnToyChosen(ToyREF* toy);
  void ShowToyPrice(int price);
  int shownPrice() const { return shownPrice_; }

  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Text> _priceDifferenceTemplate;
  engine::Color _positiveDiff{0.2f, 0.8f, 0.2f, 1.0f};
  engine::Color _negativeDiff{0.9f, 0.2f, 0.2f, 1.0f};
  engine::Ref<engine::TweenAnimation> _costHolderAnim;

 private:
  int shownPrice_ = 0;
};
