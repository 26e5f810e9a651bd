#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/GiftBoxVisual.h"
#include "game/shop/IValued.h"
#include "game/shop/Item.h"
#include "game/shop/ItemStack.h"

// A gift box: toys drop into it one by one and vanish with a pulse; then the closed box is an
// item itself, worth what the packing zone set.
class GiftBoxWithToys : public Item, public IValued {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // A one-slot stack on the drop point, no pick-up feedback.
  void InitGiftBox();
  void AddToy(Item* toy);
  void SetPackedValue(int value) { packedValue = value; }
  int Value() const override { return packedValue; }
  ItemStack* holder() const { return holder_.get(); }

  engine::Ref<GiftBoxVisual> BoxVisual;
  engine::Ref<engine::Transform> _place;

 private:
  void OnToyArrived(Item* toy, engine::Transform* target);
  int packedValue = 0;
  std::unique_ptr<ItemStack> holder_;
};
