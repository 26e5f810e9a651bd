#pragma once

// A composition root that restores saved state once every root has been composed.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual void LoadState() = 0;
};
