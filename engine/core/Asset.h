#pragma once

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

// A data asset: loaded once by name and shared by every user, so a change to one of its
// fields is seen by all of them.
class Asset : public Object {
 public:
  virtual void Fields(FieldVisitor&) {}
};

}  // namespace engine
