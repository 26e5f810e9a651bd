#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shop/GiftBoxWithToys.h"
#include "game/shop/ICustomerPoint.h"
#include "game/shop/IStaffPlace.h"
#include "game/shop/StorageZone.h"

// The gift packing table: while it is staffed, a customer who asks for a gift box has its toys
// packed one by one into a new box worth 1.2 times the toys, which the customer then takes. A
// finished box is handed only to the customer whose toys are inside it.
class GiftsZone : public StorageZone, public IStaffPlace, public ICustomerPoint {
 public:
  static constexpr float kValueFactor = 1.2f;
  static constexpr float kStepSeconds = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  bool IsAttended() override { return attended || IsPlayerInside(); }
  void SetAttended() override { attended = true; }
  engine::Transform* GetStaffPoint() override { return _standPoint.get(); }
  engine::Transform* GetCustomerPoint() override { return _pickUpPoint.get(); }

  // Whether the toys of this customer's stack are being packed now.
  bool IsPackingFor(const ItemStack* taker) const { return packingContainer == taker && taker; }
  bool IsPacking() const { return packingContainer != nullptr; }

  engine::Ref<engine::Transform> _standPoint;
  engine::Ref<engine::Transform> _pickUpPoint;
  engine::Ref<engine::Transform> _giftBoxPoint;
  engine::Ref<GiftBoxWithToys> _giftBoxPref;
  engine::Ref<engine::ParticleSystem> _confettiParticle;

 protected:
  void BeforeGive(ItemStack* taker) override;
  bool MayGive(ItemStack* taker) override;

 private:
  engine::Routine PackGift();
  engine::Routine MoveToysIntoBox(GiftBoxWithToys* box);

  bool attended = false;
  ItemStack* packingContainer = nullptr;
  // Finished boxes with the stack whose toys went into each.
  struct Packed {
    engine::Ref<Item> box;
    const ItemStack* owner;
  };
  std::vector<Packed> packed;
};
