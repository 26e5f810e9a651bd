#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// The root of one area of the shop. The first time an area opens on this device it tells its
// listeners (the floor boosters track the latest area) and the level report goes out; the
// area then counts as reported for good. Area 1 is where every game starts and is never
// reported.
class NewArea : public engine::Behaviour {
 public:
  // How long the level report waits before it goes out; the area is only marked reported once
  // that wait is over, so quitting inside it reports the area again next time.
  static constexpr float kReportDelaySeconds = 1.0f;

  engine::Event<int> AreaOpened;
  int _areaNumber = 1;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  void AddAreaOpenedListener(const engine::Delegate<int>& handler) { AreaOpened.Add(handler); }
  void RemoveAreaOpenedListener(const engine::Delegate<int>& handler) { AreaOpened.Remove(handler); }
  int AreaNumber() const { return _areaNumber; }

 private:
  engine::Routine MarkReportedWhenSent(int area);
  bool reportPending = false;
};
