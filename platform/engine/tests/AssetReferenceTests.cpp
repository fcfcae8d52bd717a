/*
 * Loads assets through references that hold an address and the handle of their own load, some of
 * them inside a component copied from a template. The fixture's catalogue offers one badge that
 * arrives in the next frame and one that takes three, and the tests step the driver to decide
 * whether a load is still open. References to one address share a load and its count, which the
 * tests read to see whose hold has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Engine {
namespace {

struct Badge {
    std::string name;
};

// A view whose template names the badge it shows.
class BadgeView : public Component {
public:
    AssetReference<Badge> badge;
};

struct ReferenceFixture {
    // The order of the members matters: the world and the asset system are built on the driver's
    // loop and, being declared after it, are destroyed before it.
    Core::TestDriver driver;
    World world{driver.Loop()};
    Scene& scene = world.CreateScene("Main");
    std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>();
    AssetSystem assets{driver.Loop(), std::make_shared<AssetTypeRegistry>()};

    ReferenceFixture() {
        assets.AddCatalog(catalog);
        for (const char* address : {"Badges/Gold", "Badges/Slow"}) {
            // Both badges are named gold, so the name shows that something arrived; whether it is
            // the shared object is checked by comparing pointers.
            catalog->Add<Badge>(address, std::function<std::shared_ptr<Badge>()>(
                                             [] { return std::make_shared<Badge>(Badge{"gold"}); }));
        }
        // Arrives in the third frame.
        catalog->Find("Badges/Slow")->Frames(3);
    }
};

TEST(AssetReferenceTests, ACopyOfATemplateKeepsTheAddressAndLoadsItsOwnAsset) {
    ReferenceFixture f;
    auto prefab = SceneTemplate::Build("BadgeView", [](SceneObject& root) {
        root.AddComponent<BadgeView>().badge = AssetReference<Badge>("Badges/Gold");
    });
    BadgeView& template_ = *prefab->Root().GetComponent<BadgeView>();
    // The template's own load is finished first, so that a copy which took over its handle would
    // show it in the checks below.
    template_.badge.LoadAssetAsync(f.assets);
    f.driver.Step();
    ASSERT_NE(template_.badge.Asset(), nullptr);

    BadgeView& copy = *Instantiate(prefab->Root(), f.scene).GetComponent<BadgeView>();
    EXPECT_EQ(copy.badge.Address(), "Badges/Gold");
    EXPECT_TRUE(copy.badge.RuntimeKeyIsValid());
    EXPECT_FALSE(copy.badge.IsValid());
    EXPECT_EQ(copy.badge.Asset(), nullptr);

    // The three forms of waiting, on the handle the reference keeps; the asset is shared with the template's.
    std::vector<std::string> heard;
    // The asset is there already, so the callback runs inside this call and the stream inside
    // Subscribe; no frame is stepped before both are checked.
    copy.badge.LoadAssetAsync(f.assets).Completed(
        [&heard](const AssetHandle<Badge>& done) { heard.push_back("callback " + done.Result()->name); });
    Tasks::Task<std::shared_ptr<Badge>> awaited = copy.badge.Handle().Task();
    const Rx::Disposable subscription = copy.badge.Handle().ToObservable().Subscribe(
        [&heard](const std::shared_ptr<Badge>& badge) { heard.push_back("stream " + badge->name); });
    EXPECT_EQ(heard, (std::vector<std::string>{"callback gold", "stream gold"}));
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), template_.badge.Asset());
    // One reference is the template's and one the copy's; releasing the copy's must bring the
    // count to 1.
    EXPECT_EQ(copy.badge.Handle().ReferenceCount(), 2);

    copy.badge.ReleaseAsset();
    EXPECT_FALSE(copy.badge.IsValid());
    EXPECT_EQ(copy.badge.Asset(), nullptr);
    EXPECT_EQ(template_.badge.Handle().ReferenceCount(), 1);
    copy.badge.ReleaseAsset();  // nothing held: nothing happens
    template_.badge.ReleaseAsset();
}

TEST(AssetReferenceTests, AReferenceDestroyedWithItsObjectReleasesItsLoadAndHearsNothing) {
    ReferenceFixture f;
    auto prefab = SceneTemplate::Build("BadgeView", [](SceneObject& root) {
        root.AddComponent<BadgeView>().badge = AssetReference<Badge>("Badges/Slow");
    });
    // A second holder keeps the load going after the copy is destroyed. Its asset being there at
    // the end shows that the callback had its chance and stayed silent.
    AssetReference<Badge> kept("Badges/Slow");
    const AssetHandle<Badge> keptHandle = kept.LoadAssetAsync(f.assets);
    SceneObject& copy = Instantiate(prefab->Root(), f.scene);
    bool heard = false;
    copy.GetComponent<BadgeView>()->badge.LoadAssetAsync(f.assets).Completed(
        [&heard](const AssetHandle<Badge>&) { heard = true; });
    EXPECT_EQ(keptHandle.ReferenceCount(), 2);
    // Destroyed in the first frame, before the load arrives in the third.
    copy.Destroy();
    f.driver.StepFrames(3);
    EXPECT_FALSE(heard);
    EXPECT_EQ(keptHandle.ReferenceCount(), 1);
    ASSERT_NE(kept.Asset(), nullptr);
}

TEST(AssetReferenceTests, LoadingTwiceIsAnErrorAndAMissingAddressFailsAtOnce) {
    ReferenceFixture f;
    Core::ConsoleCapture console;
    AssetReference<Badge> gold("Badges/Gold");
    const AssetHandle<Badge> first = gold.LoadAssetAsync(f.assets);
    // The second call logs an error but still returns a handle on the same load, without adding to
    // the count, so a single ReleaseAsset is enough.
    const AssetHandle<Badge> second = gold.LoadAssetAsync(f.assets);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Badges/Gold\" is loaded already"));
    EXPECT_EQ(first.ReferenceCount(), 1);
    EXPECT_EQ(second.ReferenceCount(), 1);
    gold.ReleaseAsset();

    // A default-made reference is tried beside the unknown address: both fail within the call, and
    // the failed handle is released like a loaded one.
    for (AssetReference<Badge> missing : {AssetReference<Badge>("Badges/Missing"), AssetReference<Badge>()}) {
        const AssetHandle<Badge> handle = missing.LoadAssetAsync(f.assets);
        EXPECT_TRUE(handle.IsDone()) << missing.Address();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(missing.Asset(), nullptr);
        missing.ReleaseAsset();
    }

    // A cancelled load lets its handle go; the reference may load again.
    Tasks::CancellationTokenSource cancel;
    gold.LoadAssetAsync(f.assets, cancel.Token());
    // Cancelled before a frame has run, the reference is free at once; otherwise the next load
    // would be reported as a second one.
    cancel.Cancel();
    EXPECT_FALSE(gold.IsValid());
    gold.LoadAssetAsync(f.assets);
    f.driver.Step();
    EXPECT_EQ(gold.Asset()->name, "gold");
    gold.ReleaseAsset();
}

}  // namespace
}  // namespace Tovak::Engine
