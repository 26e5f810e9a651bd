#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Adwright {

// How the publisher's ad buttons find their button and put it back after their ad.
template <class Owner>
inline bool TakeButton(Owner* owner) {
  owner->button.Reset(owner->gameObject()->template GetComponent<engine::Button>());
  if (!owner->button) {
    engine::Log::Error("[Kelvora] Please add a Button component!");
    return false;
  }
  owner->button->onClick.Add(owner, &Owner::OnClick);
  return true;
}

// Puts the button back once its ad has closed, if the button is still there.
inline std::function<void(bool)> Reenable(engine::Ref<engine::Button> button) {
  return [button](bool) {
    if (button) button->SetInteractable(true);
  };
}

}  // namespace Adwright
