/*
 * Drives the state machine frame by frame and checks which behaviours it calls, in which order,
 * and which transition it takes. Test behaviours write to a shared journal; the fixture points it
 * at its own log, and Frame returns the lines of one step. A controller holds the states,
 * parameters and transitions as data, while each Animator has its own behaviour objects for the
 * class names in it. As the tests expect it, a step takes one transition at most and the first
 * step after enabling only enters the default state, so they step once before looking for a
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Global because the behaviours are created from their class names, so a test has no constructor
// to pass a log to. Null outside the fixture's tests, where Note writes nothing.
std::vector<std::string>* journal = nullptr;

// Writes what the machine calls into the journal; the take state also does what a take does:
// clears "IsTargetReached" on every update.
struct Recorder : StateMachineBehaviour {
  virtual const char* label() const = 0;
  void OnStateEnter(Animator&) override { Note("enter"); }
  void OnStateUpdate(Animator& a) override {
    Note("update");
    ++updates;
    Act(a);
  }
  void OnStateExit(Animator&) override { Note("exit"); }
  virtual void Act(Animator&) {}
  void Note(const char* what) const {
    if (journal) journal->push_back(std::string(what) + " " + label());
  }
  int updates = 0;
};
struct WalkState : Recorder {
  const char* label() const override { return "walk"; }
};
struct TakeState : Recorder {
  const char* label() const override { return "take"; }
  // With the flag cleared, the Take to Walk transition is open at the next update.
  void Act(Animator& a) override { a.SetBool("IsTargetReached", false); }
};
struct PayState : Recorder {
  const char* label() const override { return "pay"; }
};
struct EndState : StateMachineBehaviour {
  // The bot goes at the end of the frame, not inside this call, so the animator is still there
  // when the machine carries on.
  void OnStateEnter(Animator& a) override {
    ++ended;
    Object::Destroy(a.gameObject());
  }
  int ended = 0;
};
// Registration makes a class known by its name, which is how AddState refers to it.
ENGINE_REGISTER_STATE_BEHAVIOUR(WalkState);
ENGINE_REGISTER_STATE_BEHAVIOUR(TakeState);
ENGINE_REGISTER_STATE_BEHAVIOUR(PayState);
ENGINE_REGISTER_STATE_BEHAVIOUR(EndState);

using Mode = AnimatorConditionMode;

// The shape of the customer's machine.
void BuildShopper(AnimatorController& c) {
  // Order matters: leaving for End comes before Take and Pay, so a shopper who is done leaves even
  // with toys left to buy. Greater 0 and Equals 0 can't both hold, so Take and Pay never compete.
  c.AddParameter("IsTargetReached", AnimatorParameterType::Bool)
      .AddParameter("IsEndOfShopping", AnimatorParameterType::Bool)
      .AddParameter("ToysCountToBuy", AnimatorParameterType::Int)
      .AddState("Walk", {"WalkState"})
      .AddState("Take", {"TakeState"})
      .AddState("Pay", {"PayState"})
      .AddState("End", {"EndState"})
      .AddTransition("Walk", "End", {{"IsTargetReached", Mode::If, 0}, {"IsEndOfShopping", Mode::If, 0}})
      .AddTransition("Walk", "Take", {{"IsTargetReached", Mode::If, 0}, {"ToysCountToBuy", Mode::Greater, 0}})
      .AddTransition("Walk", "Pay", {{"IsTargetReached", Mode::If, 0}, {"ToysCountToBuy", Mode::Equals, 0}})
      .AddTransition("Take", "Walk", {{"IsTargetReached", Mode::IfNot, 0}})
      .AddTransition("Pay", "Walk", {{"IsTargetReached", Mode::IfNot, 0}});
}

struct AnimatorFixture : ::testing::Test {
  engine::testing::World world;
  AnimatorController controller;
  std::vector<std::string> log;
  GameObject* bot = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    journal = &log;
    BuildShopper(controller);
    bot = world.Create("bot");
    animator = bot->AddComponent<Animator>();
    // Off until a test enables it, so parameters can be set and behaviours looked up before the
    // machine starts.
    animator->SetEnabled(false);
    animator->SetController(&controller);
  }
  // The log dies with the fixture; behaviours in later tests must not write to it.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> Frame() {
    log.clear();
    world.Step();
    return log;
  }
};

using Lines = std::vector<std::string>;

TEST_F(AnimatorFixture, TransitionsRunExitEnterThenUpdateAndTheTakeStateRunsOncePerWayOut) {
  EXPECT_TRUE(Frame().empty());  // switched off: nothing at all
  animator->SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"enter walk", "update walk"}));
  EXPECT_EQ(Frame(), (Lines{"update walk"}));
  animator->SetInteger("ToysCountToBuy", 2);
  animator->SetBool("IsTargetReached", true);
  EXPECT_EQ(Frame(), (Lines{"exit walk", "enter take", "update take"}));
  // The take cleared the flag in its update; the next update leaves before taking again.
  EXPECT_EQ(Frame(), (Lines{"exit take", "enter walk", "update walk"}));
  EXPECT_EQ(animator->GetBehaviour<TakeState>()->updates, 1);
  // With no toys left the same flag leads to Pay. PayState doesn't clear it, so the next frame
  // stays there.
  animator->SetInteger("ToysCountToBuy", 0);
  animator->SetBool("IsTargetReached", true);
  EXPECT_EQ(Frame(), (Lines{"exit walk", "enter pay", "update pay"}));
  EXPECT_EQ(Frame(), (Lines{"update pay"}));
  EXPECT_EQ(animator->currentStateName(), "Pay");
}

TEST_F(AnimatorFixture, FirstMatchingTransitionInDataOrderWins) {
  animator->SetEnabled(true);
  world.Step();
  animator->SetBool("IsEndOfShopping", true);
  animator->SetInteger("ToysCountToBuy", 3);
  animator->SetBool("IsTargetReached", true);  // both End and Take are open; End comes first
  Ref<GameObject> alive(bot);
  world.Step();  // the end state destroys the bot at the end of the frame
  EXPECT_FALSE(alive);
}

TEST_F(AnimatorFixture, BehavioursExistBeforeTheMachineRunsAndEnablingStartsOverAtTheDefault) {
  WalkState* walk = animator->GetBehaviour<WalkState>();
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(animator->currentStateName(), "");
  // Set while the animator is off, yet kept: the first step only enters Walk, the second finds
  // both conditions true and goes to Take.
  animator->SetBool("IsTargetReached", true);
  animator->SetInteger("ToysCountToBuy", 1);
  animator->SetEnabled(true);
  world.Step();
  EXPECT_EQ(animator->currentStateName(), "Walk");
  world.Step();
  EXPECT_EQ(animator->currentStateName(), "Take");
  animator->SetEnabled(false);
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_FALSE(animator->GetBool("IsTargetReached"));  // the take's last write is kept
  animator->SetEnabled(true);
  // It was in Take when switched off; enabling starts again at Walk, and the cleared flag keeps it
  // there.
  EXPECT_EQ(Frame(), (Lines{"enter walk", "update walk"}));
  EXPECT_EQ(animator->GetBehaviour<WalkState>(), walk);  // same instances throughout
}

TEST(AnimatorTest, EachAnimatorHasItsOwnBehaviourPerClassAndState) {
  engine::testing::World world;
  AnimatorController c;
  c.AddParameter("go", AnimatorParameterType::Trigger)
      .AddState("A", {"WalkState"})
      .AddState("B", {"WalkState", "PayState"});
  auto* first = world.Create()->AddComponent<Animator>();
  auto* second = world.Create()->AddComponent<Animator>();
  first->SetController(&c);
  second->SetController(&c);
  // WalkState is named by A and by B, which makes two objects for each animator.
  EXPECT_EQ(first->GetBehaviours<WalkState>().size(), 2u);
  EXPECT_NE(first->GetBehaviour<WalkState>(), second->GetBehaviour<WalkState>());
  EXPECT_EQ(first->GetBehaviour<WalkState>(), first->GetBehaviours<WalkState>()[0]);
  EXPECT_EQ(first->GetBehaviour<TakeState>(), nullptr);
}

TEST(AnimatorTest, AnyStateTriggersAndExitTimes) {
  engine::testing::World world;
  AnimatorController c;
  // Jump goes back to Idle without a condition, once 0.5 s in the state have passed.
  c.AddParameter("Jump", AnimatorParameterType::Trigger)
      .AddParameter("Speed", AnimatorParameterType::Float)
      .AddState("Idle")
      .AddState("Run")
      .AddState("Jump")
      .AddTransition(AnimatorController::kAnyState, "Jump", {{"Jump", Mode::If, 0}})
      .AddTransition("Idle", "Run", {{"Speed", Mode::Greater, 0.1f}})
      .AddTransition("Jump", "Idle", {}, true, 0.5f);
  auto* a = world.Create()->AddComponent<Animator>();
  a->SetController(&c);
  world.Step();
  a->SetFloat("Speed", 1.0f);
  a->SetTrigger("Jump");  // any-state transitions are checked first
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Jump");
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Jump");  // the trigger was used up, no re-entry
  // After 1 + 27 steps in Jump the half second is not up yet; two more make it 30.
  world.Step(27);
  EXPECT_EQ(a->currentStateName(), "Jump");
  world.Step(2);  // half a second in the state
  EXPECT_EQ(a->currentStateName(), "Idle");
  // Speed has been 1 all along, but the last transition only led to Idle; the one from Idle to Run
  // waits for the next update.
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Run");
}

TEST(AnimatorTest, ControllerDataProblemsAreNamed) {
  struct Case {
    const char* what;
    std::function<void(AnimatorController&)> edit;
    const char* fragment;
  };
  const Case cases[] = {
      {"unknown target state", [](auto& c) { c.AddTransition("A", "Nowhere", {}); }, "no state \"Nowhere\""},
      {"unknown parameter",
       [](auto& c) {
         c.AddTransition("A", "A", {{"Missing", Mode::If, 0}});
       },
       "no parameter \"Missing\""},
      {"unknown behaviour", [](auto& c) { c.AddState("C", {"NoSuchBehaviour"}); }, "\"NoSuchBehaviour\""},
      {"bool compared as a number",
       [](auto& c) {
         c.AddTransition("A", "A", {{"Flag", Mode::Greater, 1}});
       },
       "doesn't fit its type"},
      {"duplicate state", [](auto& c) { c.AddState("A"); }, "declared twice"},
      {"missing default", [](auto& c) { c.defaultState = "Z"; }, "no default state \"Z\""},
  };
  for (const Case& k : cases) {
    AnimatorController c;
    // Each case starts from a controller that passes, so the message found afterwards comes from
    // the edit.
    c.AddParameter("Flag", AnimatorParameterType::Bool).AddState("A");
    EXPECT_EQ(c.Validate(), "") << k.what;
    k.edit(c);
    c.Invalidate();
    EXPECT_NE(c.Validate().find(k.fragment), std::string::npos) << k.what << ": " << c.Validate();
  }
  engine::testing::World world;
  AnimatorController bad;
  bad.SetName("customer");
  bad.AddState("A", {"Nope"});
  auto* a = world.Create("bot")->AddComponent<Animator>();
  // A controller with a problem is logged under its name, and setting an unknown parameter on the
  // animator afterwards is logged as a warning.
  a->SetController(&bad);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "controller \"customer\""));
  a->SetBool("Missing", true);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "parameter \"Missing\" does not exist"));
}

}  // namespace

// Parameters set by name every frame are remembered by name: more names than are remembered,
// in a changing order, and names set again after the controller gained one in front, each
// reach their own value, as the machine's transitions see it.
TEST(AnimatorTest, EveryParameterSetByNameKeepsItsOwnValue) {
  engine::testing::World world;
  AnimatorController c;
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F"};
  for (const std::string& n : names) c.AddParameter(n, AnimatorParameterType::Int);
  // 52 is what F holds after the last round: 10 * 5 + 2. The earlier 50 and 51 would not open the
  // transition.
  c.AddState("Idle").AddState("Hit").AddTransition("Idle", "Hit", {{"F", Mode::Equals, 52}});
  auto* a = world.Create()->AddComponent<Animator>();
  a->SetController(&c);
  world.Step();
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Forwards and backwards, from a different start each round: every name once a round.
      const std::size_t step = round % 2 ? 5 : 1;
      // Steps of 1 and 5 both reach all six names, as neither shares a factor with 6. Round 1 goes
      // 1, 0, 5, 4, 3, 2.
      const std::size_t k = (i * step + static_cast<std::size_t>(round)) % names.size();
      a->SetInteger(names[k], static_cast<int>(10 * k) + round);
    }
  for (std::size_t k = 0; k < names.size(); ++k)
    EXPECT_EQ(a->GetInteger(names[k]), static_cast<int>(10 * k) + 2);
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Hit");

  AnimatorParameter first;
  first.name = "First";
  // Every old parameter moves up one place, F from 5 to 6; a position remembered from before would
  // now hit E.
  c.parameters.insert(c.parameters.begin(), first);
  c.Invalidate();
  a->SetController(&c);
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Idle");
  a->SetInteger("F", 52);
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Hit");
}
