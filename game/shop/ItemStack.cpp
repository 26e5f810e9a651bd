/*
 * Keeps items in order of arrival and hands out slots in rotation through nextSlot. TryAddItem
 * starts no flight itself: it updates the list, then tells listeners through ItemPlaced where the
 * item belongs. Listeners may change the stack during that call, as the gift box does, so the list
 * has to be up to date before the event. PlaceInstantly skips that event and sets the pose
 * directly.
 */
#include "game/shop/ItemStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/framework/Sounds.h"
#include "game/framework/Vibration.h"
#include "game/monetization/AdManager.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/Money.h"

using Refactoring::feeling::Sounds;
using Refactoring::feeling::SoundType;
using Refactoring::feeling::Vibration;

ItemStack::ItemStack(const Points& slotPoints, int stackCapacity, bool feedback)
    : capacity(stackCapacity), points(slotPoints), playFeedback(feedback) {}

void ItemStack::PlayPickFeedback(bool money) {
  if (auto* sounds = Sounds::Instance.get())
    sounds->PlaySound(money ? SoundType::MoneyPick : SoundType::PickToy, true);
  if (auto* vibration = Vibration::Instance.get()) vibration->Vibrate();
}

engine::Transform* ItemStack::SlotAt(int index) const {
  if (points.empty()) return nullptr;
  // The index wraps, so a stack may hold more items than it has points: with 4 points, index 5
  // shares point 1.
  return points[static_cast<std::size_t>(index) % points.size()].get();
}

void ItemStack::StepSlot(int d) {
  nextSlot += d;
  const int n = static_cast<int>(points.size());
  // With 4 points, a step up from 3 leads to 0 and a step down from 0 leads to 3; without points
  // the index stays 0.
  if (nextSlot >= n) nextSlot = 0;
  if (nextSlot < 0) nextSlot = n > 0 ? n - 1 : 0;
}

bool ItemStack::TryAddItem(Item* item) {
  if (!item || !item->IsAlive()) return false;
  if (isFull) {
    auto* bill = dynamic_cast<Money*>(item);
    if (!bill || items.empty()) return false;
    // A full money stack takes the bill's value into a bill it already holds, so the pile
    // stops growing but no money is lost.
    Item* chosen = items[static_cast<std::size_t>(engine::Random::Range(0, Count()))].get();
    auto* into = dynamic_cast<Money*>(chosen);
    if (!into) return false;
    // A bill of 5 taken into one of 10 leaves a bill of 15, with the count and the next slot
    // unchanged.
    into->SetValue(into->value() + bill->value());
    ItemPlaced.Invoke(bill, into->transform());
    bill->ReturnToPool();
    return true;
  }
  engine::Transform* slot = SlotAt(nextSlot);
  // Tested before anything changes, so a refused item leaves the stack as it was.
  if (!slot) return false;
  items.emplace_back(item);
  if (Count() >= capacity) {
    isFull = true;
    StackFilled.Invoke();
  }
  CountChanged.Invoke(Count());
  // A listener may remove or even release the item here, which is why it is checked for being
  // alive again before it is parented.
  ItemPlaced.Invoke(item, slot);
  // The flight brings it home from where it is now.
  if (item->IsAlive()) item->transform()->SetParent(slot, true);
  StepSlot(+1);
  return true;
}

Item* ItemStack::TakeOfType(PortableType type, bool) {
  Item* taken = nullptr;
  // Searches from the newest item down and skips references whose item is gone.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Item* candidate = it->get();
    if (candidate && (type == PortableType::Any || candidate->portableType() == type)) {
      taken = candidate;
      break;
    }
  }
  const bool money = dynamic_cast<Money*>(taken) != nullptr;
  if (taken) RemoveFromStack(taken);
  // Raised even when nothing matched and the count is the same.
  CountChanged.Invoke(Count());
  if (taken) {
    if (!money && playFeedback) PlayPickFeedback(false);
    ItemTaken.Invoke(taken);
  }
  // Only a take that removes the last item, and only if that item is a bill, can lead to the ad.
  if (taken && money && items.empty() && IBoostersState::AllBoostersActive()) {
    if (auto* ads = Refactoring::ads::AdManager::Instance.get())
      ads->ShowInterstitial(-1, "Cash Machine Get Money");
  }
  return taken;
}

bool ItemStack::PlaceInstantly(Item* item) {
  if (!item || !item->IsAlive() || isFull) return false;
  engine::Transform* slot = SlotAt(nextSlot);
  if (!slot) return false;
  items.emplace_back(item);
  if (Count() == capacity) {
    isFull = true;
    StackFilled.Invoke();
  }
  CountChanged.Invoke(Count());
  engine::Transform* t = item->transform();
  // Pose and scale are set before parenting, because SetParent is told to keep the world pose.
  t->SetPositionAndRotation(slot->position(), slot->rotation());
  if (!dynamic_cast<Money*>(item)) t->SetLocalScale({0.7f, 0.7f, 0.7f});
  t->SetParent(slot, true);
  StepSlot(+1);
  return true;
}

void ItemStack::RemoveFromStack(Item* item) {
  auto it = std::find_if(items.begin(), items.end(),
                         [item](const engine::Ref<Item>& r) { return r.get() == item; });
  if (it == items.end()) return;
  items.erase(it);
  StepSlot(-1);
  if (Count() < capacity) isFull = false;
  // Bills do not close the gap; the others stay where they lie.
  if (dynamic_cast<Money*>(item)) return;
  // The toys above the gap come down one slot each.
  for (int i = 0; i < Count(); ++i) {
    // When B leaves A, B, C, then C is announced for slot 1, and A is announced again for slot 0,
    // which it already had.
    Item* held = items[static_cast<std::size_t>(i)].get();
    engine::Transform* slot = SlotAt(i);
    if (!held || !slot) continue;
    ItemPlaced.Invoke(held, slot);
    if (held->IsAlive()) held->transform()->SetParent(slot, true);
  }
}

void ItemStack::ClearStack() {
  // The list is moved out first, so a Release that reaches back into this stack finds it empty and
  // cannot disturb the loop.
  auto held = std::move(items);
  items.clear();
  nextSlot = 0;
  for (auto& ref : held)
    if (Item* item = ref.get()) item->Release();
}

void ItemStack::SetStackLimit(int n) {
  capacity = n;
  // A lower limit drops nothing: with 5 items and a limit of 3, the stack keeps all 5 and stays
  // full until removals bring it down to 2.
  isFull = Count() >= n;
}
