#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace platform {

// The window face of a phone service's own screens (the store's purchase confirmation, the
// social SDK's sign-in cover): a small dialog over the game, drawn by the engine's UI canvas,
// that takes every tap while it is open.
class SdkDialog {
 public:
  static constexpr int kSortingOrder = 30000;

  // Opens it now. A press of button i closes it and calls `chosen` (i). With no buttons it
  // stays until Close.
  static engine::Ref<engine::GameObject> Open(const std::string& title, const std::vector<std::string>& lines,
                                              const std::vector<std::string>& buttons,
                                              std::function<void(int)> chosen);
  static void Close(engine::Ref<engine::GameObject>& dialog);
};

}  // namespace platform
