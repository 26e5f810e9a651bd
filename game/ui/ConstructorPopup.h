#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shop/PortableType.h"
#include "game/shop/ToyName.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ToyButton.h"
#include "game/ui/ToyButtonRegistry.h"
#include "game/ui/ToyPriceView.h"

class ToyREF;

// The toy chooser: the toys of one production line's colour, the chosen toy's preview and
// price, and the button that starts the line on it. The production line and the toy catalogue
// fill it when the player steps onto the line's terminal.
class ConstructorPopup : public BasePopup {
 public:
  static engine::Ref<ConstructorPopup> Instance;

  void Fields(engine::FieldVisitor& v) override;

  void InitPopup() override;
  void Show() override;
  void Hide() override;

  void ShowToysFor(const std::vector<ToyREF*>& toys);
  ToyName LastBoughtToyName() const;
  void SetStartEnabled(bool enabled);
  // The start button runs `action` (after closing the popup); a later call replaces it.
  void SetStartAction(std::function<void()> action);
  // Throws std::runtime_error when no shown button has the toy.
  void ChooseToy(ToyName name);
  void HighlightStartButton();
  void SelectToyButton(ToyButton* button);
  std::vector<ToyButton*> ButtonsOfType(PortableType type) const;
  // Whether the shown button of that toy is bought.
  bool IsShownToyBought(ToyName name) const;

  const std::vector<engine::Ref<ToyButton>>& shownButtons() const { return shownButtons_; }
  ToyButton* highlightedButton() const { return highlightedButton_.get(); }
  const engine::Tween& startPulseTween() const { return startPulseTween_; }
  ToyButtonRegistry* toyButtonRegistry() const { return toyButtonRegistry_.get(); }

  engine::Ref<ToyPriceView> _toyPriceView;
  engine::Ref<engine::Button> _startProductionButton;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Image> _whiteBG;
  engine::Ref<engine::Asset> _unavailibleSprite;
  engine::Ref<engine::Asset> _availibleSprite;
  std::vector<engine::Ref<ToyButton>> _toyButtons;

 private:
  void StopStartPulse();
  void OnStartClicked();
  void OnToyBought(ToyButton* button);

  std::vector<engine::Ref<ToyButton>> shownButtons_;
  engine::Ref<ToyButton> highlightedButton_;
  engine::Tween startPulseTween_;
  std::unique_ptr<ToyButtonRegistry> toyButtonRegistry_;
  std::function<void()> startAction_;
  // The start button's listener that belongs to the chooser; listeners others add (the
  // tutorial waits on this button) stay when the start action changes.
  engine::Event<>::Handler ownStartListener_;
};
