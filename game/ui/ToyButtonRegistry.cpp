/*
 * Binds the toy buttons to the saved list of owned toys and keeps their highlights in step with
 * the player's money. Construction subscribes to each button, restores the owned ones and then
 * publishes Instance. From then on a selection or a purchase comes in through a button event,
 * refreshes the colours and, for an owned toy, adds its index to the save. A toy is identified by
 * its position in the list, so reordering the buttons would make an existing save point at other
 * toys.
 */
#include "game/ui/ToyButtonRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/ui/ToyButton.h"

ToyButtonRegistry* ToyButtonRegistry::Instance = nullptr;
static engine::StaticReset reset([] { ToyButtonRegistry::Instance = nullptr; });

ToyButtonRegistry::ToyButtonRegistry(std::vector<engine::Ref<ToyButton>> list) : buttons(std::move(list)) {
  for (auto& button : buttons) {
    // An empty entry is skipped but keeps its place, so the indexes after it do not shift.
    if (!button) continue;
    connections_.emplace_back(button->Selected.Add(this, &ToyButtonRegistry::SelectButton));
    connections_.emplace_back(button->Bought.Add(this, &ToyButtonRegistry::OnBought));
  }
  for (int index : SaveLoader::GetBoughtToys()) {
    // A saved index that no button has (a shorter list than the save was made with) is
    // dropped rather than read as some other toy.
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)]) {
      engine::Log::Warning("ToyButtonRegistry: saved toy index " + std::to_string(index) +
                           " has no button; skipped");
      continue;
    }
    // A repeated index counts once: a saved 2, 0, 2 is kept as 2, 0.
    if (std::find(boughtIndexes.begin(), boughtIndexes.end(), index) != boughtIndexes.end()) continue;
    boughtIndexes.push_back(index);
    buttons[static_cast<std::size_t>(index)]->MarkBought();
  }
  Instance = this;
}

ToyButtonRegistry::~ToyButtonRegistry() {
  // Cleared only while it still points here, so a registry built before this one is destroyed
  // stays published.
  if (Instance == this) Instance = nullptr;
}

void ToyButtonRegistry::OnBought(ToyButton* button) {
  RefreshAffordability();
  RememberToyButton(button);
}

void ToyButtonRegistry::SelectButton(ToyButton* button) {
  // Outlines go off first and the chosen one comes on after, so a single selection remains; the
  // refresh then recolours the toys not yet owned.
  for (auto& b : buttons)
    if (b) b->SetOutline(false);
  if (button) button->SetOutline(true);
  RefreshAffordability();
  RememberToyButton(button);
  selection_.Invoke(button);
}

// "First" means first in list order, not cheapest. With 60 money, the offer on and unowned toys at
// 50, 80 and 120, the 50 is affordable, the 80 offers the ad and the 120 is plain. A cost equal to
// the balance is affordable, and hidden or owned buttons do not use up the offer.
void ToyButtonRegistry::RefreshAffordability() {
  Player* player = Player::Instance.get();
  const int balance = player ? player->GetMoney() : 0;
  bool firstOutOfReach = true;
  for (auto& b : buttons) {
    if (!b || !b->gameObject()->activeSelf() || b->IsBought()) continue;
    if (balance < b->ToyCost()) {
      if (firstOutOfReach) {
        b->SetAdOffer(offerAdForFirstLocked);
        firstOutOfReach = false;
      } else {
        b->SetAdOffer(false);
        b->SetAffordable(false);
      }
    } else {
      b->SetAdOffer(false);
      b->SetAffordable(true);
    }
  }
}

void ToyButtonRegistry::RememberToyButton(ToyButton* button) {
  // Only a toy the player owns is remembered: remembered toys come back as bought.
  if (!button || !button->IsBought()) return;
  auto it = std::find_if(buttons.begin(), buttons.end(),
                         [button](const engine::Ref<ToyButton>& b) { return b.get() == button; });
  if (it == buttons.end()) return;
  const int index = static_cast<int>(it - buttons.begin());
  if (std::find(boughtIndexes.begin(), boughtIndexes.end(), index) != boughtIndexes.end()) return;
  boughtIndexes.push_back(index);
  SaveWriter::SetBoughtToys(std::vector<std::int32_t>(boughtIndexes.begin(), boughtIndexes.end()));
}
