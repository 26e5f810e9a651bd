#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
// What a connection knows of the event it came from: enough to take its one entry out.
class ConnectionTarget {
 public:
  virtual ~ConnectionTarget() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};
}  // namespace detail

// One handler added to an Event. Disconnect takes out exactly that entry, whatever else was
// added equal to it; it is safe after the event itself has gone. A plain Connection ends
// nothing by going out of scope: keep it in a ScopedConnection to tie the handler to an owner.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::ConnectionTarget> target, std::uint64_t id)
      : target_(std::move(target)), id_(id) {}

  void Disconnect() {
    if (auto t = target_.lock()) t->Disconnect(id_);
    target_.reset();
  }
  bool connected() const {
    auto t = target_.lock();
    return t && t->Contains(id_);
  }

 private:
  std::weak_ptr<detail::ConnectionTarget> target_;
  std::uint64_t id_ = 0;
};

// Disconnects when it goes: held as a member, it ends the handler with its owner (a plain
// object wired by a composition root, or a component when it is freed). Move-only.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}
  ~ScopedConnection() { connection_.Disconnect(); }
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::exchange(o.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::exchange(o.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;

  void Disconnect() { connection_.Disconnect(); }
  bool connected() const { return connection_.connected(); }

 private:
  Connection connection_;
};

}  // namespace engine
