/*
 * Plays the shop as a person would, turning walks, waits and taps into finger events and world
 * steps. Movement goes through Steer, which presses once and then drags, and ends in Lift; waiting
 * and tapping lift first, so a held stick never leaks into them. Time passes only in Step, and
 * finger events pass through Press, Move and Release, so these four are where the recording is
 * fed. Start has to succeed before the other calls have a player or windows to work on.
 */
#include "tests/game/ShopPlay.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Boosters.h"
#include "game/characters/Player.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/JoystickInputManager.h"
#include "game/framework/SceneController.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/GDPRWindow.h"
#include "game/ui/OfferWindow.h"
#include "game/ui/UpgradeStatsPopup.h"
#include "platform/AdMediation.h"

namespace shopplay {

namespace {
constexpr int kBootScene = 0;
// How far the finger pulls the knob: well past the dead zone, short of the rim.
constexpr float kTilt = 0.8f;

// Height is left out, so a target above or below the floor can still be reached.
float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The stick's radius on the screen, in pixels.
float StickRadius() {
  // A missing stick gives 0, and Steer's drag then stays on the press point. Otherwise half the
  // width is scaled to pixels: a width of 200 at a canvas scale of 1.5 gives 150.
  JoystickInputManager* input = FrameworkServices::GetJoystickInputManager();
  Joystick* stick = input ? input->joystick.get() : nullptr;
  engine::RectTransform* base = stick ? stick->background.get() : nullptr;
  if (!base) return 0.0f;
  engine::Canvas* canvas = base->gameObject()->GetComponentInParent<engine::Canvas>();
  return base->sizeDelta().x * 0.5f * (canvas ? canvas->scaleFactor() : 1.0f);
}
}  // namespace

ShopPlay::ShopPlay(engine::testing::World& world, int screenWidth, int screenHeight) : world_(world) {
  engine::Screen::width = screenWidth;
  engine::Screen::height = screenHeight;
  // Where a right thumb rests on a phone held upright: low on the screen, clear of the labels.
  pressPoint_ = {screenWidth * 0.5f, screenHeight * 0.25f};
  recording_.screenWidth = screenWidth;
  recording_.screenHeight = screenHeight;
}

void ShopPlay::Step() {
  if (recordingOn_) recording_.AddFrame(world_.frameTime(), world_.frameTime());
  world_.Step();
}

void ShopPlay::Press(engine::Vector2 p) {
  if (recordingOn_) recording_.AddEvent({engine::PointerAction::Down, p});
  finger_.Press(p);
}

void ShopPlay::Move(engine::Vector2 p) {
  if (recordingOn_) recording_.AddEvent({engine::PointerAction::Move, p});
  finger_.Move(p);
}

void ShopPlay::Release() {
  // The lift has no point of its own, so it is recorded where the finger last was, read before the
  // release.
  if (recordingOn_) recording_.AddEvent({engine::PointerAction::Up, finger_.position()});
  finger_.Release();
}

bool ShopPlay::Start(float maxSeconds, bool acceptConsent) {
  if (!engine::SceneManager::LoadScene(kBootScene)) return false;
  // The shop is playable once its roots have made the player and the load screen that covers
  // the joystick has faded.
  return StandUntil(
             [] { return Player::Instance.get() != nullptr && !engine::GameObject::Find("LoadScreen"); },
             maxSeconds) &&
         (!acceptConsent || AcceptConsentIfAsked());
}

bool ShopPlay::AcceptConsentIfAsked(float maxSeconds) {
  GDPRWindow* consent = Find<GDPRWindow>("ConsentWindow");
  // With no window, or one that lacks the parts needed to answer it, there is nothing to accept
  // and that counts as success.
  if (!consent || !consent->_armOnAwake || !consent->_canvas || !consent->_acceptButton) return true;
  // The window decides when the ad SDK is up; a run whose SDK never comes up is never asked.
  StandUntil([] { return platform::AdMediation::Current().IsInitialized(); }, maxSeconds);
  // One more frame lets the window react to the SDK being up before its canvas is checked. A
  // timed-out wait also ends here, with the canvas deciding.
  Step();
  if (!consent->_canvas->enabled()) return true;
  // Brings the layout up to date, as the tap is aimed at the button's centre on the screen.
  engine::Canvas::ForceUpdateCanvases();
  if (!TapElement(consent->_acceptButton->gameObject())) return false;
  Stand(GDPRWindow::kFadeSeconds + 0.1f);
  return !consent->_canvas->enabled();
}

bool ShopPlay::Restart(float maxSeconds) {
  SceneController* scenes = FrameworkServices::GetSceneController();
  if (!scenes) return false;
  // Without waiting for the old player to go, the condition could hold at once, before the reload
  // has replaced anything.
  engine::Ref<Player> before(player());
  scenes->ReloadGame();
  return StandUntil(
      [&before] {
        return !before && Player::Instance.get() != nullptr && !engine::GameObject::Find("LoadScreen");
      },
      maxSeconds);
}

Player* ShopPlay::player() const {
  return Player::Instance.get();
}

ZonesCompositeRoot* ShopPlay::zones() const {
  return Find<ZonesCompositeRoot>("Zones");
}

engine::Vector3 ShopPlay::playerPosition() const {
  Player* p = player();
  return p ? p->transform()->position() : engine::Vector3();
}

void ShopPlay::Steer(engine::Vector3 worldDirection) {
  // The character walks along the stick turned by the camera's heading.
  float yaw = 0.0f;
  if (engine::Camera* cam = engine::Camera::main()) yaw = cam->transform()->eulerAngles().y;
  // Only the direction counts, not its length. For +x and a yaw of 0 the heading is 90 degrees and
  // the tilt (1, 0), stick to the right; with a yaw of 90 the heading is 0 and the tilt (0, 1),
  // stick up.
  const float heading = std::atan2(worldDirection.x, worldDirection.z) - yaw * engine::Mathf::Deg2Rad;
  const engine::Vector2 tilt{std::sin(heading), std::cos(heading)};
  if (!pressed_) {
    Press(pressPoint_);
    pressed_ = true;
  }
  // With a radius of 150 pixels the finger is dragged 120 from the press point.
  Move(pressPoint_ + tilt * (StickRadius() * kTilt));
}

void ShopPlay::Lift() {
  if (!pressed_) return;
  Release();
  pressed_ = false;
}

bool ShopPlay::WalkTo(engine::Vector3 target, float radius, float maxSeconds) {
  // The direction is worked out anew every frame, so a player who slides along an obstacle is
  // steered back to the target. The walk also ends, as a failure, if the player disappears.
  for (float t = 0.0f; t < maxSeconds && player(); t += world_.frameTime()) {
    const engine::Vector3 at = playerPosition();
    if (GroundDistance(at, target) <= radius) {
      Lift();
      return true;
    }
    Steer(target - at);
    Step();
  }
  Lift();
  return false;
}

bool ShopPlay::WalkAlong(std::initializer_list<engine::Vector3> points, float radius, float maxSeconds) {
  // The time limit holds for each point, not the whole route: three points at 10 s may take 30.
  for (engine::Vector3 p : points)
    if (!WalkTo(p, radius, maxSeconds)) return false;
  return true;
}

bool ShopPlay::WalkToZone(const engine::Component* zone, float radius, float maxSeconds) {
  return zone && WalkTo(zone->transform()->position(), radius, maxSeconds);
}

bool ShopPlay::Leave(engine::Vector3 from, float distance, float maxSeconds) {
  engine::Vector3 away = playerPosition() - from;
  // Flattened before the length test, so that a height difference alone does not count as a
  // direction. The direction is then kept for the whole walk, which makes it a straight line.
  away.y = 0.0f;
  // Standing on the point itself: step back towards the camera, which is open floor.
  if (away.sqrMagnitude() < 1e-4f) away = {0.0f, 0.0f, -1.0f};
  for (float t = 0.0f; t < maxSeconds && player(); t += world_.frameTime()) {
    if (GroundDistance(playerPosition(), from) >= distance) {
      Lift();
      return true;
    }
    Steer(away);
    Step();
  }
  Lift();
  return false;
}

bool ShopPlay::LeaveZone(const engine::Component* zone, float distance, float maxSeconds) {
  return zone && Leave(zone->transform()->position(), distance, maxSeconds);
}

// The stick stays held afterwards, so a caller can look at the player mid-walk; LetGo, or a call
// that lifts first, ends it.
void ShopPlay::Tilt(engine::Vector3 worldDirection, float seconds) {
  for (float t = 0.0f; t < seconds; t += world_.frameTime()) {
    Steer(worldDirection);
    Step();
  }
}

void ShopPlay::LetGo() {
  Lift();
}

void ShopPlay::Stand(float seconds) {
  Lift();
  for (float t = 0.0f; t < seconds; t += world_.frameTime()) Step();
}

bool ShopPlay::StandUntil(const std::function<bool()>& done, float maxSeconds) {
  Lift();
  // Asked before each step, so a condition that already holds costs no frame, and once more after
  // the last step.
  for (float t = 0.0f; t < maxSeconds; t += world_.frameTime()) {
    if (done()) return true;
    Step();
  }
  return done();
}

bool ShopPlay::SaveRecordingIfAsked(const std::string& name) const {
  const char* dir = std::getenv("TOYSHOP_RECORD_DIR");
  // Without a directory nothing is written and the answer is true, so tests can expect success in
  // ordinary runs too.
  if (!dir || !*dir) return true;
  std::string error;
  return recording_.Save(std::filesystem::path(dir) / (name + ".input"), error);
}

namespace {
engine::GameObject* FindByPath(std::string_view path) {
  // For "A/B/C", A is found among the scene objects and "B/C" below it. A child that is inactive,
  // itself or through a parent, counts as not found.
  const std::size_t slash = path.find('/');
  engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
  if (!top || slash == std::string_view::npos) return top;
  engine::Transform* t = top->transform()->Find(path.substr(slash + 1));
  return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}
}  // namespace

bool ShopPlay::TapElement(std::string_view path) {
  return TapElement(FindByPath(path));
}

bool ShopPlay::TapButton(std::string_view path) {
  engine::GameObject* button = FindByPath(path);
  engine::EventSystem* events = engine::EventSystem::current();
  if (!button || !button->GetComponent<engine::Button>() || !events) return false;
  // The serial proves that this tap caused a click; lastClicked alone might still name the button
  // from an earlier one.
  const int before = events->clickSerial();
  if (!TapElement(path)) return false;
  return events->clickSerial() != before && events->lastClicked() == button;
}

void ShopPlay::Tap(engine::Vector2 screenPoint) {
  Lift();
  // Down and up both come before the one step, so the tap takes a single frame.
  Press(screenPoint);
  Release();
  Step();
}

bool ShopPlay::TapElement(const engine::GameObject* element) {
  engine::Vector2 at;
  if (!engine::InputDriver::ScreenCenterOf(element, at)) return false;
  Tap(at);
  return true;
}

bool PopupOpen(const BasePopup* popup) {
  return popup && popup->gameObject()->activeInHierarchy() &&
         popup->transform()->localPosition().magnitude() < 1.0f;
}

bool PopupAway(const BasePopup* popup) {
  // Not the opposite of PopupOpen: at a distance between 1 and 500 a popup is sliding and neither
  // holds, so a wait for either lasts until the slide is nearly done.
  return !popup || !popup->gameObject()->activeInHierarchy() ||
         popup->transform()->localPosition().magnitude() > 500.0f;
}

int ShopPlay::CloseOpenWindows() {
  int closed = 0;
  auto close = [this, &closed](engine::Button* exit, const std::function<bool()>& gone) {
    // A window counts as closed only when it is seen to be gone, not when its exit was merely
    // tapped.
    if (!exit || !TapElement(exit->gameObject())) return;
    if (StandUntil(gone, BasePopup::kSlideSeconds + 1.0f)) ++closed;
  };
  if (ConstructorPopup* chooser = ConstructorPopup::Instance.get(); PopupOpen(chooser))
    close(chooser->_exitButton.get(), [chooser] { return PopupAway(chooser); });
  if (UpgradeStatsPopup* upgrades = UpgradeStatsPopup::Instance.get(); PopupOpen(upgrades))
    close(upgrades->_exitButton.get(), [upgrades] { return PopupAway(upgrades); });
  Boosters* boosters = Boosters::Instance.get();
  OfferWindow* offer = boosters ? boosters->_offerWindow.get() : nullptr;
  if (offer && offer->isShowing) close(offer->_exitButton.get(), [offer] { return !offer->isShowing; });
  return closed;
}

}  // namespace shopplay
