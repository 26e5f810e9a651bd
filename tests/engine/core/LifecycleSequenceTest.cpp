/*
 * Checks what happens when game code destroys, deactivates, moves, clones or creates objects from
 * inside a callback the engine is still running. A scripted behaviour writes its steps to a
 * journal and runs one armed action at a chosen step; tests then step a world and read the
 * journal, Refs and engine counts. The fixture points the global journal at its log and clears it
 * before its world goes, while teardown tests that need a journal set it by hand around a block
 * that ends the world. Other behaviours do the same to coroutines, events, clones, scenes and
 * engine systems.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Game code does surprising things from its callbacks: this behaviour runs a script at any
// step and writes each step it receives to a shared journal, so a test can check both that
// nothing crashed and that a destroyed object heard nothing more.
enum class Step { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

// Null while no test is recording, which includes the fixture's own world teardown, so writers
// must check it first. The log it points to must outlive the steps written to it.
std::vector<std::string>* journal = nullptr;

class Scripted : public Behaviour {
 public:
  // On an active object, a plain AddComponent<Scripted>() logs Awake and OnEnable under "s" before
  // the caller can rename it; Add() sets the tag in the constructor instead.
  std::string tag = "s";
  std::function<void(Scripted&)> script;
  Step when = Step::Update;
  int fired = 0;

  void Awake() override { Run(Step::Awake, ".Awake"); }
  void OnEnable() override { Run(Step::OnEnable, ".OnEnable"); }
  void Start() override { Run(Step::Start, ".Start"); }
  void Update() override { Run(Step::Update, ".Update"); }
  void LateUpdate() override { Run(Step::LateUpdate, ".LateUpdate"); }
  void OnDisable() override { Run(Step::OnDisable, ".OnDisable"); }
  void OnDestroy() override { Run(Step::OnDestroy, ".OnDestroy"); }

 private:
  void Run(Step step, const char* what) {
    if (journal) journal->push_back(tag + what);
    // fired goes up only when the step matches and a script is set, so other steps don't use up
    // the one run. It rises before the script is called, so a script that brings about the same
    // step again can't recurse.
    if (step != when || !script || fired++ > 0) return;
    script(*this);
    // Touch this behaviour after its script: if the script freed it, the sanitizer says so.
    if (journal) journal->push_back(tag + (IsAlive() ? "" : " dead") + " after" + what);
  }
};

// The plain steps a behaviour received after its OnDestroy (there must be none).
std::vector<std::string> AfterDestroy(const std::vector<std::string>& log, const std::string& tag) {
  std::vector<std::string> out;
  bool destroyed = false;
  for (const std::string& e : log) {
    // An entry must begin with the tag and a dot, so for tag "s" the line "s after.OnDestroy"
    // written by Run is passed over.
    if (e.rfind(tag + ".", 0) != 0) continue;
    // Tested before the flag is set, so the first OnDestroy isn't reported but a second one would
    // be.
    if (destroyed) out.push_back(e);
    if (e == tag + ".OnDestroy") destroyed = true;
  }
  return out;
}

// Compares whole entries, so a count of "c.Update" leaves out "c dead after.Update".
int CountOf(const std::vector<std::string>& log, const std::string& entry) {
  int n = 0;
  for (const std::string& e : log) n += e == entry ? 1 : 0;
  return n;
}

// TearDown runs before the members are destroyed, so the steps a dying world sends out find a null
// journal and go unrecorded. A test that must see teardown steps therefore manages its own world
// and log.
class LifecycleSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  engine::testing::World world;

  // A scripted behaviour, added to `go` with the script armed for `when`.
  Scripted* Add(GameObject* go, const std::string& tag, Step when, std::function<void(Scripted&)> script) {
    // Awake and OnEnable run inside AddComponent, so the script must be armed before that.
    pendingTag = tag;
    pendingWhen = when;
    pendingScript = std::move(script);
    return go->AddComponent<Armed>(this);
  }

  // Takes over the pending values in its constructor, which has finished by the time the engine
  // can call Awake. Moving the script leaves the fixture's one spent, so Add sets the three values
  // anew for each behaviour.
  struct Armed : Scripted {
    explicit Armed(LifecycleSequenceTest* t) {
      tag = t->pendingTag;
      when = t->pendingWhen;
      script = std::move(t->pendingScript);
    }
  };
  std::string pendingTag;
  Step pendingWhen = Step::Update;
  std::function<void(Scripted&)> pendingScript;
};

// One row of the table: at step `when`, the script does `action` to its own object or component.
struct SelfCase {
  const char* name;
  Step when;
  // What the script does to its own object.
  enum Action { DestroyObject, DestroyObjectNow, DestroySelfNow, Deactivate } action;
  bool destroyOnDisable;  // the OnDisable case needs something to disable the object first
};

class SelfSequenceTest : public LifecycleSequenceTest, public ::testing::WithParamInterface<SelfCase> {};

// Arms the row's action, runs two frames, then brings about the disable or destroy that some rows
// wait for. Two more frames follow, so that a deferred destroy takes effect and a step sent to a
// dead behaviour would show in the log.
TEST_P(SelfSequenceTest, ObjectActingOnItselfFromItsOwnStepIsSafeAndHearsNothingAfterOnDestroy) {
  const SelfCase& c = GetParam();
  GameObject* go = world.Create("self");
  Ref<GameObject> ref(go);
  // A neighbour on the same object must not be disturbed in its own loop either.
  Add(go, "n", Step::Update, nullptr);
  Add(go, "s", c.when, [&c](Scripted& me) {
    switch (c.action) {
      case SelfCase::DestroyObject:
        Object::Destroy(me.gameObject());
        break;
      case SelfCase::DestroyObjectNow:
        Object::DestroyImmediate(me.gameObject());
        break;
      case SelfCase::DestroySelfNow:
        // Destroys the component rather than its object, so the object and its neighbour n can
        // live on.
        Object::DestroyImmediate(&me);
        break;
      case SelfCase::Deactivate:
        me.gameObject()->SetActive(false);
        break;
    }
  });
  world.Step(2);
  // The frames above bring about neither OnDisable nor OnDestroy by themselves, so these rows need
  // a push from outside.
  if (c.when == Step::OnDisable && ref) ref->SetActive(false);
  if (c.when == Step::OnDestroy && ref) Object::Destroy(ref.get());
  world.Step(2);

  int afters = 0;
  // Run writes "s after.Update" or "s dead after.Update" once the script returns, and both contain
  // " after.". Neighbour n has no script and writes neither, so the total is the number of script
  // runs.
  for (const std::string& e : log) afters += e.find(" after.") != std::string::npos ? 1 : 0;
  EXPECT_EQ(afters, 1) << "the script ran once";
  // Zero is allowed because in a row such as DeactivateInUpdate nothing destroys the object before
  // this check.
  EXPECT_LE(CountOf(log, "s.OnDestroy"), 1);
  EXPECT_TRUE(AfterDestroy(log, "s").empty()) << ::testing::PrintToString(AfterDestroy(log, "s"));
  EXPECT_TRUE(AfterDestroy(log, "n").empty()) << ::testing::PrintToString(AfterDestroy(log, "n"));
  if (c.action == SelfCase::DestroyObject || c.action == SelfCase::DestroyObjectNow) {
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountOf(log, "s.OnDestroy"), 1);
  }
  // In the OnDestroy row the whole object was destroyed from outside, so there is nothing left to
  // search. Where the object survives, it must no longer list s.
  if (c.action == SelfCase::DestroySelfNow && ref) {
    for (Scripted* left : ref->GetComponents<Scripted>()) EXPECT_NE(left->tag, "s");
  }
  // The OnDestroy row is left out because its object is gone and can't be asked for its state.
  if (c.action == SelfCase::Deactivate && c.when != Step::OnDestroy) {
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->activeSelf());
  }
}

// Row names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, SelfSequenceTest,
    ::testing::Values(SelfCase{"DestroyInAwake", Step::Awake, SelfCase::DestroyObject, false},
                      SelfCase{"DestroyNowInAwake", Step::Awake, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroySelfNowInAwake", Step::Awake, SelfCase::DestroySelfNow, false},
                      SelfCase{"DeactivateInAwake", Step::Awake, SelfCase::Deactivate, false},
                      SelfCase{"DestroyInOnEnable", Step::OnEnable, SelfCase::DestroyObject, false},
                      SelfCase{"DestroyNowInOnEnable", Step::OnEnable, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroySelfNowInOnEnable", Step::OnEnable, SelfCase::DestroySelfNow, false},
                      SelfCase{"DeactivateInOnEnable", Step::OnEnable, SelfCase::Deactivate, false},
                      SelfCase{"DestroyInStart", Step::Start, SelfCase::DestroyObject, false},
                      SelfCase{"DestroyNowInStart", Step::Start, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroySelfNowInStart", Step::Start, SelfCase::DestroySelfNow, false},
                      SelfCase{"DeactivateInStart", Step::Start, SelfCase::Deactivate, false},
                      SelfCase{"DestroyInUpdate", Step::Update, SelfCase::DestroyObject, false},
                      SelfCase{"DestroyNowInUpdate", Step::Update, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroySelfNowInUpdate", Step::Update, SelfCase::DestroySelfNow, false},
                      SelfCase{"DeactivateInUpdate", Step::Update, SelfCase::Deactivate, false},
                      SelfCase{"DestroyNowInLateUpdate", Step::LateUpdate, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroyInOnDisable", Step::OnDisable, SelfCase::DestroyObject, true},
                      SelfCase{"DestroyNowInOnDisable", Step::OnDisable, SelfCase::DestroyObjectNow, true},
                      SelfCase{"DestroySelfNowInOnDisable", Step::OnDisable, SelfCase::DestroySelfNow, true},
                      SelfCase{"DestroyNowInOnDestroy", Step::OnDestroy, SelfCase::DestroyObjectNow, false},
                      SelfCase{"DestroySelfNowInOnDestroy", Step::OnDestroy, SelfCase::DestroySelfNow, false},
                      SelfCase{"DeactivateInOnDestroy", Step::OnDestroy, SelfCase::Deactivate, false}),
    [](const ::testing::TestParamInfo<SelfCase>& p) { return std::string(p.param.name); });

// c destroys the object above its own, so c, its neighbour c2 and both objects go while c's Update
// is still running.
TEST_F(LifecycleSequenceTest, ChildDestroyingItsParentNowFromItsUpdateTakesTheWholeFamily) {
  GameObject* parent = world.Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Ref<GameObject> pref(parent), cref(child);
  Add(parent, "p", Step::Update, nullptr);
  Add(child, "c", Step::Update,
      [](Scripted& me) { Object::DestroyImmediate(me.transform()->parent()->gameObject()); });
  Add(child, "c2", Step::Update, nullptr);
  world.Step(2);
  EXPECT_FALSE(pref);
  EXPECT_FALSE(cref);
  // Run builds this from the tag, " dead", " after" and ".Update": c was no longer alive when its
  // script returned, yet it could still finish the call.
  EXPECT_EQ(CountOf(log, "c dead after.Update"), 1);
  EXPECT_TRUE(AfterDestroy(log, "c2").empty()) << ::testing::PrintToString(log);
  EXPECT_TRUE(AfterDestroy(log, "p").empty());
}

// The parent's deactivation reaches a, whose OnDisable then changes the list of children being
// deactivated. Both children must end in the state their new parent gives them, not the one the
// cascade was handing out.
TEST_F(LifecycleSequenceTest, ChildReparentingDuringADeactivationCascadeEndsUpActiveWhereItWent) {
  GameObject* parent = world.Create("parent");
  GameObject* elsewhere = world.Create("elsewhere");
  GameObject* a = GameObject::Create("a", parent->transform());
  GameObject* b = GameObject::Create("b", parent->transform());
  // a leaves the family as it hears of the deactivation; b is moved by a as well.
  Add(a, "a", Step::OnDisable, [elsewhere, b](Scripted& me) {
    me.transform()->SetParent(elsewhere->transform(), false);
    b->transform()->SetParent(elsewhere->transform(), false);
  });
  Add(b, "b", Step::Update, nullptr);
  world.Step();
  parent->SetActive(false);
  EXPECT_EQ(a->transform()->parent(), elsewhere->transform());
  EXPECT_EQ(b->transform()->parent(), elsewhere->transform());
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_TRUE(b->activeInHierarchy());
  // Drops the cascade's steps so that the counts below cover a single frame.
  log.clear();
  world.Step();
  EXPECT_EQ(CountOf(log, "a.Update"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(CountOf(log, "b.Update"), 1);
  // Reparenting back under the inactive parent deactivates again.
  a->transform()->SetParent(parent->transform(), false);
  // a's script has already had its one run, so the OnDisable from this move doesn't carry it away
  // again.
  EXPECT_FALSE(a->activeInHierarchy());
}

// Has no end of its own, so a routine that was kept by mistake would go on counting. The counter
// is written through a pointer and must outlive the routine.
Routine Forever(int* resumes) {
  for (;;) {
    ++*resumes;
    co_await NextFrame{};
  }
}

// `when` is the step that starts the routine and byDeactivation is how that step is brought about.
// Destroying an enabled object sends OnDisable too, hence two rows for that step.
struct RoutineCase {
  const char* name;
  Step when;
  bool byDeactivation;  // else by destroying the object
};

class RoutineFromEndTest : public LifecycleSequenceTest, public ::testing::WithParamInterface<RoutineCase> {};

// The script starts a routine just as its owner is disabled or destroyed. resumes must stay 0, so
// not even the part before the first co_await may run, and the handle and the engine's count must
// show that nothing was kept.
TEST_P(RoutineFromEndTest, RoutineStartedAsTheBehaviourGoesNeverRunsNorStays) {
  const RoutineCase& c = GetParam();
  GameObject* go = world.Create("go");
  int resumes = 0;
  RoutineHandle handle{};
  // The script refers to this test's locals, and in the deactivation row its behaviour outlives
  // them. Run's limit of one run keeps it from being called again at world teardown.
  Add(go, "s", c.when, [&](Scripted& me) { handle = me.StartCoroutine(Forever(&resumes)); });
  world.Step();
  if (c.byDeactivation)
    go->SetActive(false);
  else
    Object::DestroyImmediate(go);
  world.Step(3);
  EXPECT_EQ(resumes, 0);
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.engine().routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EndSteps, RoutineFromEndTest,
                         ::testing::Values(RoutineCase{"OnDisableByDeactivation", Step::OnDisable, true},
                                           RoutineCase{"OnDisableByDestroy", Step::OnDisable, false},
                                           RoutineCase{"OnDestroy", Step::OnDestroy, false}),
                         [](const ::testing::TestParamInfo<RoutineCase>& p) {
                           return std::string(p.param.name);
                         });

// Leaving the block destroys the world and so sends OnDestroy to a live behaviour. resumes is
// declared outside because it must outlast that.
TEST(LifecycleTeardownTest, RoutineStartedFromOnDestroyAtTeardownNeverRuns) {
  int resumes = 0;
  {
    engine::testing::World world;
    auto* s = world.Create("go")->AddComponent<Scripted>();
    // Set after AddComponent, which is early enough for OnDestroy but would be too late for Awake
    // and OnEnable.
    s->when = Step::OnDestroy;
    s->script = [&](Scripted& me) { me.StartCoroutine(Forever(&resumes)); };
    world.Step();
  }
  EXPECT_EQ(resumes, 0);
}

// Has no steps of its own; it is an owner through which routines are started and stopped.
struct Host : Behaviour {};

// Left alone, it counts 1, waits a frame, calls midway, counts 2, waits again and counts 3; Outer
// then adds the fourth. The final count tells how far the pair got.
Routine Inner(int* steps, std::function<void()> midway) {
  ++*steps;
  co_await NextFrame{};
  midway();
  ++*steps;
  co_await NextFrame{};
  ++*steps;
}

// midway is moved on into Inner's parameters, which live in Inner's coroutine frame, so it is
// still there after the first wait.
Routine Outer(int* steps, std::function<void()> midway) {
  co_await Inner(steps, std::move(midway));
  ++*steps;
}

// a's midway runs in Inner, with Outer waiting on it, and stops the routines of both owners, its
// own included. Stopping doesn't cut off code in progress: a still counts 2 and is dropped at the
// next co_await, so counts 3 and 4 don't follow.
TEST_F(LifecycleSequenceTest, StopAllFromANestedRoutineStopsTheOtherBehavioursRoutinesAndItsOwn) {
  auto* a = world.Create("a")->AddComponent<Host>();
  auto* b = world.Create("b")->AddComponent<Host>();
  int aSteps = 0, bSteps = 0;
  a->StartCoroutine(Outer(&aSteps, [a, b] {
    b->StopAllCoroutines();
    a->StopAllCoroutines();
  }));
  // Started after a, so a's midway comes before b's second turn in the same frame and b stays at
  // 1.
  b->StartCoroutine(Outer(&bSteps, [] {}));
  world.Step(4);
  // b ran its first step only; a stopped itself at its midway point and went no further.
  EXPECT_EQ(bSteps, 1);
  EXPECT_EQ(aSteps, 2);
  EXPECT_EQ(world.engine().routines().Count(), 0u);
}

// The owner dies inside midway, yet the stretch of code in progress finishes and counts 2. Later
// frames must not resume Inner or Outer, whose remaining counts would make 4.
TEST_F(LifecycleSequenceTest, NestedRoutineWhoseOwnerIsDestroyedNowMidwayStopsThere) {
  GameObject* go = world.Create("a");
  auto* a = go->AddComponent<Host>();
  int steps = 0;
  a->StartCoroutine(Outer(&steps, [go] { Object::DestroyImmediate(go); }));
  world.Step(4);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(world.engine().routines().Count(), 0u);
}

// Clones its object once. Fields visits copied but not updates, so a clone starts with copied true
// and updates at 0.
class Cloning : public Behaviour {
 public:
  int updates = 0;
  bool copied = false;
  void Fields(FieldVisitor& v) override {
    Behaviour::Fields(v);
    v.Field("copied", copied);
  }
  void Update() override {
    ++updates;
    if (copied) return;
    // Set before Instantiate so that the clone receives true. With false, the clone would clone
    // itself on its own first Update, and its clone after it.
    copied = true;
    GameObject* copy = Instantiate(gameObject());
    copy->SetName("copy");
    // The copy is made while this behaviour's object is in its own update loop.
    GameObject::Create("extra", transform());
  }
};
ENGINE_REGISTER_COMPONENT(Cloning);

TEST_F(LifecycleSequenceTest, InstantiatingItsOwnObjectFromUpdateMakesOneCopyThatUpdatesNextFrame) {
  GameObject* go = world.Create("orig");
  auto* original = go->AddComponent<Cloning>();
  world.Step();
  GameObject* copy = GameObject::Find("copy");
  ASSERT_NE(copy, nullptr);
  auto* cloned = copy->GetComponent<Cloning>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->updates, 0);
  EXPECT_TRUE(cloned->copied);  // fields travel with the copy, so it doesn't copy again
  world.Step();
  EXPECT_EQ(original->updates, 2);
  EXPECT_EQ(cloned->updates, 1);
  // "extra" was added to the original after the clone was made, so the clone has no child.
  EXPECT_EQ(GameObject::Find("copy")->transform()->childCount(), 0);
}

struct Listener : Behaviour {
  int heard = 0;
  bool destroyNow = false;
  void Hear(int) {
    // Counted before the destroy, since the listener may be gone once that returns.
    ++heard;
    if (destroyNow)
      Object::DestroyImmediate(gameObject());
    else
      Object::Destroy(gameObject());
  }
};

// A deferred destroy leaves the receivers alive through the Invoke, so first, added twice, hears 2
// and second hears 1. With an immediate destroy, first goes at its first entry and its later one
// must be skipped.
TEST_F(LifecycleSequenceTest, EventHandlerDestroyingItsReceiverIsNotCalledAgain) {
  for (bool now : {false, true}) {
    Event<int> event;
    auto* first = world.Create("first")->AddComponent<Listener>();
    auto* second = world.Create("second")->AddComponent<Listener>();
    first->destroyNow = second->destroyNow = now;
    Ref<Listener> f(first), s(second);
    event.Add(first, &Listener::Hear);
    event.Add(second, &Listener::Hear);
    event.Add(first, &Listener::Hear);  // twice: the second call must not reach a destroyed receiver
    event.Invoke(1);
    // In the immediate round first and second no longer point to live objects, so the Refs are
    // read instead of heard.
    if (now) {
      EXPECT_FALSE(f);
      EXPECT_FALSE(s);
    } else {
      EXPECT_EQ(first->heard, 2);
      EXPECT_EQ(second->heard, 1);
    }
    world.Step();
    EXPECT_FALSE(f);
    // By now both receivers are gone in either round; after this Invoke the event must hold no
    // entries for them.
    event.Invoke(2);
    EXPECT_EQ(event.Count(), 0);
  }
}

// The world ends with the inner block, and the OnDestroy it sends creates more objects on the way.
// Those must get their own OnDestroy, once each; log sits outside the block to take these entries.
TEST(LifecycleTeardownTest, ObjectsMadeWhileTheEngineIsTornDownAreDestroyedToo) {
  std::vector<std::string> log;
  journal = &log;
  {
    engine::testing::World world;
    auto* s = world.Create("go")->AddComponent<Scripted>();
    s->when = Step::OnDestroy;
    s->script = [](Scripted&) {
      // A respawn on the way out, into the scene being torn down and into a new one.
      GameObject* again = GameObject::Create("again");
      // The tag is in place in time for OnDestroy. The new behaviour has no script and so creates
      // nothing further, which ends the chain.
      again->AddComponent<Scripted>()->tag = "again";
      Scene* other = Engine::Current()->CreateScene("late");
      GameObject::Create("late", other)->AddComponent<Scripted>()->tag = "late";
    };
    world.Step();
  }
  journal = nullptr;
  EXPECT_EQ(CountOf(log, "again.OnDestroy"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(CountOf(log, "late.OnDestroy"), 1);
}

// Derives from Component rather than Behaviour, so it takes a place among the components without
// writing to the journal.
struct Plain : Component {};

// Counting a as 0, b is 1 and c is 2. If the list closes up when a goes, c moves to 1, and a walk
// that goes on from b's old place to 2 would miss it.
TEST_F(LifecycleSequenceTest, ComponentDestroyedNowByASiblingDoesNotHideTheNextOne) {
  // Activation: b's OnEnable destroys a, before it in the list; c must still wake and start.
  GameObject* go = world.Create("go");
  // Keeps Awake and OnEnable from running inside Add, so the three behaviours wake in one pass on
  // activation.
  go->SetActive(false);
  Scripted* a = Add(go, "a", Step::Update, nullptr);
  Add(go, "b", Step::OnEnable, [a](Scripted&) { Object::DestroyImmediate(a); });
  Add(go, "c", Step::Update, nullptr);
  go->SetActive(true);
  world.Step();
  EXPECT_EQ(CountOf(log, "c.OnEnable"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(CountOf(log, "c.Update"), 1);

  // Destruction: f's OnDestroy destroys a plain component before it; g must still hear its
  // OnDisable and OnDestroy.
  log.clear();
  GameObject* other = world.Create("other");
  Plain* plain = other->AddComponent<Plain>();
  Add(other, "f", Step::OnDestroy, [plain](Scripted&) { Object::DestroyImmediate(plain); });
  Add(other, "g", Step::Update, nullptr);
  world.Step();
  Object::DestroyImmediate(other);
  EXPECT_EQ(CountOf(log, "g.OnDisable"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(CountOf(log, "g.OnDestroy"), 1);
}

// c's OnDestroy runs while its parent is being torn down. Both moves must be refused with an error
// in the log, and the child must still go with its family.
TEST_F(LifecycleSequenceTest, HierarchyBeingDestroyedCannotBeRearranged) {
  GameObject* parent = world.Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* outsider = world.Create("outsider");
  Ref<GameObject> cref(child), oref(outsider);
  // The child tries to escape, and pulls an outsider in.
  Add(child, "c", Step::OnDestroy, [outsider](Scripted& me) {
    me.transform()->SetParent(nullptr);
    outsider->transform()->SetParent(me.transform());
  });
  world.Step();
  Object::DestroyImmediate(parent);
  EXPECT_FALSE(cref);
  ASSERT_TRUE(oref);
  EXPECT_EQ(outsider->transform()->parent(), nullptr);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "Can't move 'child': it is being destroyed"), 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "Can't move 'outsider': its new parent is being destroyed"),
            1);
  world.Step();
  // Uses the outsider after the destroy, to show that its transform still works as that of a root.
  outsider->transform()->SetPosition({1, 2, 3});
  EXPECT_EQ(outsider->transform()->position(), Vector3(1, 2, 3));
}

// d's OnDestroy tries to bring two behaviours to life in a tree that is on its way out: z, by
// activating its object, and a new one on go itself. Neither may wake, and the engine must count
// none afterwards.
TEST_F(LifecycleSequenceTest, DestroyStepsDoNotWakeOrAddLiveBehavioursToTheDyingObject) {
  GameObject* go = world.Create("go");
  GameObject* sleeper = GameObject::Create("sleeper", go->transform());
  sleeper->SetActive(false);
  Add(sleeper, "z", Step::Update, nullptr);  // never awoken: its object was never active
  Add(go, "d", Step::OnDestroy, [sleeper](Scripted& me) {
    sleeper->SetActive(true);
    me.gameObject()->AddComponent<Scripted>()->tag = "late";
  });
  world.Step();
  Object::Destroy(go);
  // The first frame carries out the deferred destroy; the second would update whatever was left
  // behind.
  world.Step(2);
  EXPECT_EQ(CountOf(log, "z.Awake"), 0) << ::testing::PrintToString(log);
  EXPECT_EQ(CountOf(log, "s.Awake"), 0);  // the late component keeps its default tag until woken
  EXPECT_EQ(CountOf(log, "late.Update"), 0);
  EXPECT_EQ(world.engine().behaviourCount(), 0u);
}

// Unloads its own scene as it goes, as a level controller may do from its OnDestroy.
struct SceneCloser : Behaviour {
  // Runs inside the destruction of an object the scene holds. When the scene itself is being
  // destroyed, this asks for the same destruction a second time from within.
  void OnDestroy() override { Engine::Current()->DestroyScene(gameObject()->scene()); }
};

// closer's OnDestroy takes down its scene, which holds a, b and closer's own child, already caught
// in the first destroy. Counts of 1 show that the two paths don't both send OnDestroy.
TEST(LifecycleTeardownTest, DestroyStepUnloadingItsOwnSceneEndsOnceWithEveryObjectGone) {
  std::vector<std::string> log;
  journal = &log;
  {
    engine::testing::World world;
    Scene* level = world.engine().CreateScene("level");
    GameObject* closer = GameObject::Create("closer", level);
    closer->AddComponent<SceneCloser>();
    for (const char* tag : {"a", "b"}) GameObject::Create(tag, level)->AddComponent<Scripted>()->tag = tag;
    GameObject::Create("child", closer->transform())->AddComponent<Scripted>()->tag = "child";
    world.Step();
    Ref<GameObject> ref(closer);
    Object::Destroy(closer);
    world.Step();
    EXPECT_FALSE(ref);
    for (auto& scene : world.engine().scenes()) EXPECT_NE(scene->name(), "level");
    EXPECT_EQ(CountOf(log, "a.OnDestroy"), 1);
    EXPECT_EQ(CountOf(log, "child.OnDestroy"), 1);

    // And again when the engine itself goes down.
    Scene* second = world.engine().CreateScene("second");
    GameObject::Create("closer", second)->AddComponent<SceneCloser>();
    GameObject::Create("c", second)->AddComponent<Scripted>()->tag = "c";
    world.Step();
  }
  journal = nullptr;
  // Checked after the world has ended, so a second OnDestroy sent to b at teardown would be
  // counted too.
  EXPECT_EQ(CountOf(log, "b.OnDestroy"), 1);
  EXPECT_EQ(CountOf(log, "c.OnDestroy"), 1);
}

// The parent is switched off again while it is still being switched on. Whether s was reached
// before that is left open: 0 OnEnable with 0 OnDisable passes, and so does 1 with 1.
TEST_F(LifecycleSequenceTest, ChildDeactivatingItsParentFromOnEnableLeavesTheFamilyQuietlyInactive) {
  GameObject* parent = world.Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* sibling = GameObject::Create("sibling", parent->transform());
  parent->SetActive(false);
  Add(parent, "p", Step::Update, nullptr);
  Add(child, "c", Step::OnEnable, [parent](Scripted&) { parent->SetActive(false); });
  Add(sibling, "s", Step::Update, nullptr);
  parent->SetActive(true);
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(sibling->activeInHierarchy());
  // Every OnEnable that ran is matched by an OnDisable, and nothing updates.
  for (const char* tag : {"p", "c", "s"})
    EXPECT_EQ(CountOf(log, std::string(tag) + ".OnEnable"), CountOf(log, std::string(tag) + ".OnDisable"))
        << tag;
  world.Step(2);
  EXPECT_EQ(CountOf(log, "p.Update") + CountOf(log, "c.Update") + CountOf(log, "s.Update"), 0);
}

// b's routine starts one on a, which counts 1, stops b's routines and waits. Control returns to
// b's code, which counts 1 and is dropped at its co_await, while a's routine goes on to count 2.
TEST_F(LifecycleSequenceTest, RoutineStoppingTheRoutineThatStartedItFinishesBothCleanly) {
  auto* a = world.Create("a")->AddComponent<Host>();
  auto* b = world.Create("b")->AddComponent<Host>();
  int aSteps = 0, bSteps = 0;
  // These lambdas capture nothing and take what they need as parameters. Parameters are copied
  // into the coroutine's frame, while captures would stay in the lambda object, a temporary that
  // is gone by the next frame.
  b->StartCoroutine([](Host* self, Host* other, int* mine, int* theirs) -> Routine {
    other->StartCoroutine([](Host* starter, int* steps) -> Routine {
      ++*steps;
      starter->StopAllCoroutines();  // the routine that started this one is still on the stack
      co_await NextFrame{};
      ++*steps;
    }(self, theirs));
    ++*mine;  // runs on to its next wait, then it is gone
    co_await NextFrame{};
    ++*mine;
  }(b, a, &bSteps, &aSteps));
  world.Step(3);
  EXPECT_EQ(bSteps, 1);
  EXPECT_EQ(aSteps, 2);
  EXPECT_EQ(world.engine().routines().Count(), 0u);
}

// Owns the event it listens to, as a button owns its click.
struct SelfListener : Behaviour {
  // Goes with the component, so a handler that destroys the component also removes the event whose
  // Invoke is calling it.
  Event<> changed;
  int heard = 0;
  void Awake() override { changed.Add(this, &SelfListener::Hear); }
  void Hear() {
    ++heard;
    Object::DestroyImmediate(gameObject());
  }
};

// relay's first handler invokes r's own event, and Hear then destroys r, so receiver and inner
// event go while two Invokes are running. The inner one must stop there, and relay must still
// reach its second handler.
TEST_F(LifecycleSequenceTest, EventOwnedByAReceiverThatDestroysItselfInTheHandler) {
  auto* r = world.Create("r")->AddComponent<SelfListener>();
  r->changed.Add(r, &SelfListener::Hear);  // a second entry, which must not be reached
  Ref<SelfListener> ref(r);
  int after = 0;
  Event<> relay;
  auto first = relay.AddLambda([r] { r->changed.Invoke(); });
  auto second = relay.AddLambda([&after] { ++after; });
  relay.Invoke();
  EXPECT_FALSE(ref);
  EXPECT_EQ(after, 1);
}

// Goes up in constructors and down in destructors, so 0 after the world has ended means that no
// system was left over.
int systemsAlive = 0;

struct AudioLike : EngineSystem {
  explicit AudioLike(Engine&) { ++systemsAlive; }
  ~AudioLike() override { --systemsAlive; }
};

// Made before the audio system, so it goes after it: its destructor asks for the audio system
// again to let go of its voices.
struct MixerLike : EngineSystem {
  Engine& engine;
  explicit MixerLike(Engine& e) : engine(e) { ++systemsAlive; }
  ~MixerLike() override {
    engine.System<AudioLike>();
    --systemsAlive;
  }
};

// The count is 2, then 1 when audio is destroyed, 2 again as the mixer's destructor asks for
// audio, 1 as the mixer goes, and 0 once the new audio system is destroyed.
TEST(LifecycleTeardownTest, ModuleAskingForAGoneModuleAtTeardownIsMadeAndDestroyedAgain) {
  {
    engine::testing::World world;
    world.engine().System<MixerLike>();
    world.engine().System<AudioLike>();
    EXPECT_EQ(systemsAlive, 2);
  }
  EXPECT_EQ(systemsAlive, 0);
}

}  // namespace
