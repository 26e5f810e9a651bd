/*
 * Exercises the template pool in a test world: copies are made from an inactive template, handed
 * out, returned and handed out again. The fixture supplies the template and the parent for the
 * copies, and tests that need a pool create it with their own start count. They pin down queue
 * order, repeated returns, and copies that were re-parented or destroyed in the meantime. The last
 * two tests go through the store component, which builds its pool from its fields in ComposeRoot.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/World.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/TemplatePool.h"

namespace {

class PoolProbe : public PooledObject {
 public:
  void Fields(engine::FieldVisitor& v) override { PooledObject::Fields(v); }
};
ENGINE_REGISTER_COMPONENT(PoolProbe);

class PoolingTest : public ::testing::Test {
 protected:
  PoolingTest() {
    auto* tplObject = world.Create("Bill");
    // The template is inactive, so an active copy later on proves that the pool switches on what
    // it hands out.
    tplObject->SetActive(false);
    tpl = tplObject->AddComponent<PoolProbe>();
    parent = world.Create("Parent")->transform();
  }
  engine::testing::World world;
  PoolProbe* tpl = nullptr;
  engine::Transform* parent = nullptr;
};

TEST_F(PoolingTest, EmptyPoolMakesACopyOnRequestAndKeepsIt) {
  auto pool = TemplatePool::Create(tpl, 0, parent);
  EXPECT_EQ(parent->childCount(), 0);
  PooledObject* a = pool->GetFromPool();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, tpl);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), parent);
  EXPECT_EQ(a->pool(), pool);
  EXPECT_EQ(a->homeParent(), parent);
  a->ReturnToPool();
  // The returned object is the sole queue entry, so it must come back; a child count of 1 shows
  // that no second copy was made.
  EXPECT_EQ(pool->GetFromPool(), a);
  EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(PoolingTest, StartCopiesWaitInactiveAndComeOutFirstInFirstOut) {
  auto pool = TemplatePool::Create(tpl, 3, parent);
  ASSERT_EQ(pool->freeCount(), 3);
  std::vector<PooledObject*> made;
  // Records the copies in child order, which the expectations below take to be the queue order.
  for (auto* t : parent->children()) {
    EXPECT_FALSE(t->gameObject()->activeSelf());
    made.push_back(t->gameObject()->GetComponent<PooledObject>());
  }
  PooledObject* a = pool->GetFromPool();
  PooledObject* b = pool->GetFromPool();
  EXPECT_EQ(a, made[0]);
  EXPECT_EQ(b, made[1]);
  b->ReturnToPool();
  a->ReturnToPool();
  // Oldest returned first: the one still queued from the start, then b, then a.
  EXPECT_EQ(pool->GetFromPool(), made[2]);
  EXPECT_EQ(pool->GetFromPool(), b);
  EXPECT_EQ(pool->GetFromPool(), a);
  // Five requests were served by the three start copies, so the pool made no extra one.
  EXPECT_EQ(parent->childCount(), 3);
}

TEST_F(PoolingTest, ASecondReturnIsIgnoredSoNoObjectIsHandedOutTwice) {
  auto pool = TemplatePool::Create(tpl, 0, parent);
  PooledObject* a = pool->GetFromPool();
  PooledObject* b = pool->GetFromPool();
  a->ReturnToPool();
  a->ReturnToPool();
  // This return skips the object's own method and goes straight to the pool, so the duplicate
  // check must hold on that path too. Returns two and three give the two warnings.
  pool->ReturnToPoolQueue(a);
  EXPECT_EQ(world.logs().Count(
                engine::LogLevel::Warning,
                "PooledObject " + a->name() + " is already back in its pool; the second return is ignored"),
            2);
  EXPECT_EQ(pool->freeCount(), 1);
  PooledObject* first = pool->GetFromPool();
  // The queue held just one entry and b is still out, so this request has to make a third copy.
  PooledObject* second = pool->GetFromPool();
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
  EXPECT_NE(second, b);
  // Handed out again, it may be returned again.
  first->ReturnToPool();
  EXPECT_EQ(pool->freeCount(), 1);
}

TEST_F(PoolingTest, ReturnedObjectGoesBackUnderItsHomeParentInactive) {
  auto pool = TemplatePool::Create(tpl, 1, parent);
  PooledObject* a = pool->GetFromPool();
  auto* holder = world.Create("Holder")->transform();
  a->transform()->SetParent(holder);
  a->ReturnToPool();
  EXPECT_EQ(a->transform()->parent(), parent);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(PoolingTest, HandPlacedObjectHasNoPoolToReturnTo) {
  auto* loose = world.Create("Loose")->AddComponent<PoolProbe>();
  EXPECT_THROW(loose->ReturnToPool(), std::logic_error);
  EXPECT_TRUE(loose->gameObject()->activeSelf());
}

TEST_F(PoolingTest, QueuedCopyDestroyedElsewhereIsSkipped) {
  auto pool = TemplatePool::Create(tpl, 2, parent);
  // Destroys a copy that is still queued. The pool must pass over the dead entry and hand out a
  // live object.
  engine::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
  PooledObject* a = pool->GetFromPool();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsAlive());
}

TEST_F(PoolingTest, StoreComposesTheMoneyPool) {
  auto* store = world.Create("Pools")->AddComponent<PoolStorage>();
  store->_moneyPrefab.Reset(tpl);
  store->_moneyStartCount = 4;
  store->_moneySpawnParent.Reset(parent);
  store->ComposeRoot();
  EXPECT_EQ(PoolStorage::Instance.get(), store);
  EXPECT_EQ(parent->childCount(), 4);
  PooledObject* bill = store->GetMoney();
  EXPECT_TRUE(bill->gameObject()->activeSelf());
  // Four copies were made at the start and one was handed out, which leaves three.
  EXPECT_EQ(store->moneyPool()->freeCount(), 3);
}

TEST_F(PoolingTest, StoreWithoutATemplateSaysWhichFieldIsEmpty) {
  auto* store = world.Create("Pools")->AddComponent<PoolStorage>();
  try {
    store->ComposeRoot();
    // Without this line the test would pass when ComposeRoot throws nothing.
    FAIL() << "composed without a template";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Field \"_moneyPrefab\" is empty");
  }
}

}  // namespace
