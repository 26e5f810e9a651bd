#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"

// Every scene, template and asset the game ships must load: a game test, as the scenes are
// made of the game's components.
TEST(SceneDataFolder, EveryFileUnderDataLoads) {
  engine::testing::World world;
  engine::DataCheck::Report report = engine::DataCheck::Run(engine::DataDirectory::DefaultRoot());
  std::string all;
  for (auto& p : report.problems) all += p + "\n";
  EXPECT_TRUE(report.problems.empty()) << all;
}

// A punch adds to the scale it shakes, so on a world-space sign (a canvas scaled down to metres)
// a punch written as for a screen element swells the sign over the whole view.
TEST(SceneDataFolder, EveryPunchIsAFractionOfTheScaleItShakes) {
  engine::testing::World world;
  const std::filesystem::path root = engine::DataDirectory::DefaultRoot();
  int punches = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "templates")) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = entry.path().lexically_relative(root).generic_string();
    engine::Template* tpl = engine::Template::Load(path);
    ASSERT_NE(tpl, nullptr) << path;
    std::vector<engine::TweenAnimation*> tweens;
    tpl->root()->GetComponentsInChildren<engine::TweenAnimation>(tweens, true);
    for (engine::TweenAnimation* t : tweens) {
      if (t->animationType != engine::TweenAnimationType::PunchScale) continue;
      ++punches;
      const engine::Transform* shaken = t->target ? t->target.get() : t->transform();
      const engine::Vector3 s = shaken->localScale();
      const engine::Vector3 p = t->endValue;
      EXPECT_TRUE(std::fabs(p.x) <= 0.5f * std::fabs(s.x) && std::fabs(p.y) <= 0.5f * std::fabs(s.y) &&
                  std::fabs(p.z) <= 0.5f * std::fabs(s.z))
          << path << ": " << t->gameObject()->name() << " punches (" << p.x << ", " << p.y << ", " << p.z
          << ") on a scale of (" << s.x << ", " << s.y << ", " << s.z << ")";
    }
  }
  EXPECT_GT(punches, 0);
}
