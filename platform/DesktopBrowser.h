#pragma once

#include <sys/types.h>

#include <string>

#include "platform/Browser.h"

namespace platform {

// Hands the address to the desktop's opener program as its one argument, started directly
// (never through a shell, so nothing in the address is ever interpreted). The game does not
// wait for the opener; a reaper thread collects it when it ends so no zombie is left.
class DesktopBrowser : public Browser {
 public:
  explicit DesktopBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  const std::string& opener() const { return opener_; }
  // The process id of the last opener started, -1 before the first.
  pid_t lastPid() const { return lastPid_; }

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::string opener_;
  pid_t lastPid_ = -1;
};

}  // namespace platform
