#pragma once

// A composition root that restores saved state after every root's load step.
class ILateLoadable {
 public:
  virtual ~ILateLoadable() = default;
  virtual void LateLoadState() = 0;
};
