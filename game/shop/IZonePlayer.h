#pragma once

class ItemStack;

// What a zone needs of the player who walks into it: the stack the player carries, and whether
// the player stands still (zones that only trade with a player who has stopped). The player's
// component implements it; a zone finds it on the collider that entered its trigger.
class IZonePlayer {
 public:
  virtual ~IZonePlayer() = default;
  virtual ItemStack* CarriedStack() const = 0;
  virtual bool IsIdle() const = 0;
};
