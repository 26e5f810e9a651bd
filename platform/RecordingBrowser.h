#pragma once

#include <string>
#include <vector>

#include "platform/Browser.h"

namespace platform {

// Keeps the addresses it was asked to open instead of opening them.
class RecordingBrowser : public Browser {
 public:
  const std::vector<std::string>& opened() const { return opened_; }
  void Clear() { opened_.clear(); }

  // The active implementation when it is a recorder, else null.
  static RecordingBrowser* Active();

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
