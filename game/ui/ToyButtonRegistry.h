#pragma once

#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ToyButton;

// Keeps the toy chooser's buttons together: the selection outline, the colours of what the
// player can afford, the rewarded-ad offer on the first toy out of reach, and the saved
// "BoughtToys" list of button indexes.
class ToyButtonRegistry {
 public:
  static ToyButtonRegistry* Instance;

  explicit ToyButtonRegistry(std::vector<engine::Ref<ToyButton>> buttons);
  ~ToyButtonRegistry();
  ToyButtonRegistry(const ToyButtonRegistry&) = delete;
  ToyButtonRegistry& operator=(const ToyButtonRegistry&) = delete;

  void SelectButton(ToyButton* button);
  void RefreshAffordability();
  void RememberToyButton(ToyButton* button);
  void AddSelectionListener(const engine::Event<ToyButton*>::Handler& h) { selection_.Add(h); }

  // The remembered button indexes, in the order remembered: the content of "BoughtToys".
  std::vector<int> boughtIndexes;
  // Set when the tutorial finishes: the first locked toy out of reach offers a rewarded ad.
  bool offerAdForFirstLocked = false;
  std::vector<engine::Ref<ToyButton>> buttons;

 private:
  void OnBought(ToyButton* button);
  engine::Event<ToyButton*> selection_;
  // The buttons' events call into this plain object; these end that when it goes.
  std::vector<engine::ScopedConnection> connections_;
};
