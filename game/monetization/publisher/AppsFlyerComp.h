#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"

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
  std::vector<engine::ScopedConnection> revenueListeners_;
};

}  // namespace KelvoraAnalytics
