#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// A timed routine: a C++20 coroutine that a behaviour runs with StartCoroutine. It runs at
// once up to its first wait, then resumes on later frames (after Update) when its wait is
// over:
//   co_await NextFrame{};                   the next frame
//   co_await WaitForSeconds{1.0f};          game time (stops at time scale 0)
//   co_await WaitForSecondsRealtime{2.0f};  real time
//   co_await WaitUntil{[&] { return done; }};
//   co_await OtherRoutine();                runs another routine to its end
// Every wait, even of 0 s, lasts at least until the next frame. A routine stops when its
// behaviour's object is deactivated or destroyed.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    Handle continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  // Awaiting a routine runs it inside the awaiting one until it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(h_); }
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{h_}; }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// What a running routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Scaled, Realtime, Until };
  Kind kind = Kind::None;
  int frame = 0;       // the frame in which the wait began
  double until = 0.0;  // for the timed waits
  std::function<bool()> predicate;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds = 0.0f;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Names a started routine, for StopCoroutine. Empty when the start failed.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
