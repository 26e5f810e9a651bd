#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Refactoring::ads {

// Shows the facade's interstitials; its object is the ads manager's instigator.
class Interstitial : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }

  // Whether the ads manager started an ad that hasn't closed yet.
  bool Show(int area, const std::string& placement);
  void OnInterstitialClosed(bool result);

 private:
  std::function<void(bool)> closed_;
  bool inShowCall_ = false;
  bool closedInShowCall_ = false;
};

}  // namespace Refactoring::ads
