#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"

// How code subscribes, so that no handler outlives what it calls into:
// - A component subscribes a method: `event.Add(this, &MyComponent::OnThing)`. The handler ends
//   with the component (skipped at once, taken out of the list at the next Add or Invoke), so
//   the connection Add returns may be ignored. `Remove(this, &MyComponent::OnThing)` takes out
//   the last equal entry, which the game's add/remove pairs rely on.
// - A plain object (no engine::Object) keeps what Add returns in a ScopedConnection member: the
//   handler then ends with the object, whatever order things are torn down in.
// - A lambda either names the engine object it belongs to, `AddLambda(f, this)`, and ends with
//   it, or is held by the ScopedConnection that `AddLambda(f)` returns: dropping that ends it.

namespace engine {

// A multicast callback. Add appends (adding twice calls twice), Remove takes out the last
// equal entry, Invoke calls a snapshot of the list taken when it starts: handlers added or
// removed while it runs take effect from the next Invoke. Handlers of destroyed receivers are
// never called and leave the list. Invoking allocates nothing unless a receiver has died.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  Event() = default;
  // A copy has the same handlers; connections made on the original stay with the original.
  Event(const Event& o) : core_(o.core_ ? std::make_shared<Core>(*o.core_) : nullptr) {}
  Event& operator=(const Event& o) {
    if (this != &o) core_ = o.core_ ? std::make_shared<Core>(*o.core_) : nullptr;
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Connection Add(const Handler& h) {
    if (!h) return {};
    if (!core_) core_ = std::make_shared<Core>();
    std::uint64_t id = core_->Append(h);
    return Connection(std::weak_ptr<detail::ConnectionTarget>(core_), id);
  }
  template <class C>
  Connection Add(C* receiver, void (C::*method)(Args...)) {
    return Add(Handler(receiver, method));
  }
  // A lambda that ends with `owner` (which must be set; without an owner, use the overload
  // below).
  template <class F>
  Connection AddLambda(F&& f, const Object* owner) {
    return Add(Handler::Lambda(std::forward<F>(f), owner));
  }
  // A lambda with no owner lives as long as the returned connection.
  template <class F>
  [[nodiscard]] ScopedConnection AddLambda(F&& f) {
    return ScopedConnection(Add(Handler::Lambda(std::forward<F>(f))));
  }

  void Remove(const Handler& h) {
    if (core_) core_->RemoveLastEqual(h);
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
    if (!core_) return;
    // A handler may destroy the object that holds this event: keep what the loop reads.
    std::shared_ptr<Core> core = core_;
    std::shared_ptr<const List> snapshot = core->list;
    if (!snapshot) return;
    bool dead = false;
    for (const Entry& e : *snapshot) {
      if (e.handler.IsAlive())
        e.handler(args...);
      else
        dead = true;
    }
    if (dead) core->Prune();
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() {
    if (core_) core_->list.reset();
  }
  // Handlers whose receivers are still alive.
  int Count() const {
    int n = 0;
    if (core_ && core_->list)
      for (auto& e : *core_->list) n += e.handler.IsAlive() ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Handler handler;
    std::uint64_t id;
  };
  using List = std::vector<Entry>;

  // The list lives here, apart from the event, so a connection can outlive the event safely.
  // The list is never changed in place: an Invoke under way keeps walking its own snapshot.
  class Core final : public detail::ConnectionTarget {
   public:
    std::shared_ptr<const List> list;
    std::uint64_t nextId = 1;

    std::uint64_t Append(const Handler& h) {
      auto next = Live();
      next->push_back({h, nextId});
      list = std::move(next);
      return nextId++;
    }
    void Disconnect(std::uint64_t id) override {
      if (!list) return;
      for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].id == id) return Erase(i);
    }
    bool Contains(std::uint64_t id) const override {
      if (list)
        for (auto& e : *list)
          if (e.id == id) return e.handler.IsAlive();
      return false;
    }
    void RemoveLastEqual(const Handler& h) {
      if (!list) return;
      for (auto i = list->size(); i-- > 0;)
        if ((*list)[i].handler == h) return Erase(i);
    }
    void Prune() { list = Live(); }

   private:
    std::shared_ptr<List> Live() const {
      auto next = std::make_shared<List>();
      if (!list) return next;
      next->reserve(list->size() + 1);
      for (auto& e : *list)
        if (e.handler.IsAlive()) next->push_back(e);
      return next;
    }
    void Erase(std::size_t i) {
      auto next = std::make_shared<List>(*list);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      list = std::move(next);
    }
  };

  std::shared_ptr<Core> core_;
};

}  // namespace engine
