#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shop/Item.h"
#include "game/shop/PortableType.h"

// The one container of carried and held items: the player, every bot, every holding zone and
// every gift box own one. It keeps items on slot positions, decides what it accepts and what
// it hands out, and parents items to their slots; it never moves an item itself: whoever owns
// it listens to ItemPlaced and starts the flight.
//
// There must be at least as many slot positions as the largest capacity the stack is ever
// given: items are laid out by their index in the stack.
class ItemStack {
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  ItemStack(const Points& points, int capacity, bool playFeedback);
  virtual ~ItemStack() = default;
  ItemStack(const ItemStack&) = delete;
  ItemStack& operator=(const ItemStack&) = delete;

  // Raised with the new item count.
  engine::Event<int> CountChanged;
  // An add made the stack full.
  engine::Event<> StackFilled;
  // The item now belongs to the stack and must be brought to the transform.
  engine::Event<Item*, engine::Transform*> ItemPlaced;
  engine::Event<Item*> ItemTaken;

  // Takes at most one item: the most recent one of the type (any item for Any).
  virtual Item* TakeOfType(PortableType type, bool vibrate);
  virtual bool TryAddItem(Item* item);
  // Adds without a flight: the restore and load paths.
  bool PlaceInstantly(Item* item);
  void RemoveFromStack(Item* item);
  // Releases every held item and empties the stack (a completed buy zone, before it goes).
  void ClearStack();
  void SetStackLimit(int n);
  int FreeSpace() const { return static_cast<int>(points.size()) - Count(); }
  void RaiseItemPlaced(Item* item, engine::Transform* target) { ItemPlaced.Invoke(item, target); }

  // Held items in order of arrival; the last is the top. A toy destroyed by something else
  // reads as null here.
  const std::vector<engine::Ref<Item>>& Items() const { return items; }
  int Count() const { return static_cast<int>(items.size()); }
  int Capacity() const { return capacity; }
  bool IsFull() const { return isFull; }
  // A buy zone marks its stack full once its price is covered, which stops further puts.
  void SetFull(bool full) { isFull = full; }
  int NextSlot() const { return nextSlot; }
  const Points& Slots() const { return points; }
  bool playsFeedback() const { return playFeedback; }

 protected:
  static void PlayPickFeedback(bool money);

 private:
  engine::Transform* SlotAt(int index) const;
  void StepSlot(int d);

  bool isFull = false;
  int capacity;
  Points points;
  std::vector<engine::Ref<Item>> items;
  int nextSlot = 0;
  bool playFeedback;
};
