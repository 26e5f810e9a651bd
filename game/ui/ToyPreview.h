#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ToyREF;

// The chooser's picture of the chosen toy. The engine cannot draw the catalogue's model into
// the screen's interface, so the picture is the toy's sprite, drawn from the same template by
// tools/gen_chooser_sprites.py ("sprites/toys/<ToyName>").
class ToyPreview : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

  void ShowToy(ToyREF* toy);

  engine::Ref<engine::Image> _image;

 private:
  bool listening_ = false;
};
