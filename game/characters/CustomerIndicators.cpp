/*
 * Shows what a customer wants next as signs above its model: the wanted toy with a count, then the
 * gift or cash sign, and at the end nothing or an emoji. The customer calls these methods as its
 * plan advances, and they switch signs on and off without keeping any state of their own. Missing
 * references are skipped, so a model may lack some of the signs.
 */
#include "game/characters/CustomerIndicators.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"
#include "game/framework/EnumText.h"

ENGINE_REGISTER_COMPONENT(CustomerIndicators);

namespace {
// Switches the whole game object, not just the component, so its children go with it.
void SetShown(const engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void CustomerIndicators::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_indicatorsHolder", _indicatorsHolder);
  v.Field("_currentItemInShopList", _currentItemInShopList);
  v.Field("_cashOut", _cashOut);
  v.Field("_giftZone", _giftZone);
  v.Field("_currentItemsText", _currentItemsText);
  v.Field("_emoji", _emoji);
}

void CustomerIndicators::ShowShoppingList(const ItemStack& stack, const std::vector<PortableType>& list,
                                          const std::vector<PortableType>& fullList) {
  if (list.empty()) return;
  PortableType wanted = list.front();
  if (engine::Image* icon = _currentItemInShopList.get())
    icon->SetSprite(engine::Resources::Load<engine::Sprite>(std::string(kSpriteFolder) + EnumText(wanted)));
  if (engine::Text* text = _currentItemsText.get()) {
    const auto& items = stack.Items();
    auto carried = std::count_if(items.begin(), items.end(), [wanted](const engine::Ref<Item>& item) {
      return item && item->portableType() == wanted;
    });
    // Counted in the full list, because the current one shrinks with each toy taken. For a full
    // list of two bears and a car, a customer holding one bear and wanting the next sees "1/2".
    auto total = std::count(fullList.begin(), fullList.end(), wanted);
    text->SetText(std::to_string(carried) + "/" + std::to_string(total));
  }
}

void CustomerIndicators::ShowGift() {
  SetShown(_currentItemInShopList.get(), false);
  SetShown(_currentItemsText.get(), false);
  SetShown(_giftZone.get(), true);
}

void CustomerIndicators::ShowCash() {
  SetShown(_currentItemInShopList.get(), false);
  SetShown(_currentItemsText.get(), false);
  // The customer may come straight from the gift zone, whose sign would otherwise stay on beside
  // this one.
  SetShown(_giftZone.get(), false);
  SetShown(_cashOut.get(), true);
}

void CustomerIndicators::Hide(bool happy) {
  SetShown(_indicatorsHolder.get(), false);
  // A customer that gives up is hidden twice, first as unhappy and then as happy by LeaveShop;
  // returning here keeps the second call from adding another emoji.
  if (happy || _emoji.empty()) return;
  const auto& chosen =
      _emoji[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_emoji.size())))];
  if (!chosen) return;
  // The emoji is created under this component's transform, not under the holder just switched off,
  // and borrows the cash sign's position if there is one.
  engine::ParticleSystem* face = engine::Instantiate(chosen, transform());
  if (engine::Image* cash = _cashOut.get()) face->transform()->SetPosition(cash->transform()->position());
}
