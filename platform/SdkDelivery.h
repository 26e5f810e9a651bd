#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// How the SDK stand-ins call the game back: never inside the call that caused the callback
// (the game sets its flags only after a call returns), always on the main thread at the end
// of a later frame, once its delay of real time has passed. The phone's SDKs answer the same
// way, and real time keeps running while an ad pauses the game.
//
// A new stand-in keeps a SdkDelivery::Owner member and posts through it:
//   owner_.Post([this] { purchased.Invoke(...); }, 0.5);
// What an owner posted is dropped when the owner goes, so a replaced service never calls
// back. Callbacks due in the same frame arrive in the order of their due time, then of
// posting. A callback that throws is logged and the others still arrive.
class SdkDelivery {
 public:
  class Owner {
   public:
    Owner() : life_(std::make_shared<char>()) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() = default;

    // `afterSeconds` of real time, and at least one frame.
    void Post(std::function<void()> callback, double afterSeconds = 0.0) const;
    // Drops everything this owner posted that hasn't arrived.
    void Cancel();

   private:
    std::shared_ptr<char> life_;
  };

  // Delivers what is due; the engine runs it at the end of every frame.
  static void Deliver();
  // Callbacks waiting, of live owners.
  static std::size_t pendingCount();
};

}  // namespace platform
