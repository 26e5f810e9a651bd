#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace KelvoraAnalytics {

// The publisher analytics' side of the attribution service: its start-up, ad revenue and the
// validation of in-app purchases.
class AppsFlyerComp : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  void Init();
  bool initialized() const { return initialized_; }

  std::string AppsFlyerDevKey;
  std::string AppID_IOs;
  bool bIsDebug = false;
  std::string monetizaionPubKey;

 private:
  bool initialized_ = false;
};

}  // namespace KelvoraAnalytics
