#pragma once

#include "engine/core/Ref.h"

// What the shop floor asks of the floor boosters: the number of the latest area opened in this
// run, which lets some interstitials wait until the shop has grown. The floor boosters publish
// themselves as Instance; while a scene has none, only the first area counts as open.
class IOpenedAreas {
 public:
  virtual ~IOpenedAreas() = default;
  virtual int LastOpenedArea() const = 0;

  static engine::Ref<IOpenedAreas> Instance;
  static int LastOpened() {
    IOpenedAreas* areas = Instance.get();
    return areas ? areas->LastOpenedArea() : 1;
  }
};
