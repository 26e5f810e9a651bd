#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/ItemStack.h"
#include "game/shop/PortableType.h"

// The sign above a customer's head: the toy it wants next with how many it carries of those it
// wants, then the gift or the cash icon; it goes when the customer leaves, with an unhappy
// face if it gave up.
class CustomerIndicators : public engine::Behaviour {
 public:
  // Where the sign's icons are: one sprite per portable type, named after it.
  static constexpr const char* kSpriteFolder = "sprites/indicators/";

  void Fields(engine::FieldVisitor& v) override;

  void ShowShoppingList(const ItemStack& stack, const std::vector<PortableType>& list,
                        const std::vector<PortableType>& fullList);
  void ShowGift();
  void ShowCash();
  void Hide(bool happy);

  engine::Ref<engine::Image> _indicatorsHolder;
  engine::Ref<engine::Image> _currentItemInShopList;
  engine::Ref<engine::Image> _cashOut;
  engine::Ref<engine::Image> _giftZone;
  engine::Ref<engine::Text> _currentItemsText;
  std::vector<engine::Ref<engine::ParticleSystem>> _emoji;
};
