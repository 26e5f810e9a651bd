/*
 * Keeps the toy models and decides which one is visible and chosen. ShowToysOfColour hands the
 * colour's models to the popup and passes its last bought toy on to ShowChosenToy, which shows
 * that model alone, sets the start button and raises ToyChosen. GetToyForColour works apart from
 * that choice: it looks up bought ids in ToyButtonRegistry and leaves chosenToy_ as it is.
 */
#include "game/shop/ChoosedToy.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButtonRegistry.h"

ENGINE_REGISTER_COMPONENT(ChoosedToy);

engine::Ref<ChoosedToy> ChoosedToy::Instance;
static engine::StaticReset reset([] { ChoosedToy::Instance.Reset(); });

void ChoosedToy::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_toys", _toys);
}

void ChoosedToy::InitInstance() {
  Instance.Reset(this);
}

int ChoosedToy::BlockStart(PortableType colour) {
  switch (colour) {
    case PortableType::YellowToy:
      return 12;
    case PortableType::RedToy:
      return 4;
    case PortableType::BlueToy:
      return 0;
    case PortableType::GreenToy:
      return 8;
    case PortableType::PurpleToy:
      return 16;
    default:
      return 0;
  }
}

void ChoosedToy::HideAll() {
  for (auto& toy : _toys)
    if (toy) toy->gameObject()->SetActive(false);
}

ToyREF* ChoosedToy::FirstNamed(ToyName name) const {
  for (const auto& toy : _toys)
    if (toy && toy->toyName() == name) return toy.get();
  return nullptr;
}

int ChoosedToy::IndexOf(const ToyREF* toy) const {
  // A null toy gives -1 instead of matching an empty slot.
  for (std::size_t i = 0; i < _toys.size(); ++i)
    if (toy && _toys[i].get() == toy) return static_cast<int>(i);
  return -1;
}

void ChoosedToy::ShowToysOfColour(PortableType colour) {
  HideAll();
  std::vector<ToyREF*> ofColour;
  for (const auto& toy : _toys)
    if (toy && toy->portableType() == colour) ofColour.push_back(toy.get());
  ConstructorPopup* popup = ConstructorPopup::Instance.get();
  // Without a popup the choice falls back to TestToy.
  ToyName last = ToyName::TestToy;
  if (popup) {
    popup->ShowToysFor(ofColour);
    last = popup->LastBoughtToyName();
  }
  chosenToy_.Reset(FirstNamed(last));
  ShowChosenToy(last);
}

void ChoosedToy::ShowChosenToy(ToyName name) {
  HideAll();
  // A name with no model leaves nothing chosen, and ToyChosen then passes null, so listeners must
  // accept it.
  chosenToy_.Reset(FirstNamed(name));
  if (chosenToy_) chosenToy_->gameObject()->SetActive(true);
  if (ConstructorPopup* popup = ConstructorPopup::Instance.get())
    // Production only starts with a toy the player owns; a locked toy is only previewed.
    popup->SetStartEnabled(name != ToyName::TestToy && popup->IsShownToyBought(name));
  ToyChosen.Invoke(chosenToy_.get());
}

ToyREF* ChoosedToy::GetToyForColour(PortableType colour, bool makeCopy) {
  ToyButtonRegistry* registry = ToyButtonRegistry::Instance;
  if (!registry) return nullptr;
  const int start = BlockStart(colour);
  const std::vector<int>& bought = registry->boughtIndexes;
  // Walks the block of four downwards so the highest bought id wins: yellow starts at 12, so with
  // 12 and 14 bought it tries 15, then 14, and returns that model. A bought id past the end of
  // _toys or on an empty slot is skipped.
  for (int id = start + 3; id >= start; --id) {
    if (std::find(bought.begin(), bought.end(), id) == bought.end()) continue;
    if (id >= static_cast<int>(_toys.size()) || !_toys[static_cast<std::size_t>(id)]) continue;
    ToyREF* model = _toys[static_cast<std::size_t>(id)].get();
    // Without a copy the caller gets the catalogue's own model, which HideAll may deactivate.
    if (!makeCopy) return model;
    ToyREF* copy = engine::Instantiate(model);
    copy->gameObject()->SetActive(true);
    copy->Assemble(0.0f);
    return copy;
  }
  return nullptr;
}
