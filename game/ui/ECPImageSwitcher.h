#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/ExpandCollapsePanel.h"

// Swaps an image's sprite as its panel starts to switch (an arrow that points the way the
// panel will go).
class ECPImageSwitcher : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  engine::Ref<ExpandCollapsePanel> ecp;
  engine::Ref<engine::Image> imageToSwap;
  engine::Ref<engine::Asset> collapsedSprite;
  engine::Ref<engine::Asset> expandedSprite;

 private:
  void OnSwitchStarted(PanelState state);
};
