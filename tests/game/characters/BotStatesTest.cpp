/*
 * Tests how a bot's walk and end states behave in a running machine, and checks the customer's
 * sign and the outfit picker by calling them directly. In the walking tests the bot is made with
 * its machine off, its behaviours get what they need, and only then is the machine switched on and
 * time run. "IsTargetReached" links the states: the walk state raises it on arrival and the
 * transitions read it, while a test may also set it to force a change of state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/ClothesChooser.h"
#include "game/characters/CustomerIndicators.h"
#include "game/characters/FSM_END.h"
#include "game/characters/FSM_GOTO.h"
#include "game/shop/ToyREF.h"
#include "tests/game/characters/BotFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

// Walk until arrived, then leave the game.
void WalkThenEnd(engine::AnimatorController& c) {
  c.AddParameter("IsTargetReached", AnimatorParameterType::Bool);
  c.AddState("Walk", {"FSM_GOTO"}).AddState("End", {"FSM_END"});
  // Nothing leads out of "End", so once the arrival flag is up the machine stays there.
  c.AddTransition("Walk", "End", {{"IsTargetReached", AnimatorConditionMode::If, 0}});
}

// A bot walks to its target and counts as arrived only once it is within its stopping
// distance (plus a little); a target set while it walks is taken up only at the next entry,
// and a bot without a target stays where it is.
TEST(BotStatesTest, GotoWalksToTheTargetAndReportsArrival) {
  engine::testing::World world;
  BotFixture f(world);
  engine::AnimatorController machine;
  machine.AddParameter("IsTargetReached", AnimatorParameterType::Bool);
  machine.AddState("Walk", {"FSM_GOTO"}).AddState("Idle", {"FSM_IDLE"});
  machine.AddTransition("Walk", "Idle", {{"IsTargetReached", AnimatorConditionMode::If, 0}});
  machine.AddTransition("Idle", "Walk", {{"IsTargetReached", AnimatorConditionMode::IfNot, 0}});
  f.Bot(machine, {-6, 0, 0});
  auto* go = f.animator->GetBehaviour<FSM_GOTO>();
  ASSERT_NE(go, nullptr);
  engine::Transform* first = f.Point({6, 0, 0});
  // The target has to be in place before the machine is enabled, because the walk state takes its
  // destination on entry.
  go->Init(f.agent, first);
  world.Step();
  f.animator->SetEnabled(true);
  world.RunFor(1.0f);
  EXPECT_FALSE(f.animator->GetBool("IsTargetReached")) << "still on the way";
  EXPECT_TRUE(f.animator->IsInState("Walk"));

  engine::Transform* second = f.Point({0, 0, 8});
  go->_target.Reset(second);
  // The first target is 12 units from the start, 3 s at speed 4, so 1 s plus these 4 s is enough
  // to reach it. The bot then stands about 10 units from the second target, which is why the flag
  // stays down.
  world.RunFor(4.0f);
  EXPECT_LT(engine::Vector3::Distance(f.agent->transform()->position(), first->position()), 0.5f)
      << "the walk in progress kept its destination";
  EXPECT_FALSE(f.animator->GetBool("IsTargetReached")) << "arrival is measured against the current target";

  f.animator->SetBool("IsTargetReached", true);  // out of the state and back in: the new target
  // This step lets the machine see the raised flag and move to "Idle". Without it the flag would
  // be down again before any update, and the walk state would not be entered anew.
  world.Step();
  f.animator->SetBool("IsTargetReached", false);
  world.RunFor(5.0f);
  EXPECT_TRUE(f.animator->GetBool("IsTargetReached"));
  EXPECT_LT(engine::Vector3::Distance(f.agent->transform()->position(), second->position()),
            f.agent->stoppingDistance + FSM_GOTO::kArrivalSlack);

  go->_target.Reset();
  // The last arrival left the machine in "Idle", so lowering the flag enters "Walk" again, this
  // time with an empty target.
  f.animator->SetBool("IsTargetReached", false);
  engine::Vector3 stood = f.agent->transform()->position();
  world.RunFor(1.0f);
  EXPECT_FALSE(f.animator->GetBool("IsTargetReached")) << "no target, no arrival";
  EXPECT_LT(engine::Vector3::Distance(f.agent->transform()->position(), stood), 0.05f);
}

// Arriving ends the bot: its owner hears it first, then the whole bot goes at the frame's end.
TEST(BotStatesTest, EndTellsTheOwnerThenRemovesTheWholeBot) {
  engine::testing::World world;
  BotFixture f(world);
  engine::AnimatorController machine;
  WalkThenEnd(machine);
  auto* bot = f.Bot(machine, {0, 0, 0});
  auto* carried = world.Create("Carried");
  carried->transform()->SetParent(bot->transform(), false);
  auto* end = f.animator->GetBehaviour<FSM_END>();
  end->_transformToDestroy.Reset(bot->transform());
  // These references turn empty when their objects are destroyed, so they can still be asked after
  // the bot is gone, when the raw pointers can't be used.
  engine::Ref<engine::GameObject> botRef(bot), carriedRef(carried);
  int ended = 0;
  bool aliveWhenTold = false;
  auto connection = end->Ended.AddLambda([&] {
    ++ended;
    // Reading the reference inside the handler is what proves the order: it must still be filled
    // here and empty after the run.
    aliveWhenTold = static_cast<bool>(botRef);
  });
  f.animator->GetBehaviour<FSM_GOTO>()->Init(f.agent, f.Point({3, 0, 0}));
  world.Step();
  f.animator->SetEnabled(true);
  world.RunFor(3.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(aliveWhenTold);
  EXPECT_FALSE(botRef);
  EXPECT_FALSE(carriedRef) << "what it carries goes with it";
}

// A customer's sign put together by hand: the icons and the count text hang under one holder, so
// hiding the holder hides them all, and the holder hangs under the customer's root.
struct Sign {
  explicit Sign(engine::testing::World& world) {
    root = world.Create("Customer");
    indicators = root->AddComponent<CustomerIndicators>();
    auto image = [&](const char* name, engine::Transform* parent, engine::Vector3 at) {
      auto* go = world.Create(name);
      go->transform()->SetParent(parent, false);
      go->transform()->SetLocalPosition(at);
      return go->AddComponent<engine::Image>();
    };
    auto* holder = image("Holder", root->transform(), {0, 2.5f, 0});
    indicators->_indicatorsHolder.Reset(holder);
    indicators->_currentItemInShopList.Reset(image("Wanted", holder->transform(), {-0.2f, 0, 0}));
    // The cash icon sits 0.1 above the holder and the gift icon, so a face placed at either of
    // those instead would fail the position check.
    indicators->_cashOut.Reset(image("Cash", holder->transform(), {0, 0.1f, 0}));
    indicators->_cashOut->gameObject()->SetActive(false);
    indicators->_giftZone.Reset(image("Gift", holder->transform(), {0, 0, 0}));
    indicators->_giftZone->gameObject()->SetActive(false);
    auto* text = world.Create("Count");
    text->transform()->SetParent(holder->transform(), false);
    indicators->_currentItemsText.Reset(text->AddComponent<engine::Text>());
    for (const char* path : {"templates/customer/EmojiAngry.json", "templates/customer/EmojiSad.json"})
      indicators->_emoji.emplace_back(
          engine::Template::Load(path)->root()->GetComponent<engine::ParticleSystem>());
  }
  // Asks for the object's own switch, not its parents', so an icon's answer doesn't depend on
  // whether the holder is hidden.
  bool Shown(const engine::Component* c) const { return c->gameObject()->activeSelf(); }

  engine::GameObject* root;
  CustomerIndicators* indicators;
};

// The sign shows the wanted kind's icon with carried/wanted of that kind alone, then the gift
// or the cash icon; an unhappy customer's sign leaves a face where the cash icon was.
TEST(BotStatesTest, TheCustomersSignFollowsItsShopping) {
  engine::testing::World world;
  Sign sign(world);
  auto* ci = sign.indicators;
  ItemStack::Points places;
  for (int i = 0; i < 4; ++i) places.emplace_back(world.Create("Place")->transform());
  ItemStack stack(places, 4, false);
  auto toy = [&](PortableType type) {
    auto* t = world.Create("Toy")->AddComponent<ToyREF>();
    t->_portableType = type;
    return t;
  };

  using P = PortableType;
  std::vector<P> full{P::RedToy, P::BlueToy, P::RedToy};
  // The first entry of the second argument picks the kind, and the third argument gives how many
  // of it are wanted: two red toys in the full list and none carried read "0/2".
  ci->ShowShoppingList(stack, full, full);
  EXPECT_EQ(ci->_currentItemsText->text(), "0/2");
  auto* sprite = ci->_currentItemInShopList->spriteAs<engine::Sprite>();
  ASSERT_NE(sprite, nullptr) << "the icon is the sprite named after the kind";
  // This compares identity, so it relies on a second load of the same path giving the same sprite
  // object.
  EXPECT_EQ(sprite, engine::Resources::Load<engine::Sprite>("sprites/indicators/RedToy"));

  stack.TryAddItem(toy(P::RedToy));
  stack.TryAddItem(toy(P::BlueToy));
  // Two toys are carried, but only the blue one counts towards blue: "1/1", not "2/1".
  ci->ShowShoppingList(stack, {P::BlueToy, P::RedToy}, full);
  EXPECT_EQ(ci->_currentItemsText->text(), "1/1");
  EXPECT_EQ(ci->_currentItemInShopList->spriteAs<engine::Sprite>(),
            engine::Resources::Load<engine::Sprite>("sprites/indicators/BlueToy"));
  ci->ShowShoppingList(stack, {P::RedToy}, full);
  EXPECT_EQ(ci->_currentItemsText->text(), "1/2");

  ci->ShowGift();
  EXPECT_FALSE(sign.Shown(ci->_currentItemInShopList.get()));
  EXPECT_FALSE(sign.Shown(ci->_currentItemsText.get()));
  EXPECT_TRUE(sign.Shown(ci->_giftZone.get()));
  ci->ShowShoppingList(stack, {P::GiftBox}, full);  // the count of a gift box changes nothing shown
  EXPECT_FALSE(sign.Shown(ci->_currentItemInShopList.get()));
  ci->ShowCash();
  EXPECT_FALSE(sign.Shown(ci->_giftZone.get()));
  EXPECT_TRUE(sign.Shown(ci->_cashOut.get()));

  int before = sign.root->transform()->childCount();
  ci->Hide(true);
  EXPECT_FALSE(sign.Shown(ci->_indicatorsHolder.get()));
  EXPECT_EQ(sign.root->transform()->childCount(), before) << "a happy customer leaves no face";
  ci->Hide(false);
  // The check must stop the test on failure, since the next line uses the old child count as the
  // index of the newly added last child.
  ASSERT_EQ(sign.root->transform()->childCount(), before + 1);
  engine::Transform* face = sign.root->transform()->GetChild(before);
  ASSERT_NE(face->GetComponent<engine::ParticleSystem>(), nullptr);
  EXPECT_TRUE(face->GetComponent<engine::ParticleSystem>()->isPlaying());
  // The holder is already hidden here, so the face can be active only because it hangs under the
  // root and not under the holder.
  EXPECT_TRUE(face->gameObject()->activeInHierarchy());
  EXPECT_LT(engine::Vector3::Distance(face->position(), ci->_cashOut->transform()->position()), 1e-4f);
}

// One piece of each kind is worn, and over many customers every piece is worn by someone.
TEST(BotStatesTest, AnOutfitIsOneOfEachKind) {
  engine::testing::World world;
  auto* model = world.Create("Model");
  auto* clothes = model->AddComponent<ClothesChooser>();
  // Pointers to the component's own lists, so the pieces added below land in the chooser itself.
  std::vector<std::vector<engine::Ref<engine::GameObject>>*> lists{&clothes->_shirts, &clothes->_pants,
                                                                   &clothes->_shoes};
  int sizes[] = {3, 2, 1};
  for (int l = 0; l < 3; ++l)
    for (int i = 0; i < sizes[l]; ++i) lists[l]->emplace_back(world.Create("Piece"));
  std::vector<std::vector<int>> worn{{0, 0, 0}, {0, 0}, {0}};
  // The same model is dressed again each round, so the piece from the round before must be
  // switched off when another is picked. With even, independent picks, one of three shirts would
  // be missed in all 60 rounds with a chance of (2/3)^60, about 3 in 100 billion.
  for (int round = 0; round < 60; ++round) {
    clothes->RandomizeOutfit();
    for (int l = 0; l < 3; ++l) {
      int on = 0;
      for (int i = 0; i < sizes[l]; ++i)
        if ((*lists[l])[i]->activeSelf()) {
          ++on;
          ++worn[l][i];
        }
      ASSERT_EQ(on, 1) << "list " << l;
    }
  }
  for (const auto& list : worn)
    for (int n : list) EXPECT_GT(n, 0);
}

}  // namespace
