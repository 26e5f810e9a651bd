#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

// The look of a gift box: a random skin, a pop-in, a lid that opens and closes (the animator's
// "IsOpen") and a pulse each time a toy drops in.
class GiftBoxVisual : public engine::Behaviour {
 public:
  static constexpr const char* kIsOpen = "IsOpen";

  void Fields(engine::FieldVisitor& v) override;

  void ShowGiftBox();
  void PulseGiftBox();
  void CloseGiftBox();

  engine::Ref<engine::Animator> _giftBoxAnimator;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  // The skins a box may wear, one chosen per box.
  std::vector<engine::Color> _boxSkins;
  engine::Ref<engine::Transform> _modelParent;

 private:
  void SetOpen(bool open);
  engine::Vector3 baseModelScale{1, 1, 1};
};
