/*
 * Exercises asset loading from the static helper up to the views built on it, with reference
 * counts as the main measure. Loads finish after a set number of frames, so a test can cancel,
 * destroy or look in the middle of one. The rule checked throughout is ownership: a load given up
 * on the way releases itself, while a delivered asset belongs to its receiver until that one
 * releases it. The last tests cover download sizes and the conversion of asset collections to
 * lists and maps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AddressableViews.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/tests/PopUpFixture.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using Testing::PopUpFixture;

struct AssetFixture : PopUpFixture {
    std::shared_ptr<Engine::Sprite> star = Engine::DrawnSprites::Find("Icons/Star");

    AssetFixture() {
        // The load takes three frames, and the frame counts below are chosen around that: one or
        // two frames are mid-load, three deliver the sprite. The lambda captures this, so the
        // fixture must not be copied or moved.
        catalog->Add<Engine::Sprite>("Art/Star", [this] { return star; }).Frames(3);
    }

    // The references the asset system holds on the address, read through one more load of its own.
    int HeldReferences(const std::string& address) {
        auto probe = assets.LoadAssetAsync<Engine::Sprite>(address);
        // The probe adds one reference itself, so it is taken off: with one holder the count reads
        // 2 and the result is 1. Releasing the probe then leaves the real count as it was.
        const int count = probe.ReferenceCount() - 1;
        probe.Release();
        return count;
    }
};

TEST(AssetLoadingTests, LeavingALoadEarlyReleasesItAndLeavingAfterItArrivedReleasesNothing) {
    AssetFixture f;
    auto early = AssetLoadingHelper::LoadAsset<Engine::Sprite>("Art/Star").Subscribe();
    f.Frames(1);
    // A load still on its way already counts as one reference, and that is what the disposal has
    // to give back.
    EXPECT_EQ(f.HeldReferences("Art/Star"), 1);
    early.Dispose();
    EXPECT_TRUE(f.console.Contains("Operation released"));
    EXPECT_EQ(f.HeldReferences("Art/Star"), 0);

    // The first half has logged the same line that the second half expects to be absent, so the
    // log is emptied between them.
    f.console.Clear();
    std::shared_ptr<Engine::Sprite> loaded;
    auto late = AssetLoadingHelper::LoadAsset<Engine::Sprite>("Art/Star")
                    .Subscribe([&loaded](const std::shared_ptr<Engine::Sprite>& sprite) { loaded = sprite; });
    f.Frames(3);
    ASSERT_EQ(loaded, f.star);
    // The sprite has been handed over by now, so disposing the subscription changes nothing. Only
    // ReleaseAsset brings the count back to 0.
    late.Dispose();
    EXPECT_FALSE(f.console.Contains("Operation released"));
    EXPECT_EQ(f.HeldReferences("Art/Star"), 1) << "the subscriber owns the asset";
    AssetLoadingHelper::ReleaseAsset(loaded);
    EXPECT_EQ(f.HeldReferences("Art/Star"), 0);
}

TEST(AssetLoadingTests, ATaskWhoseTokenIsCancelledWhileLoadingGivesNoneAndReleasesTheAsset) {
    AssetFixture f;
    Tasks::CancellationTokenSource source;
    auto task = AssetLoadingHelper::LoadAssetTask<Engine::Sprite>("Art/Star", source.Token());
    f.Frames(1);
    source.Cancel();
    // One frame before the cancel and two after make up the three the load needs, so a load that
    // kept running would have had time to arrive and leave a reference.
    f.Frames(2);
    // Cancelling is not reported as a failure here: the task completes normally with a null
    // sprite, so callers have to check for null.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(f.HeldReferences("Art/Star"), 0);
}

TEST(AssetLoadingTests, TheCallbackStyleRefusesAnUnknownAddressAtOnce) {
    AssetFixture f;
    int errors = 0;
    std::shared_ptr<Engine::Sprite> loaded;
    AssetLoadingHelper::LoadAssetAsync<Engine::Sprite>(
        "Art/Missing", [&loaded](std::shared_ptr<Engine::Sprite> sprite) { loaded = sprite; },
        [&errors] { ++errors; });
    // No frame has run, so the error callback must come from inside the call. The count is still 1
    // after the good load, which shows that a success does not touch it.
    EXPECT_EQ(errors, 1);
    AssetLoadingHelper::LoadAssetAsync<Engine::Sprite>(
        "Art/Star", [&loaded](std::shared_ptr<Engine::Sprite> sprite) { loaded = sprite; },
        [&errors] { ++errors; });
    f.Frames(3);
    EXPECT_EQ(loaded, f.star);
    EXPECT_EQ(errors, 1);
    AssetLoadingHelper::ReleaseAsset(loaded);
}

TEST(AssetLoadingTests, AnAddressableImageShowsItsSpriteOrKeepsItsLoadingViewAndLeavesNothingLoaded) {
    struct Case {
        const char* address;
        bool destroyWhileLoading;
        // Null marks the row that should succeed. In the other rows it is the error line to look
        // for in the log.
        const char* errorLine;
    };
    for (const Case& test :
         {Case{"Art/Star", false, nullptr}, Case{"Art/Star", true, "Art/Star failed to load or canceled."},
          Case{"", false, "_assetReference doesn't have asset linked."},
          Case{"Art/Nowhere", false, "Asset Art/Nowhere is missing from the built asset catalogue"}}) {
        SCOPED_TRACE(test.address);
        AssetFixture f;
        Engine::SceneObject& object = f.canvas.CreateChild<Engine::RectTransform>("Star").Object();
        // A sibling of the image's object and not its child, so it is still there to be checked
        // after the row that destroys the object mid-load.
        Engine::SceneObject& spinner = f.canvas.CreateChild<Engine::RectTransform>("Loading").Object();
        // Switched off first, so that finding it on later proves the view did it.
        spinner.SetActive(false);
        auto& image = object.AddComponent<Engine::Image>();
        auto& view = Engine::AddInjectedComponent<AddressableImage>(object, f.context->Container());
        // Both fields are filled in after the component is added but before a frame runs, so the
        // view has to start its load from a frame and not while it is being added.
        view._assetReference = Engine::AssetReference<Engine::Sprite>(test.address);
        view._loadingView = &spinner;
        // Two frames are short of the three "Art/Star" needs. The rows with an empty or unknown
        // address show the loading view at this point too.
        f.Frames(2);
        EXPECT_TRUE(spinner.ActiveSelf());
        EXPECT_FALSE(image.Enabled());
        if (test.destroyWhileLoading) {
            object.Destroy();
        }
        f.Frames(3);
        if (test.errorLine != nullptr) {
            EXPECT_TRUE(f.console.Contains(Framework::ConsoleLevel::Error, test.errorLine));
            // After a failure the loading view stays up, as there is no sprite to put in its
            // place.
            EXPECT_TRUE(spinner.ActiveSelf());
        } else {
            EXPECT_EQ(image.Sprite(), f.star);
            EXPECT_TRUE(image.Enabled());
            EXPECT_FALSE(spinner.ActiveSelf());
            // The view holds its reference for as long as it lives, so the successful row has to
            // destroy it before the count can fall to 0.
            object.Destroy();
            f.Frames(1);
        }
        EXPECT_EQ(f.HeldReferences("Art/Star"), 0);
    }
}

// What else goes through the helper: each row runs, then says what it saw; nothing stays loaded after it.
TEST(AssetLoadingTests, SpritesCancelledCallbacksAndScenesGoThroughTheHelperAndLeaveNothingLoaded) {
    // A row reports what it saw as short words, and the whole list is compared, so a missing,
    // extra or misplaced step fails it with the row's name.
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(AssetFixture&)> run;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"an addressable sprite shows its sprite on its renderer",
         [](AssetFixture& f) {
             Engine::SceneObject& object = f.scene.CreateObject("Star");
             Engine::SceneObject& spinner = f.scene.CreateObject("Loading");
             auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
             auto& view = Engine::AddInjectedComponent<AddressableSprite>(object, f.context->Container());
             view._assetReference = Engine::AssetReference<Engine::Sprite>("Art/Star");
             view._loadingView = &spinner;
             std::vector<std::string> seen;
             f.Frames(2);
             // The renderer is checked along with the spinner, because an object that was never
             // switched off would be active whether or not the view touched it.
             seen.push_back(std::string("loading ") +
                            (spinner.ActiveSelf() && !renderer.Enabled() ? "on" : "off"));
             f.Frames(3);
             seen.push_back(renderer.Sprite() == f.star && renderer.Enabled() ? "star" : "nothing");
             seen.push_back(std::string("loading ") + (spinner.ActiveSelf() ? "on" : "off"));
             object.Destroy();
             f.Frames(1);
             return seen;
         },
         {"loading on", "star", "loading off"}},
        {"a callback-style load cancelled on the way runs neither callback",
         [](AssetFixture& f) {
             std::vector<std::string> seen;
             Tasks::CancellationTokenSource source;
             AssetLoadingHelper::LoadAssetAsync<Engine::Sprite>(
                 "Art/Star", [&seen](std::shared_ptr<Engine::Sprite>) { seen.push_back("loaded"); },
                 [&seen] { seen.push_back("failed"); }, source.Token());
             f.Frames(1);
             source.Cancel();
             // Together with the frame before the cancel this goes past the three frames of the
             // load, so a callback that was going to run would have done so. The expected list is
             // empty.
             f.Frames(3);
             return seen;
         },
         {}},
        {"a scene loads and unloads through the helper",
         [](AssetFixture& f) {
             Engine::SceneRegistry registry;
             // The address "Lobby_v4" and the scene name "Lobby" differ on purpose in use: loading
             // goes by the address, while the world is searched by the name.
             registry.AddAddressable(
                 "Lobby_v4", Engine::SceneDefinition{
                                 "Lobby", "", [](Engine::Scene& scene) { scene.CreateObject("Rooms"); }, {}});
             // The loader is built on the registry and is declared after it, so it is destroyed
             // first.
             Engine::SceneLoader loader(f.world, registry);
             std::vector<std::string> seen;
             auto load = AssetLoadingHelper::LoadSceneAsync("Lobby_v4", Engine::LoadSceneMode::Additive);
             f.Frames(2);
             Engine::Scene* lobby = load->GetScene();
             seen.push_back(lobby != nullptr && lobby->FindRoot("Rooms") != nullptr ? "loaded" : "missing");
             if (lobby != nullptr) {
                 auto unload = AssetLoadingHelper::UnloadSceneAsync(*lobby);
                 f.Frames(2);
                 // The scene is looked up again by name, since the lobby pointer must not be used
                 // once the scene has been unloaded.
                 seen.push_back(f.world.FindScene("Lobby") == nullptr ? "unloaded" : "still there");
             }
             return seen;
         },
         {"loaded", "unloaded"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps references and log lines of one row from reaching the
        // next.
        AssetFixture f;
        EXPECT_EQ(c.run(f), c.seen) << c.name;
        EXPECT_EQ(f.HeldReferences("Art/Star"), 0) << c.name;
    }
}

TEST(AssetLoadingTests, AnAddressableObjectViewInstantiatesItsTemplateThroughTheContainer) {
    AssetFixture f;
    f.catalog->Add<Engine::SceneTemplate>("Lobby/Button", [] {
        // The template adds its component plainly, without the container. The audio service found
        // at the end can therefore only come from the way the view creates the instance.
        return Engine::SceneTemplate::Build(
            "Button", [](Engine::SceneObject& root) { root.AddComponent<AddressableImage>(); });
    });
    Engine::SceneObject& object = f.canvas.CreateChild<Engine::RectTransform>("Slot").Object();
    auto& view = Engine::AddInjectedComponent<AddressableObjectView>(object, f.context->Container());
    view._assetReference = Engine::AssetReference<Engine::SceneTemplate>("Lobby/Button");
    // The view's own object is the parent, so the instance is expected as its first and only
    // child.
    view._objectParent = &object;
    f.Frames(3);
    ASSERT_EQ(object.ChildCount(), 1u);
    auto* loaded = object.Child(0).GetComponent<AddressableImage>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->AudioService, f.audio) << "the instance is injected";
}

TEST(AssetLoadingTests, PreloadingDownloadsOnlyWhatIsLeftToDownload) {
    AssetFixture f;
    f.catalog->Add<Engine::Sprite>("Slots/Pack", [&f] { return f.star; }).DownloadSize(52'000).Frames(2);
    auto size = AssetLoadingHelper::GetDownloadSize("Slots/Pack");
    EXPECT_EQ(*size.Result(), 52'000);
    // The size query is an operation of its own and is released after its result has been read,
    // not before.
    size.Release();
    auto preload =
        AssetLoadingHelper::PreloadAsset(Engine::AssetReference<Engine::Sprite>("Slots/Pack"), true);
    // The pack needs two frames, so the task is still open here. Once it is done the size left
    // falls from 52,000 to 0, and a second preload completes without a single frame.
    EXPECT_FALSE(preload.IsCompleted());
    f.Frames(2);
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
    auto after = AssetLoadingHelper::GetDownloadSize("Slots/Pack");
    EXPECT_EQ(*after.Result(), 0);
    after.Release();
    auto again = AssetLoadingHelper::PreloadAsset(Engine::AssetReference<Engine::Sprite>("Slots/Pack"), true);
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "nothing is left to download";
}

TEST(AssetLoadingTests, CollectionsBecomeListsAndMapsWithTheLaterEntryWinning) {
    ProfileImagesCollection images;
    auto first = Engine::DrawnSprites::Find("Icons/Star");
    auto second = Engine::DrawnSprites::Find("Icons/Heart");
    // Three entries share two keys, and the middle one has no asset. The lists keep all three,
    // while in the map the last entry under "1" replaces the star with the heart.
    images.entries.resize(3);
    images.entries[0].Key = "1";
    images.entries[0].Asset = first;
    images.entries[1].Key = "2";
    images.entries[2].Key = "1";
    images.entries[2].Asset = second;
    EXPECT_EQ(images.ToList().size(), 3u);
    EXPECT_EQ(images.ToList<Engine::Sprite>().size(), 3u);
    auto map = images.ToDictionary<std::string, Engine::Sprite>();
    EXPECT_EQ(map.at("1"), second);
    EXPECT_TRUE(images.ToDictionary<int>().empty()) << "keys of another type are skipped";

    auto frames = DefaultAssetCollections::BuildProfileFrames();
    auto once = frames->ToDictionary<Api::ItemId, ProfileFrameAsset>();
    auto twice = frames->ToDictionary<Api::ItemId, ProfileFrameAsset>();
    // Each call builds new frame objects, so the two maps do not share an entry, although colour
    // and high asset are equal in both.
    EXPECT_NE(once.at(Api::PlayerFrameMint), twice.at(Api::PlayerFrameMint));
    EXPECT_EQ(once.at(Api::PlayerFrameMint)->Color, twice.at(Api::PlayerFrameMint)->Color);
    EXPECT_EQ(once.at(Api::PlayerFrameMint)->AssetHigh, twice.at(Api::PlayerFrameMint)->AssetHigh);
    EXPECT_EQ(DefaultAssetCollections::BuildProfileImages()->entries.size(), 12u);
}

}  // namespace
}  // namespace Tovak::Framework
