#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A multicast callback. Add appends (adding twice calls twice), Remove takes out the last
// equal entry, Invoke calls a snapshot of the list taken when it starts: handlers added or
// removed while it runs take effect from the next Invoke. Handlers of destroyed receivers are
// skipped. Invoking allocates nothing.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  void Add(const Handler& h) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back(h);
    list_ = std::move(next);
  }
  template <class C>
  void Add(C* receiver, void (C::*method)(Args...)) {
    Add(Handler(receiver, method));
  }
  // Adds a lambda; keep the returned handler to remove it later.
  template <class F>
  Handler AddLambda(F&& f, const Object* owner = nullptr) {
    Handler h = Handler::Lambda(std::forward<F>(f), owner);
    Add(h);
    return h;
  }

  void Remove(const Handler& h) {
    if (!list_) return;
    for (auto i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == h) {
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return;
      }
    }
  }
  template <class C>
  void Remove(C* receiver, void (C::*method)(Args...)) {
    Remove(Handler(receiver, method));
  }

  Event& operator+=(const Handler& h) {
    Add(h);
    return *this;
  }
  Event& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Handler& h : *snapshot)
      if (h.IsAlive()) h(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { list_.reset(); }
  // Handlers whose receivers are still alive.
  int Count() const {
    int n = 0;
    if (list_)
      for (auto& h : *list_) n += h.IsAlive() ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> list_;
};

}  // namespace engine
