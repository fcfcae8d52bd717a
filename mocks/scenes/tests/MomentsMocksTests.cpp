// The moments' mocks of the test scenes: available with no album, the status completing at once, the rest
// refused at the call; the loader and shadow mode only log.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/Config.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Mock {
namespace {

// The members fall into three groups: values that can be read, one status request that completes,
// and calls that throw. Config is static and shared, so the test sets the flag itself before
// Initialize reads it.
TEST(MockMomentsServiceTest, TheStatusCompletesTheValuesStayAndEveryRequestRefusesAtTheCall) {
    Framework::Config::UpdateMomentsConfig(true, false, 0);
    MockMomentsService mock;
    EXPECT_TRUE(mock.MomentsAvailableForPlayer());
    mock.Initialize();
    // Turning the flag off afterwards shows that the mock keeps its own value and does not follow
    // Config.
    Framework::Config::UpdateMomentsConfig(false, false, 0);
    EXPECT_TRUE(mock.MomentsEnabled().Value()) << "the flag as Config held it at initialisation";
    EXPECT_EQ(mock.LevelRequired().Value(), 25);
    EXPECT_FALSE(mock.ShadowModeEnabled().Value());
    EXPECT_EQ(mock.Album(), nullptr);
    EXPECT_FALSE(mock.IsTutorialCompleted());
    mock.SetTutorialCompleted(true);
    EXPECT_TRUE(mock.IsTutorialCompleted());
    Rx::Testing::Recorder<Rx::Unit> status;
    // No driver runs in this test, so the completion has to arrive during the subscription itself.
    status.Watch(mock.UpdateMomentsStatus());
    EXPECT_EQ(status.completions, 1);

    // Wrapping each call in a function of one type lets members with different return types share
    // a table. Nothing subscribes to the results, so an error delivered through a stream would not
    // count as a refusal.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"GetSet", [&] { (void)mock.GetSet("s"); }},
        {"GetCard", [&] { (void)mock.GetCard("s", "c"); }},
        {"FetchAlbumData", [&] { (void)mock.FetchAlbumData(); }},
        {"FetchIfEmptyAlbumData", [&] { (void)mock.FetchIfEmptyAlbumData(); }},
        {"CollectCard", [&] { mock.CollectCard("s", "c"); }},
        {"GetAlbum", [&] { (void)mock.GetAlbum("a"); }},
        {"SetDisplayed", [&] { mock.SetDisplayed("s"); }},
        {"GetHistory", [&] { (void)mock.GetHistory(""); }},
        {"GetAlbumsHistory", [&] { (void)mock.GetAlbumsHistory(); }},
        {"GetPastAlbum", [&] { (void)mock.GetPastAlbum("a"); }},
    };
    // The name is also part of the expected message: "GetSet" must give
    // "MockMomentsService::GetSet is not implemented", so it has to match the member exactly.
    for (const auto& [member, call] : refused) {
        try {
            call();
            // Reached only when the call returned normally. It records the failure without leaving
            // the loop, so the remaining members are still tried.
            ADD_FAILURE() << member << " did not refuse";
        } catch (const std::logic_error& thrown) {
            EXPECT_EQ(std::string(thrown.what()),
                      std::string("MockMomentsService::") + member + " is not implemented");
        }
    }
    mock.Dispose();
}

// The calls without an expectation pass by returning without a throw.
TEST(MockMomentsServiceTest, TheLoaderAndShadowModeOnlyLog) {
    MockMomentsAlbumLoader loader;
    loader.Open("");
    loader.OpenPastAlbum("a");
    loader.Close();
    Rx::Testing::Recorder<Rx::Unit> title;
    title.Watch(loader.LoadAlbumTitle("a"));
    EXPECT_EQ(title.completions, 1);
    // Loading completes but supplies no title, so code that waits for the completion must still
    // expect null.
    EXPECT_EQ(loader.AlbumTitle(), nullptr);
    MockMomentsShadowModeService shadow;
    shadow.LogIntroPackShow();
    shadow.LogShadowPackShownAndOpened(Api::PackReward(), nullptr, true);
}

}  // namespace
}  // namespace Tovak::Mock
