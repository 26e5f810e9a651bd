#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/shop/PopupZoneType.h"

// The base of every full-screen window that slides in and out. A closed popup waits at the
// place the scene put it (off-screen); opening slides it to the middle of its parent, closing
// slides it back. Slides are never cut short: each call starts a new one from wherever the
// popup is, so the last call decides where it comes to rest.
class BasePopup : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  // Remembers the current place as home. The UI root calls it once while composing.
  virtual void InitPopup();
  virtual void Show();
  virtual void Hide();

  void OpenPopup();
  void ClosePopup();

  void AddOpenedListener(const engine::Event<>::Handler& h) { Opened.Add(h); }
  void RemoveOpenedListener(const engine::Event<>::Handler& h) { Opened.Remove(h); }
  void AddClosedListener(const engine::Event<>::Handler& h) { Closed.Add(h); }
  void RemoveClosedListener(const engine::Event<>::Handler& h) { Closed.Remove(h); }

  PopupZoneType popupType() const { return _popupType; }
  engine::Vector3 homePosition() const { return homePosition_; }

  engine::Event<> Opened;
  engine::Event<> Closed;
  PopupZoneType _popupType = PopupZoneType::ConstructorZone;

 private:
  engine::Vector3 homePosition_;
};
