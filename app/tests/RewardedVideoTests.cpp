/*
 * Runs the rewarded ad service, and the video service built on it, against a fake ad SDK, with
 * time moved on by the test driver. The base fixture starts the ad service alone, so loads and
 * retries can be checked before the video service exists. The derived fixture adds a logged-in
 * session on a scripted server, where a granted reward becomes a claim, then a published payout
 * and an inventory update. Tests steer the fakes first and then read the calls they recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ads/AdvertisementApiService.h"
#include "app/ads/RewardedVideoService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/tests/ShellSessionTest.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "platform/ads/testing/FakeRewardedAdsSdk.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first test also searches the log for this text, so it must be one that ordinary messages
// don't contain.
constexpr const char* AdUnit = "0123456789abcdef";

class RewardedVideoTest : public Testing::ShellSessionTest {
protected:
    RewardedVideoTest() {
        // With 0 left at Initialize no load is asked for, so the count has to be set first.
        player->rewardedVideoLeft = 2;
        ads->Initialize();
    }
    // The video service uses the ad service, so it is disposed first. Config is static, and the
    // reset keeps one test's changes from reaching the next.
    ~RewardedVideoTest() override {
        if (videos) {
            videos->Dispose();
        }
        ads->Dispose();
        Framework::Config::ResetToDefaults();
    }

    // Kept out of the constructor so that a test can set counts, levels or Config first, and so
    // that the derived fixture can put in its own session before it is handed over here.
    void StartVideos() {
        videos = std::make_shared<RewardedVideoService>(session, loading, ads, inventory, player);
        videos->Inject(popUps);
        videos->Initialize();
    }
    // Frames until the SDK's reports have landed.
    void Settle() { driver.StepFrames(3); }
    // The seconds from now at which the next load is asked for.
    double SecondsToNextLoad() {
        const std::size_t loads = sdk->Loads().size();
        const double start = driver.Loop().UnscaledTime();
        // Up to 10,000 steps of 100 ms cover 1,000 s, well above the longest delay awaited, 64 s.
        // Rounding takes out the step error and the few frames Settle has used: 1.9 s still counts
        // as 2.
        EXPECT_TRUE(driver.RunUntil([&] { return sdk->Loads().size() > loads; }, 10'000,
                                    Core::TimeSpan::FromMilliseconds(100)));
        return std::round(driver.Loop().UnscaledTime() - start);
    }

    std::shared_ptr<Ads::FakeRewardedAdsSdk> sdk = std::make_shared<Ads::FakeRewardedAdsSdk>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeAudioViewModel> audioState =
        std::make_shared<Framework::FakeAudioViewModel>();
    // Built from the four members above. Members are initialised in the order they are declared,
    // so this one has to stay below them.
    std::shared_ptr<AdvertisementApiService> ads = std::make_shared<AdvertisementApiService>(
        sdk, player, audio, audioState, AdvertisementSettings{"sdk-key", AdUnit, "p1"});
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<RewardedVideoService> videos;
};

TEST_F(RewardedVideoTest, FailedLoadsWaitLongerEachTimeAndASuccessResetsTheDelay) {
    sdk->SetLoadReply(Ads::AdLoadReply::Fail);
    Settle();
    ASSERT_EQ(sdk->Loads().size(), 1u);
    EXPECT_TRUE(sdk->SdkKeyWas("sdk-key"));
    std::vector<double> delays;
    for (int i = 0; i < 5; ++i) {
        delays.push_back(SecondsToNextLoad());
    }
    EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32));
    sdk->SetLoadReply(Ads::AdLoadReply::Succeed);
    // The sixth load was asked for while the reply was still Fail, so its delay doubles once more,
    // from 32 to 64 s. The new reply counts from the seventh load on.
    EXPECT_EQ(SecondsToNextLoad(), 64);
    Settle();
    EXPECT_TRUE(ads->IsRewardedAdAvailable().Value());

    // Shown and hidden: the next load fails and waits 2 s again.
    sdk->SetLoadReply(Ads::AdLoadReply::Fail);
    ads->DisplayRewardedAd([](bool) {}, "");
    sdk->Hide();
    Settle();
    EXPECT_EQ(SecondsToNextLoad(), 2);
    EXPECT_THAT(LogTexts(), ::testing::Not(::testing::Contains(::testing::HasSubstr(AdUnit))));
}

TEST_F(RewardedVideoTest, NoVideoLeftMeansNoLoadAndNoOffer) {
    Settle();
    // An ad is ready, so the offer below is not withheld for want of one.
    ASSERT_TRUE(ads->IsRewardedAdAvailable().Value());
    player->rewardedVideoLeft = 0;
    StartVideos();
    EXPECT_FALSE(videos->IsRewardedVideoAvailable().Value());

    // A new start with no video left asks for no ad.
    videos->Dispose();
    videos.reset();
    ads->Dispose();
    ads = std::make_shared<AdvertisementApiService>(sdk, player, audio, audioState,
                                                    AdvertisementSettings{"sdk-key", AdUnit, "p1"});
    ads->Initialize();
    Settle();
    // Both services share the fake SDK, which keeps its list: the 1 is the load of the fixture's
    // own service, and the new one added none.
    EXPECT_EQ(sdk->Loads().size(), 1u);
}

TEST_F(RewardedVideoTest, ABeginnerSeesNoVideoUntilTheMinimumLevel) {
    Api::ClientConfig config;
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_rewarded_video_player_level_treshold(3);
    config.set_game_websocket_url("wss://example.invalid/socket");
    Framework::Config::SetClientConfig(&config);
    Settle();
    // The threshold of 3 is inclusive: level 2 gets no offer, level 3 does. The change of level is
    // enough to turn the offer on, without a restart of the service.
    inventory->level.SetValue(2);
    StartVideos();
    EXPECT_FALSE(videos->IsRewardedVideoAvailable().Value());
    inventory->level.SetValue(3);
    EXPECT_TRUE(videos->IsRewardedVideoAvailable().Value());
}

TEST_F(RewardedVideoTest, SoundOffMutesTheAds) {
    Settle();
    EXPECT_FALSE(sdk->IsMuted());
    audioState->soundEnabled = false;
    audioState->soundSettingsChanged.Raise(false);
    EXPECT_TRUE(sdk->IsMuted());
}

class WatchedVideoTest : public RewardedVideoTest {
protected:
    WatchedVideoTest() {
        // Has to be in place before MakeSession, so that the new session reports to this recording
        // player service.
        collaborators.playerService = playerRecord;
        session = MakeSession();
        AnswerLogIn(server, Net::Testing::Authorized("t", "p1", Now() + Core::TimeSpan::FromDays(1)));
        LogInAsGuest();
        Framework::Config::ApiEndpointUri = server.BaseUrl();
        // These frames let the ad load, so a video is on offer once the service starts. Clearing
        // the log last leaves the tests only the events they cause themselves.
        Settle();
        StartVideos();
        ClearLog();
    }
    // Scripts the server's answer to a claim: a payout of 3 credits and the number of videos left,
    // which the player service is then told.
    void AnswerClaim(int videosLeft) {
        Api::ApplyRewardForVideoResponse reply;
        Api::RewardItem* credits = reply.add_payout();
        credits->set_item_id(Api::BingoCredits);
        credits->set_amount(3);
        reply.set_rewarded_video_left(videosLeft);
        server.Script("/rewarded-videos/show",
                      {Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Protobuf(reply))});
    }

    std::shared_ptr<Framework::FakePlayerService> playerRecord =
        std::make_shared<Framework::FakePlayerService>();
};

TEST_F(WatchedVideoTest, AWatchedVideoIsClaimedItsPayoutPublishedAndTheInventoryRefreshed) {
    AnswerClaim(1);
    std::vector<std::vector<Framework::InventoryItem>> payouts;
    auto watch = videos->RewardedVideoRewardReceived().Subscribe(
        [&](const std::vector<Framework::InventoryItem>& payout) { payouts.push_back(payout); });
    ASSERT_TRUE(videos->IsRewardedVideoAvailable().Value());

    // Drops earlier calls, so that front() below is the first one this display makes.
    loading->waitingCalls.clear();
    videos->DisplayRewardedVideo("CRM Popup");
    ASSERT_EQ(sdk->Shows().size(), 1u);
    EXPECT_EQ(sdk->Shows()[0].placement, std::optional<std::string>("CRM Popup"));
    EXPECT_THAT(audio->calls, ElementsAre("LockMusicAndVoice(true)"));
    // The SDK reports 1 credit but the server pays 3, and the payout checked below is the
    // server's.
    sdk->GrantReward({"credits", 1});
    sdk->Hide();
    // The claim is a request to the loopback server, so the wait has to pump I/O and not just step
    // frames.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !payouts.empty(); }));

    EXPECT_EQ(server.RequestsTo("/rewarded-videos/show").size(), 1u);
    EXPECT_THAT(payouts, ElementsAre(ElementsAre(Framework::InventoryItem(Api::BingoCredits, 3))));
    EXPECT_THAT(inventory->updates, ElementsAre(false));
    EXPECT_THAT(playerRecord->calls, ::testing::Contains("UpdateRewardedVideoLeft(1)"));
    EXPECT_EQ(loading->loadingText, "Please Wait...");
    EXPECT_EQ(loading->waitingCalls.front(), true);
    EXPECT_EQ(loading->waitingCalls.back(), false);
    EXPECT_THAT(Hooks(), ElementsAre("free_credits_pressed", "free_credits_video"));
    EXPECT_EQ(Analytics()[1], "free_credits_video, [[watched: True]]");
    EXPECT_FALSE(videos->IsRewardedVideoInProgress());
    Settle();
    EXPECT_THAT(audio->calls, ElementsAre("LockMusicAndVoice(true)", "LockMusicAndVoice(false)"));
    watch.Dispose();
}

TEST_F(WatchedVideoTest, AFailedClaimShowsTheGenericErrorAndGrantsNothing) {
    server.Script("/rewarded-videos/show", {Net::Testing::ScriptStep::Answer(400)});
    videos->DisplayRewardedVideo("Lobby");
    // No Hide follows: the reward alone sets off the claim. The 400 then ends in a pop-up, with
    // the loading screen taken down.
    sdk->GrantReward({"credits", 1});
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !popUps->shown.empty(); }));
    EXPECT_THAT(popUps->shown, ElementsAre("Error SomethingWentWrong: ApplyReward"));
    EXPECT_THAT(inventory->updates, IsEmpty());
    EXPECT_FALSE(videos->IsRewardedVideoInProgress());
    EXPECT_EQ(loading->waitingCalls.back(), false);
}

TEST_F(WatchedVideoTest, ASecondStartWhileAnAdIsOnScreenShowsNoSecondAd) {
    int started = 0;
    auto connection = videos->RewardedVideoStarted().Connect([&] { ++started; });
    videos->DisplayRewardedVideo("Lobby");
    videos->DisplayRewardedVideo("Lobby");
    // Both presses raise the started signal and are logged, but the second brings up no other ad:
    // 2 starts, 1 show.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(sdk->Shows().size(), 1u);
    EXPECT_THAT(Hooks(), ElementsAre("free_credits_pressed", "free_credits_pressed"));
}

TEST_F(WatchedVideoTest, AnAdThatFailsToDisplayEndsSoThatALaterOneCanBeShown) {
    videos->DisplayRewardedVideo("Lobby");
    sdk->FailDisplay({5, "display failed"});
    Settle();
    // Not watched: the loading screen went away with the next availability notice.
    EXPECT_THAT(Analytics(), ::testing::Contains("free_credits_video, [[watched: False]]"));
    EXPECT_FALSE(videos->IsRewardedVideoInProgress());
    EXPECT_THAT(audio->calls, ElementsAre("LockMusicAndVoice(true)", "LockMusicAndVoice(false)"));
    ASSERT_TRUE(videos->IsRewardedVideoAvailable().Value());
    videos->DisplayRewardedVideo("Lobby");
    // The failed display stays in the SDK's list, so the later ad makes it 2.
    EXPECT_EQ(sdk->Shows().size(), 2u);
}

}  // namespace
}  // namespace Tovak::Application
