#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/framework/CallbackArgs.h"
#include "game/framework/EventWithCallback.h"

// The framework's named-event bus: event name -> handlers taking one argument object (which
// may be absent). Names are declared in the scene data; raising or unsubscribing an undeclared
// name is an error, subscribing to one adds it with a warning (unless automaticallyAddEvents
// is off). Handlers whose receivers have been destroyed are skipped.
class CallbackSystem : public engine::Behaviour {
 public:
  using Handler = engine::Delegate<CallbackArgs*>;

  std::vector<EventWithCallback> events;
  bool automaticallyAddEvents = true;

  void Fields(engine::FieldVisitor& v) override;

  void InitEvents();
  void AddEvent(const std::string& name);
  void Subscribe(const std::string& name, const Handler& handler);
  void Raise(const std::string& name, CallbackArgs* args = nullptr);
  void Unsubscribe(const std::string& name, const Handler& handler);
  void RemoveEventAt(int position);

  bool HasEvent(const std::string& name) const;
  // Live handlers of a name (0 for an unknown name).
  int HandlerCount(const std::string& name) const;

 private:
  engine::Event<CallbackArgs*>& Known(const std::string& name);

  // Absent until InitEvents, as the table is built then.
  std::optional<std::map<std::string, engine::Event<CallbackArgs*>>> EventHandlers;
};
