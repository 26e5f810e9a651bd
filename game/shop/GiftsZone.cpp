/*
 * Packs one customer's toys at a time and remembers whose box is whose. BeforeGive picks the
 * customer and starts PackGift, which waits for MoveToysIntoBox and then puts the closed box on
 * the table. packingContainer is the lock for the whole run, so each way out of PackGift clears
 * it. The packed list links a box to the stack its toys came from, and MayGive reads it.
 */
#include "game/shop/GiftsZone.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"

ENGINE_REGISTER_COMPONENT(GiftsZone);

void GiftsZone::Fields(engine::FieldVisitor& v) {
  StorageZone::Fields(v);
  v.Field("_standPoint", _standPoint);
  v.Field("_pickUpPoint", _pickUpPoint);
  v.Field("_giftBoxPoint", _giftBoxPoint);
  v.Field("_giftBoxPref", _giftBoxPref);
  v.Field("_confettiParticle", _confettiParticle);
}

void GiftsZone::BeforeGive(ItemStack* taker) {
  // Boxes that have left the table are nobody's business here any more.
  std::erase_if(packed, [this](const Packed& p) {
    const auto& held = container->Items();
    return !p.box || std::find(held.begin(), held.end(), p.box) == held.end();
  });
  if (packingContainer || !IsAttended() || !taker) return;
  // A customer whose box is already waiting, or who has nothing to wrap, starts nothing.
  if (taker->Count() == 0) return;
  for (const auto& p : packed)
    if (p.owner == taker && p.box) return;
  // Set before the coroutine starts, because PackGift reads its source from here.
  packingContainer = taker;
  StartCoroutine(PackGift());
}

bool GiftsZone::MayGive(ItemStack* taker) {
  // The box a take would hand out is the newest on the table; only its owner may have it.
  const auto& held = container->Items();
  if (held.empty()) return true;
  // With box A under a newer box B, B is the top one, so A's owner is refused until B is gone.
  const Item* top = nullptr;
  for (auto it = held.rbegin(); it != held.rend() && !top; ++it)
    if (*it && (*it)->portableType() == PortableType) top = it->get();
  return !top || std::any_of(packed.begin(), packed.end(),
                             [&](const Packed& p) { return p.owner == taker && p.box.get() == top; });
}

engine::Routine GiftsZone::PackGift() {
  ItemStack* source = packingContainer;
  // The values are summed first, since packing empties the stack.
  float sum = 0.0f;
  for (const auto& ref : source->Items())
    if (auto* valued = dynamic_cast<IValued*>(ref.get())) sum += static_cast<float>(valued->Value());
  GiftBoxWithToys* box = nullptr;
  if (GiftBoxWithToys* original = _giftBoxPref.get())
    box = engine::Instantiate(original, _giftBoxPoint.get());
  if (!box) {
    packingContainer = nullptr;
    co_return;
  }
  engine::Ref<GiftBoxWithToys> boxRef(box);
  box->InitGiftBox();
  // The cast drops the fraction: toys worth 7 give 8.4, so the box is worth 8.
  box->SetPackedValue(static_cast<int>(sum * kValueFactor));
  if (GiftBoxVisual* look = box->BoxVisual.get()) look->ShowGiftBox();
  co_await MoveToysIntoBox(box);
  // The box may have been destroyed during the wait, so it is checked before the pointer is used
  // again.
  if (!boxRef) {
    packingContainer = nullptr;
    co_return;
  }
  if (GiftBoxVisual* look = box->BoxVisual.get()) look->CloseGiftBox();
  co_await engine::WaitForSecondsRealtime{kStepSeconds};
  if (engine::ParticleSystem* confetti = _confettiParticle.get()) confetti->Play();
  if (boxRef) {
    // The owner is on record before the box reaches the table; if Put refuses the box, the entry
    // is dropped again.
    packed.push_back({engine::Ref<Item>(box), source});
    if (!Put(box, false)) packed.pop_back();
  }
  co_await engine::WaitForSecondsRealtime{kStepSeconds};
  packingContainer = nullptr;
}

engine::Routine GiftsZone::MoveToysIntoBox(GiftBoxWithToys* box) {
  engine::Ref<GiftBoxWithToys> boxRef(box);
  co_await engine::WaitForSecondsRealtime{kStepSeconds};
  while (packingContainer && packingContainer->Count() > 0 && boxRef) {
    if (Item* toy = packingContainer->TakeOfType(PortableType::Any, false)) box->AddToy(toy);
    // This wait also follows the last toy and gives it time to land before the lid closes: three
    // toys take 0.5 + 3 * 0.5 = 2 s.
    co_await engine::WaitForSecondsRealtime{kStepSeconds};
  }
  co_await engine::NextFrame{};
}
