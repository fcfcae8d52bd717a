/*
 * Runs the real view pool in a test scene: views are made from a template under a root, hidden
 * when returned and handed out again. Destroyed objects are counted only after a scene step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/SymbolViewPool.h"

namespace Tovak::Slots {
namespace {

struct PoolFixture {
    Engine::Testing::SceneFixture scene;
    Engine::Transform& root = scene.scene.CreateObject("SymbolPool").Transform();
    std::shared_ptr<Engine::SceneTemplate> prefab = Engine::SceneTemplate::Build(
        "SymbolTemplate", [](Engine::SceneObject& object) { object.AddComponent<SymbolView>(); });
    SymbolViewPoolFactory factory;
};

TEST(SymbolViewPoolTest, MakesNamedViewsUnderItsRootAndReusesThoseReturned) {
    PoolFixture f;
    // The 3 is the symbol hash given to each view, and CHERRY the name of its object.
    auto pool = f.factory.CreatePool(f.prefab, 3, "CHERRY", &f.root);

    SymbolView* first = pool->Spawn();
    SymbolView* second = pool->Spawn();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Object().Name(), "CHERRY");
    EXPECT_EQ(first->Object().Parent(), &f.root.Object());
    EXPECT_EQ(first->SymbolHash(), 3);
    EXPECT_FALSE(first->IsDespawned());

    // Moved away from the origin so the last check can show that spawning again resets the
    // position.
    first->Object().Transform().SetLocalPosition(Engine::Vector3(4, 5, 0));
    pool->Despawn(*first);
    pool->Despawn(*first);  // returned twice, kept once
    EXPECT_TRUE(first->IsDespawned());
    EXPECT_FALSE(first->Object().ActiveSelf());
    // IdleCount is read from the concrete pool. Counting the same view twice would let two reels
    // be given one view.
    EXPECT_EQ(static_cast<SymbolViewPool&>(*pool).IdleCount(), 1);

    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(first->Object().Transform().LocalPosition().x, 0);
}

TEST(SymbolViewPoolTest, ResizesItsIdleInstancesAndDestroysThemWithThePool) {
    PoolFixture f;
    auto pool = std::make_unique<SymbolViewPool>(f.prefab, 0, "BELL", &f.root, nullptr);
    pool->Resize(3);
    EXPECT_EQ(pool->IdleCount(), 3);
    SymbolView* kept = pool->Spawn();
    // Of three idle views one was spawned, leaving two, so this destroys one.
    pool->Resize(1);
    EXPECT_EQ(pool->IdleCount(), 1);
    // Lets the destroyed view leave the root before its children are counted.
    f.scene.driver.Step();
    EXPECT_EQ(f.root.Object().ChildCount(), 2U);  // the spawned one and the idle one

    pool.reset();
    f.scene.driver.Step();
    EXPECT_FALSE(kept->IsDestroyed());  // a view in use stays with its reel
    EXPECT_EQ(f.root.Object().ChildCount(), 1U);
}

}  // namespace
}  // namespace Tovak::Slots
