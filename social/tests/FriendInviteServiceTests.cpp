// The referral half of the friend invite service: the inviter's attribution, the track and its progress,
// the track rewards, the friends pop-up and the shares.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/api/HttpApiErrorException.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "social/tests/FriendInviteFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Progress counts from the last goal reached to the next. With 4 invites the goals at 1 and 3 are
// done and (4 - 3) / (5 - 3) = 0.5. Past the last goal there is no next one: 12 invites still give
// 4 stages, progress 0 and the target 10, while the current value stays 12.
TEST(FriendInviteServiceTest, ProgressOnTheTrackFollowsTheGoalsAt1_3_5And10) {
    struct Case {
        int invites;
        int stageCompleted;
        float stageProgress;
        int goalTarget;
    };
    for (const Case& c :
         {Case{0, 0, 0.0F, 1}, Case{4, 2, 0.5F, 5}, Case{10, 4, 0.0F, 10}, Case{12, 4, 0.0F, 10}}) {
        SCOPED_TRACE(c.invites);
        // A fixture for each case, so every count starts from an empty save folder and a new
        // service.
        FriendInviteFixture f;
        f.Start();
        f.FetchTrack(c.invites);
        const Api::InviteStageCompletedInfo progress = f.service->GetCurrentInviteProgress();
        EXPECT_EQ(progress.StageCompleted, c.stageCompleted);
        EXPECT_FLOAT_EQ(progress.CurrentStageProgress, c.stageProgress);
        EXPECT_EQ(progress.GoalTargetValue, c.goalTarget);
        EXPECT_EQ(progress.CurrentValue, c.invites);
        // Nothing has been shown yet, so all the invites count as new.
        EXPECT_EQ(f.service->NewInvitesCount(), c.invites);
    }
}

// Follows the saved count through two lives of the service. The new invites are the track's
// counter minus the count last shown, and the second life has to find that count in the files.
TEST(FriendInviteServiceTest, TheTrackFillsTheModelAndSeenProgressIsKeptAcrossRestarts) {
    FriendInviteFixture f;
    f.Start();
    int updates = 0;
    auto counted = f.service->OnDataUpdated().Connect([&updates] { ++updates; });
    f.FetchTrack(4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(f.service->InviterLoginReward(), 250);
    // The amount comes from the referral config that the fixture's constructor set, not from the
    // track.
    EXPECT_EQ(f.service->EligibilityCriteriaAmount(), 3);
    ASSERT_EQ(f.service->GetGoalPayout(Api::mini_2).size(), 1U);
    // The payout Track gives to stage index 2: 100 * (2 + 1).
    EXPECT_EQ(f.service->GetGoalPayout(Api::mini_2)[0].amount(), 300);
    EXPECT_EQ(f.service->ReferralTrackGoalInfos().size(), 4U);
    // A link came with the track: none is generated.
    EXPECT_EQ(f.attribution->inviteLinkRequests, 0);

    // Without an argument the whole current count, 4, is marked as shown. That changes what the
    // model reports, so listeners are told a second time.
    f.service->SaveShowedInviteProgress();
    EXPECT_EQ(f.service->NewInvitesCount(), 0);
    EXPECT_EQ(updates, 2);
    // Start only replaces the pointer, so the first life is ended here before the second begins on
    // the same files.
    f.service->Dispose();

    // The next life reads the saved count; a counter below it (the track started again) counts from 0.
    f.Start();
    f.FetchTrack(6);
    // 6 on the counter minus the 4 saved before the restart.
    EXPECT_EQ(f.service->NewInvitesCount(), 2);
    EXPECT_EQ(f.service->GetLastInviteProgress().CurrentValue, 4);
    f.FetchTrack(1);
    // The counter, 1, is below the saved 4, so the base falls back to 0 and 1 - 0 = 1 is new, not
    // -3.
    EXPECT_EQ(f.service->NewInvitesCount(), 1);
    EXPECT_EQ(f.service->GetLastInviteProgress().CurrentValue, 0);
}

// The argument names the count shown so far and is held to the current counter. A goal beyond it
// can't be stored, or later invites would not count as new.
TEST(FriendInviteServiceTest, AGoalShownIsKeptAtMostTheCurrentCountForTheNextLife) {
    FriendInviteFixture f;
    f.Start();
    f.FetchTrack(4);
    // The replay has collected the goal at 3 and stops there.
    f.service->SaveShowedInviteProgress(3);
    // 4 on the counter minus the 3 shown.
    EXPECT_EQ(f.service->NewInvitesCount(), 1);
    f.service->SaveShowedInviteProgress(10);
    // 10 is cut down to the 4 invites there are.
    EXPECT_EQ(f.service->GetLastInviteProgress().CurrentValue, 4);
    // A lower count replaces a higher one, so the base moves back from 4 to 3, and that is what
    // the next life reads.
    f.service->SaveShowedInviteProgress(3);
    f.service->Dispose();
    f.Start();
    f.FetchTrack(4);
    EXPECT_EQ(f.service->GetLastInviteProgress().CurrentValue, 3);
    EXPECT_EQ(f.service->NewInvitesCount(), 1);
}

// The attribution is complete here, with an inviter and a non-organic status, so only the
// switched-off programme can keep the inviter from being sent.
TEST(FriendInviteServiceTest, WithTheProgrammeOffNothingIsFetchedShownOrAttributed) {
    FriendInviteFixture f;
    FriendInviteFixture::SetReferral(false);
    f.attribution->inviterId = "p-7";
    f.attribution->conversionStatus = Framework::ConversionStatus::NonOrganic;
    f.Start();
    int yielded = 0;
    (void)f.service->UpdateInfo().Subscribe([&yielded](const Rx::Unit&) { ++yielded; });
    (void)f.service->ShowFriendsPopUp(InvitePopupShowTrigger::ONBOARDING, false, false)
        .Subscribe([&yielded](const Rx::Unit&) { ++yielded; });
    f.attribution->inviterInfoReceived.Raise();
    // Both streams still give their one unit, so a caller that waits for the update or for the
    // pop-up to close goes on as usual.
    EXPECT_EQ(yielded, 2);
    EXPECT_THAT(f.api->requests, IsEmpty());
    EXPECT_THAT(f.socialPopUps->record->shown, IsEmpty());
}

// An inviter id alone is not enough to send: the service waits for the conversion status as well.
// Start finds the id without a status and sends nothing; the signal makes it look again.
TEST(FriendInviteServiceTest, TheInviterIsSentOnceWhenItsConversionDataArrivesLate) {
    FriendInviteFixture f;
    f.attribution->inviterId = "p-7";
    f.Start();
    // No conversion data yet.
    EXPECT_THAT(f.api->requests, IsEmpty());
    f.attribution->conversionStatus = Framework::ConversionStatus::NonOrganic;
    f.attribution->inviterInfoReceived.Raise();
    // The signal can come more than once, and the repeat must not assign the inviter again.
    f.attribution->inviterInfoReceived.Raise();
    ASSERT_THAT(f.Paths(), ElementsAre(FriendInviteService::AddInviterPath));
    // The cast is unchecked; the path asserted just above is what tells that this body is an
    // assign request.
    const auto& sent = static_cast<const Api::AssignInviterRequest&>(*f.api->requests[0].body);
    EXPECT_EQ(sent.inviter_player_id(), "p-7");
    EXPECT_TRUE(sent.is_unique_player());
    EXPECT_THAT(f.player->calls, ElementsAre("SetInviterInfo(p-7, true)"));
    EXPECT_THAT(f.Analytics(Framework::AnalyticsHook::ref_invitee_link_used),
                ElementsAre("ref_invitee_link_used, [[inviter_user_id: p-7][user_flag: True]]"));
}

// Two flags part ways on Android. An organic install there is sent to the server as unique, and
// IsUniquePlayer agrees, but the player service and the analytics get false. On the other platform
// the same status gives false everywhere, as does an error status.
TEST(FriendInviteServiceTest, AnAndroidOrganicInstallClaimsUniquenessButStoresAndReportsOrganic) {
    struct Case {
        Engine::PlatformKind platform;
        Framework::ConversionStatus status;
        bool sentUnique;
    };
    for (const Case& c : {Case{Engine::PlatformKind::Android, Framework::ConversionStatus::Organic, true},
                          Case{Engine::PlatformKind::Other, Framework::ConversionStatus::Organic, false},
                          Case{Engine::PlatformKind::Other, Framework::ConversionStatus::Error, false}}) {
        FriendInviteFixture f;
        f.platform = c.platform;
        f.attribution->inviterId = "p-7";
        f.attribution->conversionStatus = c.status;
        f.Start();
        // Start alone sends the request, since the id and the status are both known beforehand.
        // The assertion stops the case before the index below could run past the list.
        ASSERT_EQ(f.api->requests.size(), 1U);
        EXPECT_EQ(static_cast<const Api::AssignInviterRequest&>(*f.api->requests[0].body).is_unique_player(),
                  c.sentUnique);
        EXPECT_EQ(f.service->IsUniquePlayer(), c.sentUnique);
        EXPECT_THAT(f.player->calls, ElementsAre("SetInviterInfo(p-7, false)"));
        EXPECT_THAT(f.Analytics(Framework::AnalyticsHook::ref_invitee_link_used),
                    ElementsAre("ref_invitee_link_used, [[inviter_user_id: p-7][user_flag: False]]"));
    }
}

// An HTTP error answer to the track request is taken as the programme being unavailable: the
// service switches it off, tells its listeners and still opens the pop-up for the friends. Compare
// the next test, where a failure of another type leaves the programme on and opens nothing.
TEST(FriendInviteServiceTest, ATrackErrorSwitchesTheProgrammeOffAndStillOpensThePopUp) {
    FriendInviteFixture f;
    f.Start();
    int updates = 0;
    auto counted = f.service->OnDataUpdated().Connect([&updates] { ++updates; });
    f.Fail(std::make_exception_ptr(Framework::HttpApiErrorException("refused", 400, std::nullopt)));
    int closed = 0;
    (void)f.service->ShowFriendsPopUp(InvitePopupShowTrigger::FRIEND_ICON, true, false)
        .Subscribe([&closed](const Rx::Unit&) { ++closed; });
    // The error doesn't reach the subscriber; the stream gives its unit as it does after a good
    // fetch.
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(f.socialPopUps->record->shown, ElementsAre("Friends"));
    EXPECT_FALSE(f.service->IsReferralSystemEnabled());
    EXPECT_EQ(updates, 1);
    // Shown once and hidden once, though the fetch failed.
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false));
    EXPECT_TRUE(f.Logged("FriendInviteService: Error while updating info"));
    EXPECT_THAT(f.Analytics(Framework::AnalyticsHook::invite_popup),
                ElementsAre("invite_popup, [[trigger: FRIEND_ICON][friend_source: leaderboard_tab]]"));
    // Off until the next log-in: the next request shows nothing.
    (void)f.service->ShowFriendsPopUp(InvitePopupShowTrigger::FRIEND_ICON, false, false).Subscribe();
    EXPECT_EQ(f.socialPopUps->record->shown.size(), 1U);
}

// A plain runtime error is not an answer from the server, so it says nothing about the programme,
// which stays on for another try. The caller can tell this end from a closed pop-up by the missing
// value.
TEST(FriendInviteServiceTest, AnotherTrackFailureEndsThePopUpRequestWithoutAValueAndHidesTheLoader) {
    FriendInviteFixture f;
    f.Start();
    f.Fail(std::make_exception_ptr(std::runtime_error("no connection")));
    int values = 0;
    (void)f.service->ShowFriendsPopUp(InvitePopupShowTrigger::BURGER_MENU, false, false)
        .Subscribe([&values](const Rx::Unit&) { ++values; });
    EXPECT_EQ(values, 0);
    EXPECT_THAT(f.socialPopUps->record->shown, IsEmpty());
    EXPECT_TRUE(f.service->IsReferralSystemEnabled());
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false));
    EXPECT_TRUE(f.Logged("ShowFriendInvitePopUp: Error while showing friend invite popup no connection"));
}

// The pending rewards are matched by id against the track's goal for the stage. Stage index 1
// carries "r-1", so that one is collected; "r-9" belongs to no goal, so it is logged and left
// alone.
TEST(FriendInviteServiceTest, CollectingAStageTakesOnlyItsRewardsAndAlwaysHidesTheLoader) {
    auto reward = [](std::string id) {
        auto r = std::make_shared<Api::BonusReward>();
        r->set_reward_id(std::move(id));
        r->set_type(Api::referral_track_reward);
        return IRewardViewModel::Reward(r);
    };
    FriendInviteFixture f;
    f.Start();
    // 3 invites reach the goal at stage index 1, and the fetch gives the service the reward ids to
    // match against.
    f.FetchTrack(3);
    f.rewards->bonusRewardsByType[Api::referral_track_reward] = {reward("r-1"), reward("r-9")};
    int collected = 0;
    (void)f.service->CollectReward(Api::mini_1).Subscribe([&collected](const Rx::Unit&) { ++collected; });
    EXPECT_EQ(collected, 1);
    EXPECT_THAT(*f.rewards->calls, ElementsAre("FetchRewards", "CollectBonusReward r-1"));
    EXPECT_TRUE(f.Logged("FriendInviteService, track reward claimed that client was not aware of"));
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false));

    // Nothing pending for the stage: one unit, the loader hidden.
    f.rewards->bonusRewardsByType.clear();
    collected = 0;
    (void)f.service->CollectReward(Api::major).Subscribe([&collected](const Rx::Unit&) { ++collected; });
    EXPECT_EQ(collected, 1);
    // The list keeps the first collection's pair, so the second one adds only its own true and
    // false.
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false, true, false));
}

// The two kinds of share take their texts from different places: the link goes out with a fixed
// text, while the code goes into the configured ones, where {0} stands for it.
TEST(FriendInviteServiceTest, TheInvitesShareTheLinkAndTheCodeInTheConfiguredTexts) {
    FriendInviteFixture f;
    auto config = std::make_shared<Net::BaseClientConfig>();
    config->NativeShareConfig = Net::NativeShareConfig{"Use {0} to join", "", "Code {0}", false};
    f.api->baseClientConfig = config;
    // Set before the shares because the code is put into the texts when one is made.
    f.playerView->refCode.SetValue("ABC123");
    f.Start();
    // Queued ahead of the pop-up request, which fetches the track first. That is how the service
    // gets the link, and the request's trigger, PARTNERS, is what the invite buttons report later.
    f.Reply(FriendInviteFixture::Track(0));
    (void)f.service->ShowFriendsPopUp(InvitePopupShowTrigger::PARTNERS, false, true).Subscribe();
    f.service->InviteNative();
    f.service->InviteFacebook();
    f.service->ShareRefCode();
    // Two shares for three calls: the Facebook one goes through its own service and is checked
    // there.
    ASSERT_EQ(f.share->shared.size(), 2U);
    EXPECT_EQ(f.share->shared[0].subject, "Join me in Corvel Bingo!");
    EXPECT_EQ(f.share->shared[0].text,
              "Come play the world\u2019s only Bingo game with Live Hosts 24/7 https://invite.example/abc");
    EXPECT_EQ(f.share->shared[1].title, "");
    EXPECT_EQ(f.share->shared[1].subject, "Code ABC123");
    EXPECT_EQ(f.share->shared[1].text, "Use ABC123 to join");
    EXPECT_EQ(f.share->shared[1].filePath, "");
    EXPECT_THAT(f.facebook->calls, ElementsAre("ShareLink https://invite.example/abc"));
    // Only the two invite buttons send this event; sharing the code adds none.
    EXPECT_THAT(f.Analytics(Framework::AnalyticsHook::invite_button),
                ElementsAre("invite_button, [[trigger: PARTNERS][button_type: native]]",
                            "invite_button, [[trigger: PARTNERS][button_type: facebook]]"));
}

// A share no program took: the link (the code while there is no link, and for the code's share) is copied
// and shown with why; a share taken shows and copies nothing. Neither reaches the log.
TEST(FriendInviteServiceTest, AShareNoProgramTookShowsTheLinkOrTheCodeAndCopiesIt) {
    // One way to share, with the message and the clipboard text expected when nothing opens;
    // withLink tells whether the track brings a link.
    struct Case {
        const char* name;
        std::function<void(FriendInviteService&)> tap;
        bool withLink;
        std::string message;
        std::string copied;
    };
    const std::string link = "https://invite.example/abc";
    // The angle brackets are there on purpose. The pop-up shows rich text and needs the code
    // escaped, while the clipboard has to get it exactly as it is.
    const std::string code = "<ABC123>";
    const std::string escapedCode = Engine::RichText::Escape(code);
    const std::vector<Case> cases = {
        {"INVITE", [](FriendInviteService& s) { s.InviteNative(); }, true,
         "No share sheet here. Your link is copied to the clipboard:\n<b>" + link + "</b>", link},
        {"FACEBOOK", [](FriendInviteService& s) { s.InviteFacebook(); }, true,
         "Facebook did not open. Your link is copied to the clipboard:\n<b>" + link + "</b>", link},
        {"INVITE before the link", [](FriendInviteService& s) { s.InviteNative(); }, false,
         "No share sheet here. Your code is copied to the clipboard:\n<b>" + escapedCode + "</b>", code},
        {"the code's share", [](FriendInviteService& s) { s.ShareRefCode(); }, true,
         "No share sheet here. Your code is copied to the clipboard:\n<b>" + escapedCode + "</b>", code},
    };
    for (const Case& c : cases) {
        // Runs each share both ways with the same data, so the only difference is whether
        // something took it.
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (opens ? " taken" : " not taken"));
            FriendInviteFixture f;
            auto config = std::make_shared<Net::BaseClientConfig>();
            config->NativeShareConfig = Net::NativeShareConfig{"Use {0} to join", "", "Code {0}", false};
            f.api->baseClientConfig = config;
            f.playerView->refCode.SetValue(code);
            // Both are set alike, so a case needs no knowledge of which service its share goes
            // through.
            f.share->hasSheet = opens;
            f.facebook->shareOpens = opens;
            f.Start();
            auto track = FriendInviteFixture::Track(0);
            if (!c.withLink) {
                // Without a link the invite falls back to the code, in the pop-up as well as on
                // the clipboard.
                track->clear_player_referral_link();
            }
            f.Reply(track);
            (void)f.service->UpdateInfo().Subscribe([](const Rx::Unit&) {});
            c.tap(*f.service);
            if (opens) {
                EXPECT_THAT(f.genericPopUps->shown, IsEmpty());
                EXPECT_THAT(f.clipboard->Sets(), IsEmpty()) << "the player's clipboard is left alone";
                continue;
            }
            EXPECT_THAT(f.clipboard->Sets(), ElementsAre(c.copied));
            EXPECT_THAT(f.genericPopUps->shown, ElementsAre("Info: INVITE FRIENDS, " + c.message + ", OK"));
            for (const std::string& line : f.log->Texts()) {
                EXPECT_EQ(line.find("invite.example"), std::string::npos) << line;
                // Looks for the code without its brackets, so an escaped copy in the log would be
                // found too.
                EXPECT_EQ(line.find("ABC123"), std::string::npos) << line;
            }
        }
    }
}

// Without a clipboard the pop-up says to pass the link on, and claims no copy.
TEST(FriendInviteServiceTest, WithoutAClipboardTheLinkIsShownToPassOn) {
    FriendInviteFixture f;
    f.share->hasSheet = false;
    // Start copies this pointer into the dependencies, so it has to be cleared before. The service
    // must then work with a null clipboard.
    f.clipboard = nullptr;
    f.Start();
    f.FetchTrack(0);
    f.service->InviteNative();
    EXPECT_THAT(f.genericPopUps->shown,
                ElementsAre("Info: INVITE FRIENDS, No share sheet here. Send your friends your link:\n<b>"
                            "https://invite.example/abc</b>, OK"));
}

// A link is asked for only when the fetched track has none. The first one generated is sent and
// counts as the player's from then on, so the second signal sends nothing.
TEST(FriendInviteServiceTest, AGeneratedLinkIsSentOnlyWhileThePlayerHasNone) {
    FriendInviteFixture f;
    f.Start();
    auto track = FriendInviteFixture::Track(0);
    track->clear_player_referral_link();
    f.Reply(track);
    (void)f.service->UpdateInfo().Subscribe();
    EXPECT_EQ(f.attribution->inviteLinkRequests, 1);
    f.attribution->inviteLinkGenerated.Raise("https://invite.example/new");
    f.attribution->inviteLinkGenerated.Raise("https://invite.example/other");
    // The track was fetched first, so the link request is at index 1 below.
    ASSERT_THAT(f.Paths(), ElementsAre(FriendInviteService::TrackPath, FriendInviteService::AddLinkPath));
    EXPECT_EQ(static_cast<const Api::AddReferralLinkRequest&>(*f.api->requests[1].body).link(),
              "https://invite.example/new");
}

}  // namespace
}  // namespace Tovak::Application::Testing
