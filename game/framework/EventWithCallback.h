#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

// One declared name of the event bus, as listed in the scene data.
class EventWithCallback {
 public:
  EventWithCallback() = default;
  explicit EventWithCallback(std::string name) : eventName(std::move(name)) {}

  const std::string& EventName() const { return eventName; }
  void Fields(engine::FieldVisitor& v) { v.Field("eventName", eventName); }

  std::string eventName;
};
