/*
 * Keeps a table from event names to handler lists. InitEvents fills it from the declared events
 * and Subscribe may extend it. Raise, Unsubscribe and the last step of Subscribe reach an entry
 * through Known, which throws if the name or the whole table is absent; the two query methods
 * treat an absent table as empty.
 */
#include "game/framework/CallbackSystem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(CallbackSystem);

namespace {
std::runtime_error NotFound(const std::string& name) {
  return std::runtime_error("Event (" + name + ") not found");
}
}  // namespace

void CallbackSystem::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("events", events);
  v.Field("automaticallyAddEvents", automaticallyAddEvents);
}

void CallbackSystem::InitEvents() {
  // Replaces a table that already exists, so a repeated call drops the handlers and the
  // automatically added names.
  EventHandlers.emplace();
  for (const auto& e : events) AddEvent(e.EventName());
}

void CallbackSystem::AddEvent(const std::string& name) {
  if (!EventHandlers) EventHandlers.emplace();
  // The map's emplace would silently keep the old entry, so a duplicate is reported here; two
  // declared events with one name make InitEvents throw.
  if (EventHandlers->count(name)) {
    throw std::runtime_error("An item with the same key has already been added. Key: " + name);
  }
  EventHandlers->emplace(name, engine::Event<CallbackArgs*>{});
}

engine::Event<CallbackArgs*>& CallbackSystem::Known(const std::string& name) {
  if (!EventHandlers) throw NotFound(name);
  auto it = EventHandlers->find(name);
  if (it == EventHandlers->end()) throw NotFound(name);
  return it->second;
}

void CallbackSystem::Subscribe(const std::string& name, const Handler& handler) {
  // An absent table counts as an unknown name, so subscribing before InitEvents also goes this
  // way, and AddEvent creates the table.
  if (!EventHandlers || !EventHandlers->count(name)) {
    if (!automaticallyAddEvents) throw NotFound(name);
    engine::Log::Warning(
        "You trying to subscribe action on " + name +
        " event, but it is not found in event dictionary. Event with this name will be added "
        "automatically");
    AddEvent(name);
  }
  Known(name).Add(handler);
}

void CallbackSystem::Raise(const std::string& name, CallbackArgs* args) {
  Known(name).Invoke(args);
}

void CallbackSystem::Unsubscribe(const std::string& name, const Handler& handler) {
  Known(name).Remove(handler);
}

// The position counts within events, so names added only by Subscribe can't be removed through it.
void CallbackSystem::RemoveEventAt(int position) {
  if (position < 0 || position >= static_cast<int>(events.size())) {
    throw std::out_of_range("Index was out of range: " + std::to_string(position));
  }
  auto it = events.begin() + position;
  // Must come before the erase below, which invalidates the iterator the name is read from.
  if (EventHandlers) EventHandlers->erase(it->EventName());
  events.erase(it);
}

bool CallbackSystem::HasEvent(const std::string& name) const {
  return EventHandlers && EventHandlers->count(name) > 0;
}

int CallbackSystem::HandlerCount(const std::string& name) const {
  if (!EventHandlers) return 0;
  // Uses find because operator[] would add the name being asked about.
  auto it = EventHandlers->find(name);
  return it == EventHandlers->end() ? 0 : it->second.Count();
}
