#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
inline std::uint64_t NextLambdaId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace detail

// A callable that can be compared with another, so that removing a handler from an Event
// removes the same handler that was added: a member function bound to its receiver, a free
// function, or a lambda (equal only to copies of itself). A delegate bound to an engine
// object whose life has ended is dead and is never called.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <class C>
  Delegate(C* receiver, void (C::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key), "member function pointer too large");
    fn_ = [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); };
    receiver_ = receiver;
    std::memcpy(key_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, C>) {
      life_ = static_cast<const Object*>(receiver)->life();
    } else if constexpr (std::is_polymorphic_v<C>) {
      if (auto* obj = dynamic_cast<const Object*>(receiver)) life_ = obj->life();
    }
  }

  Delegate(void (*function)(Args...)) {
    fn_ = function;
    std::memcpy(key_.data(), &function, sizeof(function));
  }

  // A lambda or other callable. `owner`, when given, ends the delegate's life with it.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  static Delegate Lambda(F&& f, const Object* owner = nullptr) {
    Delegate d;
    d.fn_ = std::forward<F>(f);
    std::uint64_t id = detail::NextLambdaId();
    std::memcpy(d.key_.data(), &id, sizeof(id));
    d.lambda_ = true;
    if (owner) d.life_ = owner->life();
    return d;
  }

  bool IsAlive() const { return fn_ && (!life_ || life_->alive); }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

  bool operator==(const Delegate& o) const {
    return receiver_ == o.receiver_ && lambda_ == o.lambda_ && key_ == o.key_ &&
           static_cast<bool>(fn_) == static_cast<bool>(o.fn_);
  }

 private:
  using Key = std::array<unsigned char, 16>;
  std::function<void(Args...)> fn_;
  const void* receiver_ = nullptr;
  Key key_{};
  bool lambda_ = false;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
