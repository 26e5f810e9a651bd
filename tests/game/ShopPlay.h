#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputRecording.h"
#include "engine/testing/World.h"
#include "engine/ui/InputDriver.h"
#include "game/shop/ZonesRegistry.h"

class BasePopup;
class Player;
class ZonesCompositeRoot;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace shopplay {

// The first zone of the running shop's registry that carries the marker (ShelfMarker,
// CashMachineMarker, ConveyorREF, ...), or null.
template <class Marker>
ZoneREF* RegisteredZoneWith() {
  ZonesRegistry* registry = ZonesRegistry::Instance;
  if (!registry) return nullptr;
  auto found = registry->FindAll([](ZoneREF* z) { return z->GetComponent<Marker>() != nullptr; });
  return found.empty() ? nullptr : found.front();
}

// The component of the scene object with that name ("Zones", "ConsentWindow"), or null.
template <class T>
T* Find(const char* objectName) {
  engine::GameObject* go = engine::GameObject::Find(objectName);
  return go ? go->GetComponent<T>() : nullptr;
}

// A window that slides in over the shop (the toy chooser, the upgrades): slid into the middle
// of the screen, or out of it (or switched off).
bool PopupOpen(const BasePopup* popup);
bool PopupAway(const BasePopup* popup);

// Plays the real game headless like a finger on the phone: the boot scene starts the shop,
// and every move goes through the on-screen joystick, so a whole-game test walks where a
// player could walk and nothing is reached behind the game's back. Walks are straight lines:
// a test that must go round something walks along points.
class ShopPlay {
 public:
  // The phone's portrait screen that the window opens with.
  explicit ShopPlay(engine::testing::World& world, int screenWidth = 540, int screenHeight = 960);
  ShopPlay(const ShopPlay&) = delete;
  ShopPlay& operator=(const ShopPlay&) = delete;

  // Loads the boot scene and runs until the shop's roots have made the player, then (unless
  // told not to) accepts the consent window if it asks; false when the shop is not up within
  // the time.
  bool Start(float maxSeconds = 10.0f, bool acceptConsent = true);
  // A new player is asked for consent once the ad SDK is up: taps its accept button as a
  // player would and waits for the window to fade. False when the window stays in the way.
  bool AcceptConsentIfAsked(float maxSeconds = 5.0f);
  // Reloads the shop from the store, as the game does when it restarts; false when the new
  // shop is not up within the time. A test writes the keys of the game it wants, then restarts.
  bool Restart(float maxSeconds = 10.0f);

  Player* player() const;
  // The shop floor's zones root (its `_zones` list), or none before the shop is up.
  ZonesCompositeRoot* zones() const;
  engine::Vector3 playerPosition() const;

  // Walks the player to a point of the floor and lets go of the stick once it is within
  // `radius` (ground distance). False when it is not there in time; the stick is released
  // either way.
  bool WalkTo(engine::Vector3 target, float radius = 0.3f, float maxSeconds = 30.0f);
  bool WalkAlong(std::initializer_list<engine::Vector3> points, float radius = 0.3f,
                 float maxSeconds = 60.0f);
  // Walks onto the middle of a zone (any component on the zone's object).
  bool WalkToZone(const engine::Component* zone, float radius = 0.3f, float maxSeconds = 30.0f);
  // Walks straight away from a point until the player is `distance` from it.
  bool Leave(engine::Vector3 from, float distance = 4.0f, float maxSeconds = 10.0f);
  bool LeaveZone(const engine::Component* zone, float distance = 4.0f, float maxSeconds = 10.0f);

  // Holds the stick towards a direction of the floor for a time and keeps holding it; LetGo
  // releases it.
  void Tilt(engine::Vector3 worldDirection, float seconds);
  void LetGo();

  // Stands still (no finger on the screen) for a time, or until `done` holds.
  void Stand(float seconds);
  bool StandUntil(const std::function<bool()>& done, float maxSeconds);

  // A tap at a screen point (pixels from the bottom left).
  void Tap(engine::Vector2 screenPoint);
  // A tap on the centre of the UI element at an object path: the first active object named by
  // the path's first part, then its children by name ("ToyChooser/Panel/StartButton"). False
  // when no active element is there.
  bool TapElement(std::string_view path);
  // TapElement on a button: true only when the click reached that button.
  bool TapButton(std::string_view path);
  // The same for an element the caller holds; false when it is not on a canvas.
  bool TapElement(const engine::GameObject* element);
  // Closes with its exit button, as a player would, every window that stands open over the
  // shop (the toy chooser, the upgrades, a booster offer; each blocks the joystick while it is
  // up) and waits for it to slide away. Returns how many it closed.
  int CloseOpenWindows();
  engine::testing::World& world() { return world_; }

  // Every frame and pointer event played so far, from the start of the boot scene: saved, the
  // game replays it (toyshop --replay FILE) to show the same run in the window.
  const engine::InputRecording& recording() const { return recording_; }
  // A long run that will not be replayed (the soak's hour) stops recording, so the harness
  // does not grow by every frame it plays.
  void StopRecording() { recordingOn_ = false; }
  // With TOYSHOP_RECORD_DIR set, writes the recording there as NAME.input (to watch a test's
  // run: toyshop --replay DIR/NAME.input). False only when a write was asked for and failed.
  bool SaveRecordingIfAsked(const std::string& name) const;

  // One frame, recorded.
  void Step();

 private:
  void Press(engine::Vector2 p);
  void Move(engine::Vector2 p);
  void Release();
  // Holds the stick tilted towards a direction on the floor, as seen from the main camera.
  void Steer(engine::Vector3 worldDirection);
  void Lift();

  engine::testing::World& world_;
  engine::InputDriver finger_;
  engine::InputRecording recording_;
  bool recordingOn_ = true;
  engine::Vector2 pressPoint_;
  bool pressed_ = false;
};

}  // namespace shopplay
