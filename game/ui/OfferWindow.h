#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePopup.h"

// The one modal window of every offer: the boosters and the instant money, paid with a
// rewarded ad, and the no-ads product, paid in the store. The caller fills it and gives the
// get and close actions; both buttons close it. It is opened directly, never through the
// popup registry.
class OfferWindow : public BasePopup {
 public:
  using Action = std::function<void()>;
  static constexpr float kAnimationSeconds = 0.5f;
  static constexpr float kDarkAlpha = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  void InitPopup() override;
  void Show() override;
  void Hide() override;

  // Ignored while an offer is open. An ad offer keeps the get button's last ad-ready look
  // (the caller sets it next); a purchase is paid in the store, so its button is always live.
  void ShowOffer(engine::Sprite* icon, const std::string& title, const std::string& offerText,
                 const std::string& buttonText, bool purchase, const std::string& durationText,
                 Action onGetAction, Action onCloseAction);
  void SetAdReady(bool ready);
  void Get();
  void Exit();

  engine::Ref<engine::Transform> _popup;
  engine::Ref<engine::Image> _darkBG;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _tittleText;
  engine::Ref<engine::Text> _offerText;
  engine::Ref<engine::Text> _durationText;
  engine::Ref<engine::Text> _mainButtonText;
  engine::Ref<engine::Button> _getButton;
  engine::Ref<engine::Sprite> _availableIcon;
  engine::Ref<engine::Sprite> _unavailableIcon;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Image> _videoImage;
  engine::Ref<engine::Sprite> _adsIcon;
  engine::Ref<engine::Sprite> _reloadIcon;
  engine::Ref<engine::TweenAnimation> _reloadIcontweenAnimation;

  Action onGet;
  Action onClose;
  bool isShowing = false;
  float buttonLabelX = 0.0f;

 private:
  void SetGetButtonLive(bool live);
  void PlaceButtonLabel(float x);
};
