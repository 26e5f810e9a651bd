/*
 * Drives tweens, sequences and the TweenAnimation component frame by frame in a simulated world
 * and compares what they write with values worked out by hand. Sixty steps make one second, so 30
 * steps put a 1 s tween at its middle. Targets are transforms, UI components or plain local floats
 * reached through getter and setter lambdas; these capture by reference, so the locals have to
 * live as long as the steps that use them. Time scale is static state, which the one test that
 * changes it sets back to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Absorbs the rounding that builds up when a second is added together from sixty frame times.
constexpr float kTol = 1e-3f;

TEST(EaseTest, EndsAreExactAndMiddlesHaveTheirShape) {
  struct Case {
    Ease ease;
    float middle;
  };
  // The middles follow from the formulas: 0.5 squared is 0.25 and 0.5 cubed is 0.125, while the
  // Out forms mirror them as 1 - 0.25 = 0.75 and 1 - 0.125 = 0.875. The InOut forms are symmetric
  // and cross 0.5.
  const Case cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                        {Ease::InOutQuad, 0.5f}, {Ease::InOutSine, 0.5f}, {Ease::InCubic, 0.125f},
                        {Ease::OutCubic, 0.875f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-5f) << static_cast<int>(c.ease);
  }
  // Walks the enum's own entries instead of the table above, so an ease added to the enum has its
  // two ends checked without a change here.
  for (const EnumEntry& e : EnumInfo<Ease>::Entries()) {
    auto ease = static_cast<Ease>(e.value);
    EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e.name;
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e.name;
  }
  // Out-back overshoots before settling: that is what makes a pop-in pop.
  float peak = 0.0f;
  for (int i = 0; i <= 100; ++i)
    peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
  EXPECT_GT(peak, 1.05f);
}

TEST(TweenTest, DefaultEaseIsOutQuadAtTheMiddle) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  // No ease is set. Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so 10 units become 7.5; a
  // linear tween would stand at 5.
  Tween::LocalMoveX(t, 10.0f, 1.0f);
  world.Step(30);
  EXPECT_NEAR(t->localPosition().x, 7.5f, kTol);
  world.Step(30);
  EXPECT_NEAR(t->localPosition().x, 10.0f, kTol);
}

TEST(TweenTest, StartValueIsReadWhenTheTweenFirstMoves) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  Tween::Scale(t, 2.0f, 1.0f).SetEase(Ease::Linear);
  t->SetLocalScale({0, 0, 0});  // changed after the call, before the first frame
  // Half way from 0 to 2 is 1. Had the start been taken at the call, when the scale was still 1,
  // the middle would be 1.5.
  world.Step(30);
  EXPECT_NEAR(t->localScale().x, 1.0f, kTol);
}

TEST(TweenTest, CompletionCallbackRunsOnceAndTheTweenDies) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  int calls = 0;
  Tween tw = Tween::Move(t, {1, 2, 3}, 0.5f).OnComplete([&] { ++calls; });
  // The tween lasts 30 frames, so 29 stop one short of the end.
  world.Step(29);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(tw.IsActive());
  world.Step(60);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tw.IsActive());
  // Compared exactly: the last frame has to land on the end value itself, not on a sum of small
  // moves.
  EXPECT_EQ(t->position(), (Vector3{1, 2, 3}));
  tw.Restart();  // a dead handle ignores everything
  tw.Kill(true);
  world.Step(10);
  EXPECT_EQ(calls, 1);
}

TEST(TweenTest, KillAllStopsEveryTweenOfItsTargetOnly) {
  engine::testing::World world;
  Transform* a = world.Create("a")->transform();
  Transform* b = world.Create("b")->transform();
  int completions = 0;
  Tween::LocalMove(a, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  Tween::Scale(a, 3.0f, 1.0f).OnComplete([&] { ++completions; });
  // A tween handed to a sequence still belongs to its target, so it has to be found by KillAll as
  // well.
  Sequence::Create().Append(Tween::LocalMoveY(a, 5.0f, 1.0f));
  Tween other = Tween::LocalMove(b, {10, 0, 0}, 1.0f);
  world.Step(10);
  const Vector3 pos = a->localPosition();
  const Vector3 scale = a->localScale();
  EXPECT_TRUE(Tween::IsTweening(a));
  // Three are counted: the move, the scale and the one inside the sequence. The tween on b is left
  // out.
  EXPECT_EQ(Tween::KillAll(a), 3);
  EXPECT_FALSE(Tween::IsTweening(a));
  world.Step(60);
  EXPECT_EQ(a->localPosition(), pos);
  EXPECT_EQ(a->localScale(), scale);
  EXPECT_EQ(completions, 0);
  // Ten frames before the kill and sixty after it exceed b's 60 frame tween, so it has reached its
  // end and its handle has died in the ordinary way.
  EXPECT_NEAR(b->localPosition().x, 10.0f, kTol);
  EXPECT_FALSE(other.IsActive());
}

TEST(TweenTest, KillAllWithCompleteJumpsToTheEndAndCallsBack) {
  engine::testing::World world;
  Transform* a = world.Create()->transform();
  int completions = 0;
  Tween::Scale(a, 3.0f, 1.0f).OnComplete([&] { ++completions; });
  world.Step(5);
  // With true the tween is finished inside the call: the end scale is written and the callback has
  // run before the next step.
  EXPECT_EQ(Tween::KillAll(a, true), 1);
  EXPECT_EQ(a->localScale(), (Vector3{3, 3, 3}));
  EXPECT_EQ(completions, 1);
  world.Step(5);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, DiesQuietlyWithItsDestroyedTarget) {
  engine::testing::World world;
  GameObject* go = world.Create();
  GameObject* holder = world.Create("holder");
  float value = 0.0f;
  int completions = 0;
  Tween moving = Tween::LocalMove(go->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  // This tween writes to a float, not to a component. The holder is passed only to tie its life to
  // an object, so destroying the holder has to stop it.
  Tween faded = Tween::Fade(
                    holder, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                    .OnComplete([&] { ++completions; });
  world.Step(5);
  Object::Destroy(go);
  Object::Destroy(holder);
  // Twice the length of both tweens. If either had survived its object, it would have completed by
  // now and raised the counter or brought the value to 1.
  world.Step(120);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(faded.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_LT(value, 1.0f);
}

TEST(TweenTest, PunchScaleSwingsAndReturnsToItsStart) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  t->SetLocalScale({2, 2, 2});
  Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 1.0f, 1, 1.0f);
  // The middle of the punch: the scale must be over 2.05, on a base of 2 with a swing of 0.1. The
  // second half brings it back to 2.
  world.Step(30);
  EXPECT_GT(t->localScale().x, 2.05f);
  world.Step(30);
  EXPECT_NEAR(t->localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(t->localScale().z, 2.0f, 1e-5f);
}

TEST(TweenTest, EndlessPunchPulsesAroundTheSameScaleUntilKilled) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  Tween pulse = Tween::PunchScale(t, {0.1f, 0.1f, 0.1f}, 1.0f, 1, 1.0f).SetLoops(-1);
  // Both start outside the range the scale can reach, so the first frame replaces them.
  float high = 0.0f, low = 10.0f;
  // Five full loops of 60 frames. Every loop has to swing from the same base of 1; the lower bound
  // catches a loop that dips under it.
  for (int i = 0; i < 300; ++i) {
    world.Step();
    high = std::max(high, t->localScale().x);
    low = std::min(low, t->localScale().x);
  }
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_GT(high, 1.09f);
  EXPECT_GE(low, 1.0f - 1e-5f);
  pulse.Kill();
  // Written after the kill. A tween still alive would overwrite it within the next ten frames.
  t->SetLocalScale({1, 1, 1});
  world.Step(10);
  EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST(TweenTest, RealTimeTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
  engine::testing::World world;
  float scaled = 0.0f, real = 0.0f;
  Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) makes the tween count unscaled time, the single difference from the one above.
  Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetUpdate(true);
  Time::timeScale = 0.0f;
  world.RunFor(1.0f);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(real, 1.0f);
  // The scaled tween has kept its whole duration while time stood still, so it needs this second
  // run to finish.
  Time::timeScale = 1.0f;
  world.RunFor(1.0f);
  EXPECT_EQ(scaled, 1.0f);
}

TEST(TweenTest, LoopsRestartOrYoyoAndCountDown) {
  engine::testing::World world;
  float restart = 0.0f, yoyo = 0.0f;
  int restartDone = 0, yoyoDone = 0;
  Tween::To([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .OnComplete([&] { ++restartDone; });
  Tween::To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++yoyoDone; });
  // The restarting tween is in its second climb at 0.5; the yoyo one is on its way back from 1 and
  // passes the same 0.5.
  world.Step(90);  // 1.5 s: second loop half done
  EXPECT_NEAR(restart, 0.5f, kTol);
  EXPECT_NEAR(yoyo, 0.5f, kTol);
  // The yoyo tween ends here, back at 0 after its two loops. The other one stands on the border
  // between its second and third loop, so its value is not checked at this point.
  world.Step(30);  // 2 s
  EXPECT_NEAR(yoyo, 0.0f, kTol);
  EXPECT_EQ(yoyoDone, 1);
  EXPECT_EQ(restartDone, 0);
  world.Step(60);  // 3 s
  EXPECT_NEAR(restart, 1.0f, kTol);
  EXPECT_EQ(restartDone, 1);
}

TEST(TweenTest, DelayHoldsTheStartAndPauseHoldsThePlace) {
  engine::testing::World world;
  float v = 0.0f;
  Tween tw = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.5f)
                 .SetAutoKill(false);
  // The delay is 30 frames, so after 29 the value is still untouched.
  world.Step(29);
  EXPECT_EQ(v, 0.0f);
  // Sixty frames in all: 30 of delay and 30 of movement, which is half of the 1 s tween.
  world.Step(31);
  EXPECT_NEAR(v, 0.5f, kTol);
  tw.Pause();
  world.Step(60);
  EXPECT_NEAR(v, 0.5f, kTol);
  tw.Play();
  // Only 30 frames were left after the pause. The surplus shows that the value stays at its end.
  world.Step(60);
  EXPECT_NEAR(v, 1.0f, kTol);
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_TRUE(tw.IsActive());  // kept for a restart
  tw.Restart();
  // Restart writes the start value at once, before any step.
  EXPECT_EQ(v, 0.0f);
  world.Step(60);  // the delay again, then half way
  EXPECT_NEAR(v, 0.5f, kTol);
}

TEST(SequenceTest, RunsStepsInOrderWithJoinsAndCallbacks) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  std::vector<std::string> log;
  float alpha = 1.0f;
  int done = 0;
  // The whole run takes 1.5 s, or 90 frames: move and fade together for 0.5 s, a gap of 0.5 s,
  // then the scale for 0.5 s. The callback waits for the longer of the two joined tweens, the
  // move, not for the 0.25 s fade.
  Sequence::Create()
      .Append(Tween::LocalMoveX(t, 1.0f, 0.5f).OnComplete([&] { log.push_back("moved"); }))
      .Join(Tween::Fade(
          t, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f))
      .AppendCallback([&] { log.push_back("callback at " + std::to_string(Time::frameCount)); })
      .AppendInterval(0.5f)
      .Append(Tween::Scale(t, 2.0f, 0.5f).OnComplete([&] { log.push_back("scaled"); }))
      .OnComplete([&] {
        log.push_back("done");
        ++done;
      });
  world.Step(15);  // 0.25 s: fade done, move half way
  EXPECT_NEAR(alpha, 0.0f, kTol);
  EXPECT_LT(t->localPosition().x, 1.0f);
  EXPECT_EQ(t->localScale().x, 1.0f);
  world.Step(15);  // 0.5 s
  // An assert, because the next lines index into the log.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "moved");
  EXPECT_EQ(log[1], "callback at 30");
  world.Step(29);  // the gap; the scale step has not begun
  EXPECT_EQ(t->localScale().x, 1.0f);
  // Frame 60 closes the gap, and the following 30 frames belong to the scale step.
  world.Step();
  world.Step(30);
  EXPECT_NEAR(t->localScale().x, 2.0f, kTol);
  EXPECT_EQ((std::vector<std::string>{log.begin() + 2, log.end()}),
            (std::vector<std::string>{"scaled", "done"}));
  world.Step(30);
  EXPECT_EQ(done, 1);
}

TEST(SequenceTest, ZeroLengthSequenceRunsEveryStepOnItsFirstFrame) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  std::vector<std::string> log;
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(t, 4.0f, 0.0f).OnComplete([&] { log.push_back("size"); }))
      .AppendCallback([&] { log.push_back("activate"); })
      .Append(Tween::Scale(t, 0.0f, 0.0f).OnComplete([&] { log.push_back("fade"); }))
      .AppendCallback([&] { log.push_back("finished"); })
      .OnComplete([&] { log.push_back("complete"); });
  // Building a sequence runs nothing, not even steps of zero length; they wait for the first
  // frame.
  EXPECT_TRUE(log.empty());
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"size", "activate", "fade", "finished", "complete"}));
  EXPECT_EQ(t->localPosition().x, 4.0f);
  EXPECT_EQ(t->localScale().x, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST(SequenceTest, StepsReadTheirStartWhenReachedSoAPulseReturnsToBase) {
  engine::testing::World world;
  Transform* t = world.Create()->transform();
  // Each step lasts 12 frames. The second one starts from the 1.1 the first has left and ends on
  // 1.
  Sequence::Create().Append(Tween::Scale(t, 1.1f, 0.2f)).Append(Tween::Scale(t, 1.0f, 0.2f));
  world.Step(12);
  EXPECT_NEAR(t->localScale().x, 1.1f, kTol);
  world.Step(12);
  EXPECT_NEAR(t->localScale().x, 1.0f, kTol);
}

TEST(SequenceTest, LoopingSequenceReplaysItsStepsAndCallbacks) {
  engine::testing::World world;
  float v = 0.0f;
  int calls = 0;
  Sequence::Create()
      .Append(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3);
  // One pass is 30 frames. The replay has to go from 0 again; if it took the current value, 1, as
  // its start there would be nothing left to move and the middle would read 1.
  world.Step(45);  // 0.75 s: second loop half way
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(v, 0.5f, kTol);
  world.Step(60);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(v, 1.0f, kTol);
}

TEST(TweenAnimationTest, AutoPlaysPausesAndRestarts) {
  engine::testing::World world;
  GameObject* go = world.Create();
  auto* anim = go->AddComponent<TweenAnimation>();
  // The fields can be filled in after AddComponent because the component starts its tween in the
  // first frame, not when it is added.
  anim->animationType = TweenAnimationType::LocalMove;
  anim->endValue = {2, 0, 0};
  anim->duration = 1.0f;
  anim->easeType = Ease::Linear;
  anim->loops = -1;
  anim->loopType = LoopType::Yoyo;
  world.Step(31);  // started in the first frame, then 0.5 s
  // One frame moves the object by 2 / 60 = 0.033, so the tolerance of 0.05 forgives one frame of
  // offset at the start.
  EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 0.05f);
  anim->Pause();
  const float held = go->transform()->localPosition().x;
  world.Step(20);
  EXPECT_EQ(go->transform()->localPosition().x, held);
  EXPECT_FALSE(anim->isPlaying());
  anim->Play();
  // Half a second more brings the yoyo close to its turning point at 2. Whether just before or
  // just after it, the position is well above the held one.
  world.Step(30);
  EXPECT_GT(go->transform()->localPosition().x, held);
  anim->Restart();
  EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
  EXPECT_TRUE(anim->isPlaying());
}

TEST(TweenAnimationTest, WithoutAutoPlayWaitsForPlay) {
  engine::testing::World world;
  GameObject* go = world.Create();
  auto* anim = go->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimationType::LocalRotate;
  // Keeps the full 360 degrees. The shortest way from 0 to 360 is no turn at all, and the object
  // would stand still.
  anim->rotateMode = RotateMode::FastBeyond360;
  anim->endValue = {0, 0, 360};
  anim->easeType = Ease::Linear;
  anim->autoPlay = false;
  world.Step(30);
  EXPECT_FALSE(anim->isPlaying());
  anim->Play();
  world.Step(15);  // a quarter turn: the long way round is kept
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 0.5f);
}

// Editor-made animations of the interface fade panels and recolour images.
TEST(TweenAnimationTest, FadesACanvasGroupOrAGraphicAndRecoloursAGraphic) {
  engine::testing::World world;
  GameObject* panel = world.Create("panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* fade = panel->AddComponent<TweenAnimation>();
  fade->animationType = TweenAnimationType::Fade;
  fade->endAlpha = 0.0f;
  fade->easeType = Ease::Linear;

  GameObject* icon = world.Create("icon");
  auto* image = icon->AddComponent<Image>();
  auto* iconFade = icon->AddComponent<TweenAnimation>();
  iconFade->animationType = TweenAnimationType::Fade;
  // Relative: the end is the current alpha of 1 plus -0.5, so 0.5, and the middle is 0.75.
  iconFade->endAlpha = -0.5f;
  iconFade->isRelative = true;
  iconFade->easeType = Ease::Linear;

  GameObject* label = world.Create("label");
  auto* tinted = label->AddComponent<Image>();
  auto* colour = label->AddComponent<TweenAnimation>();
  colour->animationType = TweenAnimationType::Color;
  colour->endColor = Color{1, 0, 0, 1};
  colour->easeType = Ease::Linear;

  world.Step(31);  // started in the first frame, then 0.5 s
  EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
  EXPECT_NEAR(image->color().a, 0.75f, 0.02f);
  // White turns to red, so green falls from 1 to 0 while red stays at 1 throughout.
  EXPECT_NEAR(tinted->color().g, 0.5f, 0.02f);
  EXPECT_EQ(tinted->color().r, 1.0f);
  world.Step(40);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
  EXPECT_EQ(tinted->color(), (Color{1, 0, 0, 1}));

  // Nothing to fade: said, and nothing plays.
  auto* bare = world.Create("bare")->AddComponent<TweenAnimation>();
  bare->animationType = TweenAnimationType::Fade;
  // Auto play tries to start in this first frame, which is when the missing target is noticed and
  // logged.
  world.Step();
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "\"bare\" has no canvas group or graphic to fade"));
  EXPECT_FALSE(bare->isPlaying());
}

}  // namespace
