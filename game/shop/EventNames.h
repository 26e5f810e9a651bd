#pragma once

// The one event-bus event that zones react to: show the zone at a position of the zones
// root's list.
class EventNames {
 public:
  EventNames() = delete;
  static constexpr const char* ShowZone = "ShowZone";
};
