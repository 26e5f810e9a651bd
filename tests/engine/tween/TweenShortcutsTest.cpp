/*
 * Runs two fades on one panel: the group's 0.5 s fade ends within the 0.6 s simulated, while the
 * image's 1 s fade is still under way when the object is destroyed, which must end it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

TEST(TweenShortcutsTest, FadesReachTheirEndAndDieWithTheirObject) {
  engine::testing::World world;
  GameObject* go = world.Create("panel");
  go->ReplaceTransform<RectTransform>();
  go->AddComponent<Canvas>();
  auto* group = go->AddComponent<CanvasGroup>();
  auto* image = go->AddComponent<Image>();
  TweenShortcuts::Fade(group, 0.0f, 0.5f);
  // Of the two handles only this one is kept, since its tween is the one that must outlast the run
  // and die with the object.
  Tween imageFade = TweenShortcuts::Fade(image, 0.25f, 1.0f);
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_TRUE(imageFade.IsActive());
  Object::Destroy(go);
  world.Step(2);  // destroyed at the end of the first frame, gone at the next advance
  EXPECT_FALSE(imageFade.IsActive());
}

}  // namespace
