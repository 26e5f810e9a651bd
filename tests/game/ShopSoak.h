#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/game/ShopPlay.h"

class ToyButton;
class ZonesCompositeRoot;

namespace shopplay {

// The shop's money, as its own state tells it: what the player, the tills, the piles and the
// bills in the air hold, and what came in and went out since the books were opened.
struct MoneyBooks {
  long heldAtStart = 0;
  long held = 0;
  // Paid by customers, made by the money safes.
  long earned = 0;
  // Paid into buy zones, spent on toys.
  long spent = 0;
  long Discrepancy() const { return held - (heldAtStart + earned - spent); }
  std::string Describe() const;
};

// A long stretch of play by a restless thumb: the stick is pushed in random directions for
// random times, with pauses, from a seeded generator, so a run repeats exactly. Everything
// goes through the real joystick.
class ShopSoak {
 public:
  ShopSoak(ShopPlay& play, std::uint64_t seed);

  // Starts the shop as a player who has bought every entry of the zones root's list and
  // finished the tutorial: starts it once to read the list, writes the keys and restarts.
  static bool StoreFullShop(ShopPlay& play);
  static ZonesCompositeRoot* Zones();
  // Saves the tutorial as finished (its last stage passed) in the running shop's store.
  static void WriteTutorialDone();

  // Opens the books on the running shop.
  void Begin();
  // Plays for a time. A window that the walk opened (a line's toy chooser, the upgrades, a
  // booster offer) is closed with its exit button before the next move, as a player would:
  // while one is up the stick does nothing.
  void Play(float seconds);
  // Ground distance the player has covered since the soak began, and windows closed.
  float MetresWalked() const { return metresWalked_; }
  int WindowsClosed() const { return windowsClosed_; }
  // Lets go and stands until every bill is on a pile or in a till: none on its way into a buy
  // zone (counted by the zone once it lands) or into the player's pocket (counted as it
  // left the pile), and none left lying about.
  bool Settle(float maxSeconds = 60.0f);
  // Bills out of the pool that no pile or till holds, and buy zones with bills on their way.
  static int BillsLoose();
  MoneyBooks Books() const;

  // Game objects in every loaded scene, those of the customers in the shop left out (they
  // come and go by the dozen).
  static std::size_t ObjectsBesideCustomers();
  static long ResidentKilobytes();

 private:
  long Held() const;
  long Earned() const;

  ShopPlay& play_;
  std::mt19937_64 random_;
  long heldAtStart_ = 0;
  long earnedAtStart_ = 0;
  long paidInAtStart_ = 0;
  float metresWalked_ = 0.0f;
  int windowsClosed_ = 0;
  // The toys not bought yet when the books opened, with their prices.
  std::vector<std::pair<engine::Ref<ToyButton>, int>> toysForSale_;
};

}  // namespace shopplay
