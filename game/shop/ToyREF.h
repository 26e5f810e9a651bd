#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/IValued.h"
#include "game/shop/Item.h"
#include "game/shop/ToyName.h"

// A toy: a model in three parts (head, body, legs) that lies apart on the belt and is put
// together at the assembly point.
class ToyREF : public Item, public IValued {
 public:
  void Fields(engine::FieldVisitor& v) override;

  ToyName toyName() const { return _toyName; }
  int cost() const { return _cost; }
  int Value() const override { return _cost; }

  // Destroys the toy: a thrown-away or packed toy is gone.
  void Release() override;
  // The fixed pose in which the parts lie on the belt.
  void LayApart();
  // Brings the parts together over `duration` seconds; 0 snaps them at once.
  void Assemble(float duration);

  engine::Ref<engine::GameObject> _head;
  engine::Ref<engine::GameObject> _body;
  engine::Ref<engine::GameObject> _legs;
  ToyName _toyName = ToyName::TestToy;
  int _cost = 1;
};
