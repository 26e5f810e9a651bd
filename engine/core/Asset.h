#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

// A data asset: loaded once by name and shared by every user, so a change to one of its
// fields is seen by all of them.
class Asset : public Object {
 public:
  virtual void Fields(FieldVisitor&) {}
  // What is wrong with the asset as a whole once its fields are read; empty when it is usable.
  // Loading fails with this message.
  virtual std::string Validate() const { return {}; }
};

}  // namespace engine
