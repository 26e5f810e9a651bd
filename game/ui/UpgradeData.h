#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

// The prices and values of one kind of upgrade row, level by level: entry i is the purchase
// that takes the row from level i+1 to i+2.
class UpgradeData : public engine::Asset {
 public:
  void Fields(engine::FieldVisitor& v) override;
  std::string Validate() const override;

  int MaxLevel() const { return static_cast<int>(_costsOnLevel.size()); }
  // `level` runs from 1 to MaxLevel().
  int CostOnLevel(int level) const { return _costsOnLevel.at(static_cast<std::size_t>(level - 1)); }
  float ValueOnLevel(int level) const { return _valueOnLevel.at(static_cast<std::size_t>(level - 1)); }

  std::vector<int> _costsOnLevel;
  std::vector<float> _valueOnLevel;
};
