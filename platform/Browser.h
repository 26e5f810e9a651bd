#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Opens outbound links (the privacy policy, the store page) in the player's browser. Only
// http and https addresses are opened; anything else is refused with a warning, whatever
// the implementation. After the static reset the active one is a RecordingBrowser.
class Browser {
 public:
  virtual ~Browser() = default;

  // Returns whether the address was handed to the browser.
  bool OpenURL(std::string_view url);

  // An absolute http or https address with a host and no control characters.
  static bool IsOpenable(std::string_view url);

  static Browser& Current();
  // Makes `browser` the active implementation (a null one puts a fresh recorder back).
  static void SetCurrent(std::unique_ptr<Browser> browser);

 protected:
  // Called with addresses that passed the check.
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
