/*
 * These tests drive a memory pool through a started Scene context and check what its items have
 * been through. Token writes each hook call into its own list, so a test can read an item's
 * history in order, while TokenView sits on a fake object copied from a template and shows that
 * object's state. The pool's settings are made before Start and the pool is resolved after it.
 * Items are still read through the handle Spawn returned even after the pool has destroyed them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/di/Context.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using ::testing::ElementsAre;
using Testing::FakeObject;
using Testing::FakeTemplate;
using ::testing::HasSubstr;

using IShop = Testing::Contract<"IShop">;
class PoolTestShop : public IShop {};

class Token {
public:
    void Init(std::shared_ptr<IShop> shop) { this->shop = std::move(shop); }
    using Level = Di::Level<Token>;
    using Injection = Di::Method<&Token::Init>;

    // Spawned at a position; the hooks write what they did.
    class Pool : public Di::MemoryPool<Token(int)> {
    protected:
        void OnCreated(Token& token) override { token.steps.push_back("created"); }
        void OnSpawned(Token& token, int position) override {
            token.position = position;
            token.steps.push_back("spawned");
        }
        void OnDespawned(Token& token) override {
            // Back to the field's initial value, so an idle token does not carry the position of
            // its last use.
            token.position = -1;
            token.steps.push_back("despawned");
        }
        void OnDestroyed(Token& token) override { token.steps.push_back("destroyed"); }
    };

    std::shared_ptr<IShop> shop;
    // Appended to and not cleared between uses, so a reused token shows both of its lives in one
    // list.
    std::vector<std::string> steps;
    int position = -1;
};

// Runs configure between BindMemoryPool and Start, because a started context accepts no more
// bindings. IShop is bound here since Token::Init asks for it.
std::unique_ptr<Context> StartedWithPool(const std::function<void(PoolBinder<Token::Pool>&)>& configure) {
    auto scene = Context::CreateRoot("Scene");
    scene->Container().Bind<IShop>().To<PoolTestShop>().AsSingle();
    auto binder = scene->Container().BindMemoryPool<Token::Pool>();
    configure(binder);
    scene->Start();
    return scene;
}

TEST(PoolTests, SpawnReusesTheLastGivenBackAndDespawnKeepsAtMostTheMaximum) {
    auto scene = StartedWithPool([](auto& pool) { pool.WithInitialSize(2).WithMaxSize(2); });
    auto pool = scene->Container().Resolve<Token::Pool>();
    EXPECT_EQ(pool->NumInactive(), 2);

    // Two tokens are waiting, so the third spawn has to make one: 2 from the start plus 1 gives
    // the total of 3 below.
    auto a = pool->Spawn(5);
    auto b = pool->Spawn(6);
    auto c = pool->Spawn(7);
    EXPECT_EQ(a->position, 5);
    EXPECT_EQ(a->shop, scene->Container().Resolve<IShop>());
    EXPECT_EQ(pool->NumTotal(), 3);

    // The order matters: c and b fill the two idle places, so a still gets its despawn hook but is
    // then destroyed. Of the two kept, b came back last, so the next Spawn returns it.
    pool->Despawn(c);
    pool->Despawn(b);
    pool->Despawn(a);
    EXPECT_THAT(a->steps, ElementsAre("created", "spawned", "despawned", "destroyed"));
    EXPECT_EQ(pool->NumInactive(), 2);
    EXPECT_EQ(pool->Spawn(1), b);
    EXPECT_THAT(b->steps, ElementsAre("created", "spawned", "despawned", "spawned"));

    ConsoleCapture console;
    // Both wrong returns are reported as console errors, not exceptions, and the counts stay put
    // with b out and c idle. a no longer counts as out, because its first return ended it.
    pool->Despawn(nullptr);
    pool->Despawn(a);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Trying to despawn null item"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "that is not out of its pool"));
    EXPECT_EQ(pool->NumActive(), 1);
    EXPECT_EQ(pool->NumInactive(), 1);

    // The context's end destroys the idle items; one still out is destroyed when it comes back.
    scene->Dispose();
    EXPECT_EQ(c->steps.back(), "destroyed");
    EXPECT_EQ(b->steps.back(), "spawned");
    pool->Despawn(b);
    EXPECT_EQ(b->steps.back(), "destroyed");
    EXPECT_THROW(pool->Spawn(0), ContainerException);
}

struct GrowthCase {
    const char* name;
    std::function<void(PoolBinder<Token::Pool>&)> configure;
    // Holds NumTotal after each successful spawn. A failing spawn adds no entry, so the fixed case
    // lists two numbers, not three.
    std::vector<int> totalsAfterEachSpawn;
    bool thirdSpawnFails;
};

// Nothing is given back, so three spawns outrun an initial size of 2: the third adds one (3) or
// doubles the total (4). Doubling from nothing still has to make one token first, hence 1, 2, 4.
TEST(PoolTests, AnEmptyPoolGrowsAsItsSettingsSay) {
    const std::vector<GrowthCase> cases = {
        {"one at a time", [](auto& pool) { pool.WithInitialSize(2); }, {2, 2, 3}, false},
        {"doubling", [](auto& pool) { pool.WithInitialSize(2).ExpandByDoubling(); }, {2, 2, 4}, false},
        {"from nothing", [](auto& pool) { pool.ExpandByDoubling(); }, {1, 2, 4}, false},
        {"fixed", [](auto& pool) { pool.WithFixedSize(2); }, {2, 2}, true},
    };
    for (const GrowthCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto scene = StartedWithPool(test.configure);
        auto pool = scene->Container().Resolve<Token::Pool>();
        std::vector<int> totals;
        for (int i = 0; i < 3; ++i) {
            try {
                pool->Spawn(i);
                // Reached only when Spawn returned. If a fixed pool grew, a third total would land
                // here and the comparison after the loop would fail, even though the catch block
                // never ran.
                totals.push_back(pool->NumTotal());
            } catch (const ContainerException& error) {
                EXPECT_TRUE(test.thirdSpawnFails);
                EXPECT_THAT(error.what(), HasSubstr("is empty and has a fixed size of 2"));
            }
        }
        EXPECT_EQ(totals, test.totalsAfterEachSpawn);
    }
}

class TokenView {
public:
    explicit TokenView(FakeObject* owner) : owner(owner) {}
    void Init(std::shared_ptr<IShop> shop) {
        this->shop = std::move(shop);
        // Reads the flag at the moment of injection, so an injection that came too late leaves
        // this false.
        injectedBeforeCreation = !owner->created;
    }
    using Level = Di::Level<TokenView>;
    using Injection = Di::Method<&TokenView::Init>;

    class Pool : public Di::MemoryPool<TokenView()> {
    protected:
        void OnDespawned(TokenView& view) override { ++view.despawns; }
    };

    FakeObject* owner;
    std::shared_ptr<IShop> shop;
    bool injectedBeforeCreation = false;
    int despawns = 0;
};

TEST(PoolTests, TemplateCopiesWaitInactiveUnderTheirParentAndDestroyedOnesAreDropped) {
    auto root = std::make_shared<FakeObject>("PoolRoot");
    auto tokenTemplate = std::make_shared<FakeTemplate>([](FakeObject& copy) { copy.Add<TokenView>(&copy); });
    auto scene = Context::CreateRoot("Scene");
    scene->Container().Bind<IShop>().To<PoolTestShop>().AsSingle();
    scene->Container().BindMemoryPool<TokenView::Pool>().WithInitialSize(2).FromComponentInNewTemplate(
        tokenTemplate, root);
    scene->Start();
    auto pool = scene->Container().Resolve<TokenView::Pool>();
    ASSERT_EQ(tokenTemplate->copies.size(), 2u);
    EXPECT_EQ(root->children.size(), 2u);
    for (const auto& copy : tokenTemplate->copies) {
        auto view = copy->components.front().As<TokenView>();
        EXPECT_FALSE(copy->active);
        EXPECT_TRUE(view->injectedBeforeCreation);
        EXPECT_EQ(view->shop, scene->Container().Resolve<IShop>());
    }

    auto first = pool->Spawn();
    EXPECT_TRUE(first->owner->active);
    // The other idle copy is destroyed elsewhere: the next spawn passes it over and makes a new one.
    FakeObject* idle = tokenTemplate->copies[0].get() == first->owner ? tokenTemplate->copies[1].get()
                                                                      : tokenTemplate->copies[0].get();
    // Only the flag changes and the pool is not told, so it has to notice when it next takes an
    // idle item.
    idle->destroyed = true;
    auto second = pool->Spawn();
    EXPECT_EQ(tokenTemplate->copies.size(), 3u);
    EXPECT_NE(second->owner, idle);

    pool->Despawn(second);
    EXPECT_FALSE(second->owner->active);
    EXPECT_EQ(second->despawns, 1);
    // Destroyed while out: given back, it is dropped without its hook.
    first->owner->destroyed = true;
    pool->Despawn(first);
    EXPECT_EQ(first->despawns, 0);
    // Three copies were made and two were destroyed outside the pool, which leaves only second in
    // the count.
    EXPECT_EQ(pool->NumTotal(), 1);

    scene->Dispose();
    EXPECT_TRUE(second->owner->destroyed);
}

}  // namespace
}  // namespace Tovak::Di
