/*
 * Checks how an asset system loads, shares, fails, cancels, releases and downloads assets, with
 * time moved on by stepping a driver's frame loop. A test adds entries to the fixture's catalogue,
 * with their frames and download sizes, and starts loads whose outcome is heard through a
 * callback, a task or a stream on the handle. Loads of one address share one asset and a count of
 * references; when the count is used up the asset goes and the next load makes it anew. The
 * fixture's counter of made sprites tells a shared asset from a new one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/InvalidKeyException.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/storage/Files.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Engine {
namespace {

using ::testing::HasSubstr;

struct Sprite {
    std::string name;
};

// An asset system on a test driver's frame loop with one catalogue, whose makers count what they make.
struct AssetFixture {
    // The driver and the types come before the asset system, which takes both when it is built;
    // destruction runs the other way, so the loop outlives the system.
    Core::TestDriver driver;
    std::shared_ptr<AssetTypeRegistry> types = std::make_shared<AssetTypeRegistry>();
    std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>();
    AssetSystem assets{driver.Loop(), types};
    int made = 0;

    AssetFixture() { assets.AddCatalog(catalog); }

    // The maker names the sprite after its address, taken by copy since it runs frames later, and
    // reaches the counter through the fixture. The entry is returned so that a caller can chain
    // Frames and DownloadSize; without Frames a sprite arrives in the next frame.
    AssetCatalog::Entry& AddSprite(const std::string& address) {
        return catalog->Add<Sprite>(address, std::function<std::shared_ptr<Sprite>()>([this, address] {
                                        ++made;
                                        return std::make_shared<Sprite>(Sprite{address});
                                    }));
    }
    std::int64_t Frame() { return driver.Loop().FrameCount(); }
};

TEST(AssetSystemTests, ALoadArrivesOnItsFrameAndLoadsOfTheSameAddressShareIt) {
    AssetFixture f;
    f.AddSprite("Coin").Frames(3);
    EXPECT_TRUE(f.assets.Exists("Coin"));
    EXPECT_FALSE(f.assets.Exists("Gem"));
    EXPECT_EQ(AssetSystem::Current(), &f.assets);

    const AssetHandle<Sprite> first = f.assets.LoadAssetAsync<Sprite>("Coin");
    std::vector<std::int64_t> arrivals;
    first.Completed([&](const AssetHandle<Sprite>& done) {
        EXPECT_EQ(done.Result()->name, "Coin");
        arrivals.push_back(f.Frame());
    });
    Tasks::Task<std::shared_ptr<Sprite>> awaited = first.Task();
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(first.Result(), nullptr);
    f.driver.Step();
    // One of the three frames has passed, hence a third.
    EXPECT_FLOAT_EQ(first.PercentComplete(), 1.0f / 3);
    // Joins the load one frame in and gets no three frames of its own: two more steps bring both
    // handles to their result in frame 3, from a single call of the maker.
    const AssetHandle<Sprite> second = f.assets.LoadAssetAsync<Sprite>("Coin");
    EXPECT_EQ(first.ReferenceCount(), 2);
    f.driver.StepFrames(2);
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{3});
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), first.Result());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(f.made, 1);

    // Already there: the handle completes in the call, in every form.
    const AssetHandle<Sprite> third = f.assets.LoadAssetAsync<Sprite>("Coin");
    bool calledBack = false;
    third.Completed([&](const AssetHandle<Sprite>&) { calledBack = true; });
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(third.Task().IsCompletedSuccessfully());
    std::shared_ptr<Sprite> streamed;
    bool completed = false;
    (void)third.ToObservable().Subscribe([&](const std::shared_ptr<Sprite>& sprite) { streamed = sprite; },
                                         [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(streamed, first.Result());
    EXPECT_EQ(third.ReferenceCount(), 3);

    // Once every reference is back the asset goes; the next load makes it again, over its frames.
    for (const AssetHandle<Sprite>* handle : {&first, &second, &third}) {
        // Takes the count from 3 to 0. The handles stay as objects, but are invalid and give a
        // null result from then on.
        handle->Release();
    }
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    const AssetHandle<Sprite> again = f.assets.LoadAssetAsync<Sprite>("Coin");
    EXPECT_FALSE(again.IsDone());
    f.driver.StepFrames(3);
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(f.made, 2);
}

// The cases fall in two groups. Where the catalogue has nothing it can give as a Sprite, the load
// has failed when the call returns, with an InvalidKeyException. Where the address is good but the
// making or reading goes wrong, the failure waits for the entry's frame and carries the message of
// that error.
TEST(AssetSystemTests, ALoadThatCannotSucceedFailsAtOnceOrOnItsFrameAndIsNotKept) {
    struct Case {
        const char* what;
        std::function<void(AssetFixture&, const std::filesystem::path&)> setUp;
        const char* address;
        int framesToFailure;  // 0: failed already when the call returns
        const char* message;
        bool invalidKey;
    };
    const std::vector<Case> cases = {
        {"an unknown address", {}, "Gem", 0, "No catalogue gives an asset of type", true},
        {"another type",
         [](AssetFixture& f, const auto&) {
             // The address exists, but holds a text asset; the lookup goes by type as well, so
             // asking for a Sprite there is an unknown key.
             f.catalog->Add<TextAsset>("Gem", [] { return std::make_shared<TextAsset>("Gem", ""); });
         },
         "Gem", 0, "at the address \"Gem\"", true},
        {"a failing entry",
         [](AssetFixture& f, const auto&) {
             f.catalog->AddFailure("Gem", "The bundle is damaged").Frames(2);
         },
         "Gem", 2, "The bundle is damaged", false},
        {"a maker that throws",
         [](AssetFixture& f, const auto&) {
             f.catalog->Add<Sprite>(
                 "Gem", std::function<std::shared_ptr<Sprite>()>(
                            []() -> std::shared_ptr<Sprite> { throw std::runtime_error("no art"); }));
         },
         "Gem", 1, "no art", false},
        {"a maker that makes nothing",
         [](AssetFixture& f, const auto&) {
             f.catalog->Add<Sprite>("Gem", std::function<std::shared_ptr<Sprite>()>([] { return nullptr; }));
         },
         "Gem", 1, "made nothing", false},
        {"a file without a loader for its type",
         [](AssetFixture& f, const std::filesystem::path& folder) {
             // No loader for a Sprite is registered, so the load is refused by its key before the
             // file matters. The next case registers one and so gets as far as reading the file,
             // which was not written to the folder.
             f.catalog->AddFile("Gem", folder / "gem.png");
         },
         "Gem", 0, "Sprite at the address \"Gem\"", true},
        {"a file that is missing",
         [](AssetFixture& f, const std::filesystem::path& folder) {
             f.types->Register<Sprite>({".png"}, [](const std::filesystem::path& file) {
                 return std::make_shared<Sprite>(Sprite{Files::ReadAllText(file)});
             });
             f.catalog->AddFile("Gem", folder / "gem.png");
         },
         "Gem", 1, "gem.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssetFixture f;
        Core::TempDirectory folder;
        // The unknown address needs no setting up, and calling an empty std::function would throw.
        if (c.setUp) {
            c.setUp(f, folder.Path());
        }
        const AssetHandle<Sprite> handle = f.assets.LoadAssetAsync<Sprite>(c.address);
        int failures = 0;
        handle.Completed([&](const AssetHandle<Sprite>& done) {
            EXPECT_EQ(done.Status(), AsyncOperationStatus::Failed);
            ++failures;
        });
        std::exception_ptr streamed;
        (void)handle.ToObservable().Subscribe([](const std::shared_ptr<Sprite>&) { ADD_FAILURE(); },
                                              [&](std::exception_ptr error) { streamed = error; });
        Tasks::Task<std::shared_ptr<Sprite>> awaited = handle.Task();
        f.driver.StepFrames(c.framesToFailure - 1);
        // A case of 0 frames has been heard before a step is made. One of 2 frames is still silent
        // after its first step and is heard after the second, so a failure that comes too early
        // shows as well as one that comes too late.
        EXPECT_EQ(failures, c.framesToFailure == 0 ? 1 : 0);
        f.driver.StepFrames(c.framesToFailure == 0 ? 0 : 1);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_EQ(streamed, handle.OperationException());
        ASSERT_TRUE(awaited.IsFaulted());
        // Reading the result of a faulted task throws the error of the load again, which is how
        // the message is reached.
        EXPECT_THAT([&] { awaited.Result(); },
                    ::testing::ThrowsMessage<std::exception>(HasSubstr(c.message)));
        // Turns the type of the stored exception into a bool: rethrowing is the way to look inside
        // an exception_ptr, and the specific catch must stand before the general one.
        EXPECT_EQ(c.invalidKey, [&] {
            try {
                std::rethrow_exception(handle.OperationException());
            } catch (const InvalidKeyException&) {
                return true;
            } catch (...) {
                return false;
            }
        }());
        // The next load tries again.
        const AssetHandle<Sprite> retry = f.assets.LoadAssetAsync<Sprite>(c.address);
        EXPECT_EQ(retry.IsDone(), c.framesToFailure == 0);
    }
}

TEST(AssetSystemTests, AHandleReleasedOrCancelledEarlyIsNeverCalledBack) {
    AssetFixture f;
    f.AddSprite("Reels").Frames(5);
    Core::ConsoleCapture console;

    // Released while loading: its callbacks never run and its task ends cancelled; the other handle goes on.
    const AssetHandle<Sprite> left = f.assets.LoadAssetAsync<Sprite>("Reels");
    const AssetHandle<Sprite> kept = f.assets.LoadAssetAsync<Sprite>("Reels");
    int leftCalls = 0;
    left.Completed([&](const AssetHandle<Sprite>&) { ++leftCalls; });
    Tasks::Task<std::shared_ptr<Sprite>> leftTask = left.Task();
    f.driver.Step();
    // Released after frame 1 of 5. The task is cancelled inside this call, while the load lives on
    // through the other handle and arrives after four more frames.
    left.Release();
    EXPECT_TRUE(leftTask.IsCanceled());
    EXPECT_FALSE(left.IsValid());
    EXPECT_EQ(kept.ReferenceCount(), 1);
    f.driver.StepFrames(4);
    EXPECT_EQ(leftCalls, 0);
    EXPECT_TRUE(kept.IsDone());
    // A second release of the same handle is reported on the console and does not throw.
    left.Release();
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "has been released already"));
    // Gives back the last reference, so that the loads below start from nothing; with the asset
    // still there they would be done in the call and there would be no load to cancel.
    kept.Release();

    // Cancelled while loading, or released, as the only reference: the load is dropped and never made.
    Tasks::CancellationTokenSource cancellation;
    const AssetHandle<Sprite> cancelled = f.assets.LoadAssetAsync<Sprite>("Reels", cancellation.Token());
    int cancelledCalls = 0;
    cancelled.Completed([&](const AssetHandle<Sprite>&) { ++cancelledCalls; });
    Tasks::Task<std::shared_ptr<Sprite>> cancelledTask = cancelled.Task();
    f.driver.StepFrames(2);
    // Two of the five frames have passed. Cancelling acts within the call: the handle is invalid
    // and the task cancelled before another step.
    cancellation.Cancel();
    EXPECT_FALSE(cancelled.IsValid());
    EXPECT_TRUE(cancelledTask.IsCanceled());
    f.assets.LoadAssetAsync<Sprite>("Reels").Release();
    // Six frames are more than the five a surviving load would need, so the count of made sprites
    // staying at 1, from the first part, shows that both loads were dropped.
    f.driver.StepFrames(6);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(f.made, 1);

    // A token cancelled before the load releases it at once; one cancelled after the load changes nothing.
    EXPECT_FALSE(f.assets.LoadAssetAsync<Sprite>("Reels", cancellation.Token()).IsValid());
    Tasks::CancellationTokenSource late;
    const AssetHandle<Sprite> loaded = f.assets.LoadAssetAsync<Sprite>("Reels", late.Token());
    f.driver.StepFrames(5);
    late.Cancel();
    EXPECT_TRUE(loaded.IsValid());
    EXPECT_NE(loaded.Result(), nullptr);

    // A stream disposed early delivers nothing and leaves the handle as it is.
    f.AddSprite("Slow").Frames(2);
    const AssetHandle<Sprite> streamedHandle = f.assets.LoadAssetAsync<Sprite>("Slow");
    bool streamed = false;
    // Disposing ends the subscription alone; the handle keeps its reference and its load still
    // arrives in frame 2.
    streamedHandle.ToObservable()
        .Subscribe([&](const std::shared_ptr<Sprite>&) { streamed = true; })
        .Dispose();
    f.driver.StepFrames(2);
    EXPECT_FALSE(streamed);
    EXPECT_TRUE(streamedHandle.IsDone());
}

TEST(AssetSystemTests, AnAssetIsReleasedByItselfWhenItsHandlesAreGone) {
    AssetFixture f;
    f.AddSprite("Frame");
    Core::ConsoleCapture console;

    // The handle is a temporary, but its going does not give back the reference it took. That
    // reference stays in the count and has to be returned through the asset itself.
    Tasks::Task<std::shared_ptr<Sprite>> awaited = f.assets.LoadAssetAsync<Sprite>("Frame").Task();
    f.driver.Step();
    const std::shared_ptr<Sprite> frame = awaited.Result();
    // Joins the loaded asset, so the count of 2 is made up of this handle and the one dropped
    // above.
    const AssetHandle<Sprite> held = f.assets.LoadAssetAsync<Sprite>("Frame");
    EXPECT_EQ(held.ReferenceCount(), 2);
    // The reference whose handle is gone goes first; the held handle stays valid.
    f.assets.Release(frame);
    EXPECT_TRUE(held.IsValid());
    EXPECT_EQ(held.ReferenceCount(), 1);
    // Takes the last reference, the one of the held handle, which becomes invalid without a call
    // on it. The local pointer still keeps the sprite alive, but the system has let it go, so the
    // next load is not done at once.
    f.assets.Release(frame);
    EXPECT_FALSE(held.IsValid());
    EXPECT_FALSE(f.assets.LoadAssetAsync<Sprite>("Frame").IsDone());

    // A sprite that came from no load matches nothing the system holds; this is a warning and not
    // an exception.
    f.assets.Release(std::make_shared<Sprite>());
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "no load of the asset system holds"));
}

TEST(AssetSystemTests, DownloadsReportTheirSizeAndPreloadingReleasesItsHandleAfterUse) {
    AssetFixture f;
    f.AddSprite("Slots/Reels").Frames(2).DownloadSize(5'000);
    f.AddSprite("Slots/Symbols").DownloadSize(700);
    // The size is known within the call, so no step is needed before the result is read. It is
    // dereferenced here, so this suits known addresses; the unknown one is checked by its status.
    const auto sizeOf = [&](const char* address) { return *f.assets.GetDownloadSizeAsync(address).Result(); };
    EXPECT_EQ(sizeOf("Slots/Reels"), 5'000);
    EXPECT_EQ(f.assets.GetDownloadSizeAsync("Slots/Nothing").Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(f.assets.DownloadDependenciesAsync("Slots/Nothing", true).Status(),
              AsyncOperationStatus::Failed);

    // With true the handle releases itself once the download is done. The callback still sees it
    // valid, so the release comes after the callbacks, and after the step it is invalid.
    const OperationHandle preload = f.assets.DownloadDependenciesAsync("Slots/Reels", true);
    bool validInCallback = false;
    preload.Completed([&](const OperationHandle& done) { validInCallback = done.IsValid(); });
    Tasks::Task<void> awaited = preload.Task();
    f.driver.Step();
    EXPECT_FLOAT_EQ(preload.PercentComplete(), 0.5f);
    f.driver.Step();
    EXPECT_TRUE(validInCallback);
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_FALSE(preload.IsValid());
    EXPECT_EQ(sizeOf("Slots/Reels"), 0);
    // A download brings the package to the device without making the asset.
    EXPECT_EQ(f.made, 0);

    // Nothing left to download: done at once, and kept. Loading an address downloads it too.
    const OperationHandle again = f.assets.DownloadDependenciesAsync("Slots/Reels", true);
    EXPECT_TRUE(again.IsDone() && again.IsValid());
    // Passing false leaves the release to the caller, so this handle stays valid after it is done.
    const OperationHandle kept = f.assets.DownloadDependenciesAsync("Slots/Symbols", false);
    f.assets.LoadAssetAsync<Sprite>("Slots/Symbols");
    f.driver.Step();
    EXPECT_TRUE(kept.IsDone() && kept.IsValid());
    EXPECT_EQ(sizeOf("Slots/Symbols"), 0);
}

// The frames from the start of a load of the address to its result, its asset released after it.
int FramesOfALoad(AssetFixture& f, const char* address) {
    const std::int64_t start = f.Frame();
    Tasks::Task<std::shared_ptr<Sprite>> awaited = f.assets.LoadAssetAsync<Sprite>(address).Task();
    // The bound of 100 frames turns a load that does not end into a failed check instead of a test
    // that hangs.
    while (!awaited.IsCompleted() && f.Frame() - start < 100) {
        f.driver.Step();
    }
    EXPECT_TRUE(awaited.IsCompletedSuccessfully()) << address;
    // The check above does not end the function, and reading the result of a task that did not
    // succeed would throw out of it.
    if (awaited.IsCompletedSuccessfully()) {
        f.assets.Release(awaited.Result());
    }
    return static_cast<int>(f.Frame() - start);
}

// A package is downloaded once: the first load waits the download's frames; once it is on the device a load
// of it (the first one released) takes one frame. An entry with no download keeps its frames as a load's.
TEST(AssetSystemTests, ADownloadedPackageLoadsFromTheDeviceInOneFrame) {
    struct Case {
        const char* name;
        std::int64_t downloadSize;
        int first;
        int later;
    };
    // With a download the three loads take 4, 1 and 1 frames; without one they take 4, 4 and 4, as
    // there is no package whose arrival could shorten the later ones.
    for (const Case& c : {Case{"a download", 9'000, 4, 1}, Case{"no download", 0, 4, 4}}) {
        SCOPED_TRACE(c.name);
        AssetFixture f;
        f.AddSprite("Slots/Reels").Frames(4).DownloadSize(c.downloadSize);
        EXPECT_EQ(FramesOfALoad(f, "Slots/Reels"), c.first);
        EXPECT_EQ(*f.assets.GetDownloadSizeAsync("Slots/Reels").Result(), 0);
        EXPECT_EQ(FramesOfALoad(f, "Slots/Reels"), c.later);
        EXPECT_EQ(FramesOfALoad(f, "Slots/Reels"), c.later);
        // Being on the device spares the waiting, not the making: three loads, three sprites.
        EXPECT_EQ(f.made, 3) << "each load after a release makes the asset again";
    }
}

// A download of the address's dependencies puts it on the device: the load after it takes one frame.
TEST(AssetSystemTests, ALoadAfterTheDownloadOfItsDependenciesIsALoadFromTheDevice) {
    AssetFixture f;
    f.AddSprite("Slots/Reels").Frames(6).DownloadSize(9'000);
    f.AddSprite("Slots/Symbols").Frames(6).DownloadSize(9'000);
    const OperationHandle download = f.assets.DownloadDependenciesAsync("Slots/Reels", false);
    // The download takes the entry's six frames. The load after it then takes 1 frame and not 6,
    // while the second address, set up alike but not downloaded, still takes 6.
    f.driver.StepFrames(6);
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(FramesOfALoad(f, "Slots/Reels"), 1);
    EXPECT_TRUE(f.assets.DownloadDependenciesAsync("Slots/Reels", true).IsDone()) << "nothing left to download";
    EXPECT_EQ(FramesOfALoad(f, "Slots/Symbols"), 6) << "another address still downloads";
}

TEST(AssetSystemTests, InitialisationEmitsOnceInTheNextFrameAndAtOnceAfterwards) {
    AssetFixture f;
    int emitted = 0;
    (void)f.assets.InitializeAsync().ToObservable().Subscribe([&](Rx::Unit) { ++emitted; });
    // Releasing another handle of the initialisation does not stop it for the subscriber above.
    f.assets.InitializeAsync().Release();
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(f.assets.IsInitialized());
    // One frame more than needed, so that a value emitted again in a later frame would be counted.
    f.driver.StepFrames(2);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(f.assets.IsInitialized());
    (void)f.assets.InitializeAsync().ToObservable().Subscribe([&](Rx::Unit) { ++emitted; });
    // No frame is stepped after the second subscription, so its value must have come within
    // Subscribe: 1 before and 1 now.
    EXPECT_EQ(emitted, 2);
}

}  // namespace
}  // namespace Tovak::Engine
