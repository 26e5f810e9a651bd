/*
 * Passes each toy through a one-slot stack that serves to announce where the toy should land. The
 * ItemPlaced handler frees the slot and starts the flight, and the landing releases the toy and
 * pulses the box.
 */
#include "game/shop/GiftBoxWithToys.h"

#include "engine/core/TypeRegistry.h"
#include "game/shop/MovingItems.h"

ENGINE_REGISTER_COMPONENT(GiftBoxWithToys);

void GiftBoxWithToys::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("BoxVisual", BoxVisual);
  v.Field("_place", _place);
}

void GiftBoxWithToys::InitGiftBox() {
  holder_ = std::make_unique<ItemStack>(ItemStack::Points{_place}, 1, false);
  holder_->ItemPlaced.Add(this, &GiftBoxWithToys::OnToyArrived);
}

void GiftBoxWithToys::AddToy(Item* toy) {
  if (!holder_) InitGiftBox();
  holder_->TryAddItem(toy);
}

void GiftBoxWithToys::OnToyArrived(Item* toy, engine::Transform* target) {
  // Out of the one slot at once, so the next toy can follow while this one is still falling.
  holder_->RemoveFromStack(toy);
  // This runs inside the stack's TryAddItem, which had just marked its single slot as taken.
  holder_->SetFull(false);
  engine::Ref<Item> falling(toy);
  engine::Ref<GiftBoxWithToys> box(this);
  // Toy and box are held as references and looked up again on landing, since either may be gone by
  // then.
  auto arrived = [falling, box] {
    if (Item* t = falling.get()) t->Release();
    if (GiftBoxWithToys* b = box.get())
      if (GiftBoxVisual* visual = b->BoxVisual.get()) visual->PulseGiftBox();
  };
  if (MovingItems* flights = MovingItems::Instance.get()) {
    flights->MoveItem(toy, target, toy->moveDuration(), arrived, MotionType::QuadLerp);
  } else {
    arrived();
  }
}
