#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/shop/ConveyorProducting.h"
#include "game/shop/PopupZone.h"
#include "game/shop/PortableType.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZoneREF.h"

class ToyButton;

// A production line as a zone: its terminal opens the toy chooser for the line's colour, its
// basket holds the finished toys, and its sign lights up while a toy of its colour is on sale
// for what the player has.
class ConveyorREF : public ZoneREF {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void RefreshToyIndicator(int balance);
  void OnTerminalEntered();
  void OnProductionStarted();

  bool awaitingFirstStart = true;

  engine::Ref<PopupZone> _terminalZone;
  engine::Ref<StorageZone> _basketZone;
  PortableType _portableTypeToProduct = PortableType::BlueToy;
  engine::Ref<ConveyorProducting> _conveyorProducting;
  engine::Ref<engine::GameObject> _visualBounds;
  engine::Ref<engine::Image> _toyImage;
  engine::Color _availibleColor{1.0f, 0.85f, 0.2f, 1.0f};
  engine::Ref<engine::GameObject> _startProductionArrow;

  void OnInitialized(bool isLoad) override;

 private:
  void StartSavedProduction();
  void OnTerminalLeft() {}
  void OnToyButtonChanged(ToyButton* button);
  int Balance() const;
};
