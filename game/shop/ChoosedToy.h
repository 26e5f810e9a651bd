#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shop/PortableType.h"
#include "game/shop/ToyName.h"
#include "game/shop/ToyREF.h"

// The toy catalogue behind the toy chooser: one model of every toy, the chosen one shown, and
// the toy a production line makes after a load.
//
// A model's position in `_toys` is its toy id, the index the toy buttons and the saved
// "BoughtToys" use. Ids come in blocks of four per colour (blue 0-3, red 4-7, green 8-11,
// yellow 12-15, purple 16-19), which is not the order of ToyName; the list also holds the
// TestToy model that stands for "nothing bought yet".
class ChoosedToy : public engine::Behaviour {
 public:
  static engine::Ref<ChoosedToy> Instance;

  engine::Event<ToyREF*> ToyChosen;
  std::vector<engine::Ref<ToyREF>> _toys;

  void Fields(engine::FieldVisitor& v) override;

  // Makes this the catalogue; the UI root calls it while composing.
  void InitInstance();

  void ShowToysOfColour(PortableType colour);
  void ShowChosenToy(ToyName name);
  // The bought toy of the colour with the highest id, or none; a copy made and assembled when
  // asked for.
  ToyREF* GetToyForColour(PortableType colour, bool makeCopy);
  ToyREF* chosenToy() const { return chosenToy_.get(); }
  // -1 when the model is not in the catalogue.
  int IndexOf(const ToyREF* toy) const;
  // The first id of a colour's block.
  static int BlockStart(PortableType colour);

  void AddToyChosenListener(const engine::Event<ToyREF*>::Handler& h) { ToyChosen.Add(h); }
  void RemoveToyChosenListener(const engine::Event<ToyREF*>::Handler& h) { ToyChosen.Remove(h); }

 private:
  ToyREF* FirstNamed(ToyName name) const;
  void HideAll();

  engine::Ref<ToyREF> chosenToy_;
};
