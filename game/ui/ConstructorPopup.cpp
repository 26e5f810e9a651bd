/*
 * Runs the toy window: which toy buttons are shown, which one is highlighted, and what the start
 * button does. InitPopup must come first, as it wires the buttons and builds the selection
 * registry. ShowToysFor then fills shownButtons_, which the bought-toy queries, ChooseToy and the
 * start click read. Selecting a button makes the start button pulse until the window hides. By
 * default the start button just closes the window; SetStartAction replaces that with a click
 * handler that also runs the given action.
 */
#include "game/ui/ConstructorPopup.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EnumText.h"
#include "game/framework/Sounds.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ToyREF.h"
#include "platform/Haptics.h"

ENGINE_REGISTER_COMPONENT(ConstructorPopup);

engine::Ref<ConstructorPopup> ConstructorPopup::Instance;
static engine::StaticReset reset([] { ConstructorPopup::Instance.Reset(); });

namespace {
using Refactoring::feeling::Sounds;
using Refactoring::feeling::SoundType;

// Silent when there is no Sounds instance.
void Play(SoundType cue) {
  if (Sounds* sounds = Sounds::Instance.get()) sounds->PlaySound(cue, false);
}
}  // namespace

void ConstructorPopup::Fields(engine::FieldVisitor& v) {
  BasePopup::Fields(v);
  v.Field("_toyPriceView", _toyPriceView);
  v.Field("_startProductionButton", _startProductionButton);
  v.Field("_exitButton", _exitButton);
  v.Field("_whiteBG", _whiteBG);
  v.Field("_unavailibleSprite", _unavailibleSprite);
  v.Field("_availibleSprite", _availibleSprite);
  v.Field("_toyButtons", _toyButtons);
}

void ConstructorPopup::InitPopup() {
  BasePopup::InitPopup();
  Instance.Reset(this);
  if (_startProductionButton) {
    // Kept in a member because SetStartAction needs this same handler again to remove it.
    ownStartListener_ = engine::Event<>::Handler(static_cast<BasePopup*>(this), &BasePopup::ClosePopup);
    _startProductionButton->onClick.Add(ownStartListener_);
  }
  if (_exitButton) _exitButton->onClick.Add(static_cast<BasePopup*>(this), &BasePopup::ClosePopup);
  for (auto& button : _toyButtons) {
    if (!button) continue;
    button->InitToyButton();
    button->AddBoughtListener(engine::Event<ToyButton*>::Handler(this, &ConstructorPopup::OnToyBought));
  }
  toyButtonRegistry_ = std::make_unique<ToyButtonRegistry>(_toyButtons);
  toyButtonRegistry_->AddSelectionListener(
      engine::Event<ToyButton*>::Handler(this, &ConstructorPopup::SelectToyButton));
  if (_toyPriceView) _toyPriceView->Init();
}

void ConstructorPopup::Show() {
  BasePopup::Show();
  Play(SoundType::OpenConstructor);
}

// Forgetting the highlighted button lets the same toy start the pulse again at the next opening,
// since SelectToyButton ignores a button that is still highlighted.
void ConstructorPopup::Hide() {
  BasePopup::Hide();
  highlightedButton_.Reset();
  if (_whiteBG) _whiteBG->gameObject()->SetActive(false);
  StopStartPulse();
}

// Hides every button, then shows those whose toy name is in the list. An empty list leaves them
// all hidden.
void ConstructorPopup::ShowToysFor(const std::vector<ToyREF*>& toys) {
  for (auto& button : _toyButtons)
    if (button) button->gameObject()->SetActive(false);
  shownButtons_.clear();
  // The outer loop runs over the buttons, so shownButtons_ follows the order of _toyButtons and
  // not that of the toys passed in. LastBoughtToyName relies on this order.
  for (auto& button : _toyButtons) {
    if (!button) continue;
    for (ToyREF* toy : toys) {
      if (toy && toy->toyName() == button->_toyName) {
        shownButtons_.push_back(button);
        // Stops at the first match, so a toy listed twice does not add its button twice.
        break;
      }
    }
  }
  for (auto& button : shownButtons_) button->gameObject()->SetActive(true);
  if (toyButtonRegistry_) toyButtonRegistry_->RefreshAffordability();
}

// Searches from the end: with shown buttons A bought, B bought and C not bought, the result is B.
// When none is bought it falls back to TestToy.
ToyName ConstructorPopup::LastBoughtToyName() const {
  for (auto it = shownButtons_.rbegin(); it != shownButtons_.rend(); ++it)
    if (*it && (*it)->IsBought()) return (*it)->_toyName;
  return ToyName::TestToy;
}

bool ConstructorPopup::IsShownToyBought(ToyName name) const {
  for (const auto& button : shownButtons_)
    if (button && button->_toyName == name) return button->IsBought();
  // A toy that is not shown counts as not bought, whatever its button's state.
  return false;
}

void ConstructorPopup::SetStartEnabled(bool enabled) {
  if (!_startProductionButton) return;
  _startProductionButton->SetInteractable(enabled);
  if (auto* image = _startProductionButton->GetComponent<engine::Image>())
    image->SetSprite(enabled ? _availibleSprite.get() : _unavailibleSprite.get());
}

void ConstructorPopup::SetStartAction(std::function<void()> action) {
  // Stored even without a start button.
  startAction_ = std::move(action);
  if (!_startProductionButton) return;
  // The old handler goes first: left in place, the default one would close the window a second
  // time on each click. Calling this again swaps the handler in the same way.
  _startProductionButton->onClick.Remove(ownStartListener_);
  ownStartListener_ = engine::Event<>::Handler(this, &ConstructorPopup::OnStartClicked);
  _startProductionButton->onClick.Add(ownStartListener_);
}

void ConstructorPopup::OnStartClicked() {
  // Closing comes before the action, so Closed listeners have been invoked and the highlight is
  // cleared when the action starts. shownButtons_ is left alone by closing and can still be read
  // below.
  ClosePopup();
  if (startAction_) startAction_();
  platform::Haptics::Medium();
  Play(SoundType::StartProduction);
  if (toyButtonRegistry_ && !shownButtons_.empty() && shownButtons_.front())
    toyButtonRegistry_->RememberToyButton(shownButtons_.front().get());
}

// The toy must be among those last passed to ShowToysFor, or this throws. The catalogue has
// already been told to show the toy by then.
void ConstructorPopup::ChooseToy(ToyName name) {
  if (ChoosedToy* catalogue = ChoosedToy::Instance.get()) catalogue->ShowChosenToy(name);
  for (auto& button : shownButtons_) {
    if (button && button->_toyName == name) {
      button->SetOutline(true);
      return;
    }
  }
  throw std::runtime_error(std::string("ConstructorPopup: no shown toy button for ") + EnumText(name));
}

void ConstructorPopup::StopStartPulse() {
  startPulseTween_.Kill();
  startPulseTween_ = {};
  // Killing a punch midway can leave the button at an in-between size, so the scale is put back to
  // 1.
  if (_startProductionButton) _startProductionButton->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ConstructorPopup::HighlightStartButton() {
  // Clears an earlier pulse first, so two never run on the button at once and the new one starts
  // from scale 1.
  StopStartPulse();
  if (_startProductionButton) {
    startPulseTween_ =
        engine::Tween::PunchScale(_startProductionButton->transform(), {0.1f, 0.1f, 0.1f}, 1.0f, 1, 1.0f);
    startPulseTween_.SetLoops(-1);
  }
  if (_whiteBG) _whiteBG->gameObject()->SetActive(true);
}

void ConstructorPopup::SelectToyButton(ToyButton* button) {
  // A repeated choice of the same button leaves the running pulse alone instead of restarting it.
  if (highlightedButton_ && highlightedButton_.get() == button) return;
  highlightedButton_.Reset(button);
  HighlightStartButton();
}

// Looks through all the popup's buttons, including those ShowToysFor has hidden.
std::vector<ToyButton*> ConstructorPopup::ButtonsOfType(PortableType type) const {
  std::vector<ToyButton*> out;
  for (const auto& button : _toyButtons)
    if (button && button->_portableType == type) out.push_back(button.get());
  return out;
}

void ConstructorPopup::OnToyBought(ToyButton* button) {
  // Buying the toy being previewed makes it startable at once.
  ChoosedToy* catalogue = ChoosedToy::Instance.get();
  ToyREF* chosen = catalogue ? catalogue->chosenToy() : nullptr;
  // Buying a toy other than the previewed one leaves the start button as it was, and so does
  // having no previewed toy.
  if (chosen && button && chosen->toyName() == button->_toyName) SetStartEnabled(true);
}
