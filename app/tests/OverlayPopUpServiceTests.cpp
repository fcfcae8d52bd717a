#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/OverlayPopUpFixture.h"
#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/popups/CollectionsPopUpService.h"
#include "collections/contracts/testing/FakeCollectionsPopUpViews.h"
#include "framework/Config.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/popups/LiveOpsPopUpAddresses.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUpViews.h"
#include "partners/contracts/popups/PartnersPopUpAddresses.h"
#include "partners/contracts/popups/PartnersPopUpService.h"
#include "partners/contracts/testing/FakePartnersPopUpViews.h"
#include "platform/rx/Subject.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/contracts/popups/SocialPopUpService.h"
#include "social/contracts/testing/FakeSocialPopUpViews.h"

namespace Tovak::Application {
namespace {

using Testing::Outcome;
using Testing::OverlayPopUpFixture;

constexpr const char* Account = "LogInOutSuccessPopUp";

// Gives "none" for a missing view or one without a text part, and "" for a text part with no
// title, so a failed check tells the two apart and a null from OpenPopUp is not followed.
std::string TitleOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Title().value_or("") : std::string("none");
}
std::string DescriptionOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Description().value_or("") : std::string("none");
}

// The social pop-ups' opener over the fixture's gatekeeper.
std::shared_ptr<SocialPopUpService> Social(OverlayPopUpFixture& f) {
    // Gatekeeper() hands out a pointer that does not own the service, so the opener must not
    // outlive the fixture. Tests declare it after the fixture for that reason.
    return std::make_shared<SocialPopUpService>(f.Gatekeeper(), f.api, f.support);
}

// The openers that wait in their features' contracts until the features land, over the fixture's gatekeeper.
struct Openers {
    LiveOpsPopUpService liveOps;
    PartnersPopUpService partners;
};

// Four requests share one view name, so the description tells which of them is open. The first is
// on screen before the others are asked for, which makes them wait in the queue.
TEST(OverlayPopUpServiceTests, PopUpsAskedWhileOneIsOpenOpenInOrderEachAfterTheLastCloseAnimation) {
    OverlayPopUpFixture f;
    Outcome first, second, third, fourth;
    first.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    ASSERT_EQ(TitleOf(f.OpenPopUp(Account)), "Success");
    second.Watch(f.service->ShowDisconnectedFromFacebookPopUp());
    third.Watch(f.service->ShowConnectedToGooglePopUp());
    fourth.Watch(f.service->ShowDisconnectedFromGooglePopUp());
    f.Settle();
    // Live counts closing pop-ups as well as open ones, so a size of 1 shows that the waiting
    // requests have not created their views yet.
    EXPECT_EQ(f.Live(Account).size(), 1U);

    const std::vector<std::string> following = {"Disconnected from Facebook.", "Connected to Google Sign In.",
                                                "Disconnected from Google."};
    for (const std::string& next : following) {
        SCOPED_TRACE(next);
        f.OpenPopUp(Account)->Close();
        // Two frames are too few for the close animation to end. The closed view is still on the
        // canvas, but OpenPopUp skips it, so null here means that the next one has not opened
        // early.
        f.Frames(2);
        EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "the next waits for the close animation";
        f.FinishClose();
        f.Settle();
        EXPECT_EQ(DescriptionOf(f.OpenPopUp(Account)), next);
        EXPECT_EQ(f.Live(Account).size(), 1U);
    }
    // A stream gives its value when its pop-up closes. The loop closes the first three and leaves
    // the fourth open, hence 3 and 0.
    EXPECT_EQ(first.values + second.values + third.values, 3);
    EXPECT_EQ(fourth.values, 0);
}

TEST(OverlayPopUpServiceTests, AnOnTopPopUpOpensOverAnOpenOneAndALockWhileAQueuedOneWaitsForBoth) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<FakeReferralBigRewardPopupView>(SocialPopUpAddresses::ReferralBigRewardPopUp,
                                                      "BigReward");
    const auto social = Social(f);
    Outcome open, onTop, queued;
    open.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    // The lock is set while a pop-up is already open. It does not close that one, and the on-top
    // request below still passes, but the queued request is held.
    f.service->SetPopUpsLocked(true);
    int closedOnTop = 0;
    onTop.Watch(social->ShowReferralBigRewardPopUp({}, [&] { ++closedOnTop; }));
    queued.Watch(f.service->ShowDisconnectedFromFacebookPopUp());
    f.Settle();
    ASSERT_NE(f.OpenPopUp("BigReward"), nullptr);
    EXPECT_NE(f.OpenPopUp(Account), nullptr);

    // The queued request has three things to wait for: the open pop-up, the on-top one and the
    // lock. They are lifted one by one, with a full settle after each, to show that none of them
    // can be skipped.
    f.OpenPopUp(Account)->Close();
    f.FinishClose();
    f.Settle();
    EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "the on-top pop-up is still open";
    f.OpenPopUp("BigReward")->Close();
    // Checked before FinishClose: the caller's close action runs on Close itself, not at the end
    // of the animation.
    EXPECT_EQ(closedOnTop, 1);
    f.FinishClose();
    f.Settle();
    EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "still locked";
    f.service->SetPopUpsLocked(false);
    // One lock was taken, so this second unlock has nothing to undo. If the count fell to -1, a
    // later lock would bring it only to 0 and hold nothing.
    f.service->SetPopUpsLocked(false);
    EXPECT_FALSE(f.service->ArePopUpsLocked()) << "an unmatched unlock leaves the count at 0";
    f.Settle();
    EXPECT_EQ(DescriptionOf(f.OpenPopUp(Account)), "Disconnected from Facebook.");
}

TEST(OverlayPopUpServiceTests, AStreamShowsOncePerSubscription) {
    OverlayPopUpFixture f;
    // The stream is kept without a subscriber at first, since asking for it must not queue
    // anything. Two subscriptions to the same stream then make two separate requests, the second
    // waiting for the first to close.
    Rx::Observable<Rx::Unit> stream = f.service->ShowConnectedToGooglePopUp();
    f.Settle();
    EXPECT_TRUE(f.Live(Account).empty()) << "nothing shows before a subscription";
    EXPECT_FALSE(f.service->IsAnyPopupOpened());
    Outcome a, b;
    a.Watch(stream);
    b.Watch(stream);
    f.Settle();
    f.OpenPopUp(Account)->Close();
    f.FinishClose();
    f.Settle();
    ASSERT_NE(f.OpenPopUp(Account), nullptr) << "the second subscription shows it again";
    f.OpenPopUp(Account)->Close();
    // The two closes give one value to each watcher. No frames pass after the last Close, so both
    // the value and the completion come with the close itself.
    EXPECT_EQ(a.values + b.values, 2);
    EXPECT_TRUE(a.completed && b.completed);
}

TEST(OverlayPopUpServiceTests, APopUpWhoseViewIsNotRegisteredFailsAndTheNextPasses) {
    OverlayPopUpFixture f;
    LiveOpsPopUpService events(f.Gatekeeper());
    Outcome missing, next;
    missing.Watch(events.ShowEventPopup("event-1"));
    next.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    EXPECT_TRUE(missing.failed);
    EXPECT_NE(f.OpenPopUp(Account), nullptr);
    Outcome waited;
    f.OpenPopUp(Account)->Close();
    // Asked for after Close but before the animation ends: the closing pop-up still counts, so the
    // value comes only after FinishClose.
    waited.Watch(f.service->WaitForAllPopUps());
    EXPECT_EQ(waited.values, 0);
    f.FinishClose();
    EXPECT_EQ(waited.values, 1);
    Outcome nothingOpen;
    nothingOpen.Watch(f.service->WaitForAllPopUps());
    EXPECT_EQ(nothingOpen.values, 1) << "at once when nothing is open";
}

TEST(OverlayPopUpServiceTests, AccountPopUpsCarryTheirTextsAndIcons) {
    OverlayPopUpFixture f;
    Outcome shown;
    int confirmed = 0;
    shown.Watch(f.service->ShowFacebookLogOutConfirmationPopUp([&] { ++confirmed; }));
    f.Settle();
    auto* view = f.OpenPopUp<Framework::GenericPopUpView>("LogOutConfirmationPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TitleOf(view), "Are you sure you want to\nlog out from Facebook?");
    EXPECT_EQ(view->Icon->Icon(), f.images->GetSystemIcon(Framework::SystemIcon::Facebook));
    EXPECT_EQ(view->Icon->SmallIcon(), f.images->GetSystemIcon(Framework::SystemIcon::LogOut));
    // Confirm runs the caller's action and also ends the showing, so the stream has its value
    // without a separate Close.
    view->Confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(shown.values, 1);
}

TEST(OverlayPopUpServiceTests, TheFriendInvitationCountsRoundsAndUsesAndStaysOpenOnShare) {
    // Called without a fixture to check both word forms: 1 gives "round" and "use", 5 gives
    // "rounds" and "uses".
    EXPECT_EQ(OverlayPopUpService::FriendInviteDescription(1),
              "<b>NOTE:</b> You'll receive your reward once\nyour friend completes 1 BINGO round\n"
              "Action is limited to 1 use/day.");
    EXPECT_EQ(OverlayPopUpService::FriendInviteDescription(5),
              "<b>NOTE:</b> You'll receive your reward once\nyour friend completes 5 BINGO rounds\n"
              "Action is limited to 5 uses/day.");

    OverlayPopUpFixture f;
    int shared = 0;
    Outcome shown;
    // The code holds a tag on purpose. The title must show it escaped, or the text would be read
    // as markup instead of being displayed as typed.
    shown.Watch(f.service->ShowFriendInvitePopUp("<b>CODE", {}, [&] { ++shared; }));
    f.Settle();
    Framework::APopUpView* view = f.OpenPopUp("FriendInvitePopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TitleOf(view), Engine::RichText::Escape("<b>CODE"));
    EXPECT_EQ(DescriptionOf(view), OverlayPopUpService::FriendInviteDescription(5));
    // Sharing can be repeated: two confirms give two calls. FinishClose then leaves time for a
    // close animation, and finding the same view still open proves that none was started. The
    // stream gets its value only from Close.
    view->Confirm();
    view->Confirm();
    f.FinishClose();
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(shown.values, 0);
    ASSERT_EQ(f.OpenPopUp("FriendInvitePopUp"), view);
    view->Close();
    EXPECT_EQ(shown.values, 1);
}

TEST(OverlayPopUpServiceTests, APlayerMessageOpensSupportOnConfirmAndIsMarkedReadEitherWay) {
    // A new fixture for each way out keeps the journal, the support calls and the API requests of
    // one pass from counting in the other.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed");
        OverlayPopUpFixture f;
        f.RegisterStandIn<FakePlayerMessagePopUpView>(SocialPopUpAddresses::PlayerMessagePopUp, "Message");
        const auto social = Social(f);
        Api::PlayerMessageData message;
        message.set_id("m1");
        std::vector<std::string> order;
        Outcome shown;
        // The action notes how many API requests exist at the moment it runs. "read 0" therefore
        // proves that it came before the read request, which the check on requests finds
        // afterwards.
        shown.Watch(social->ShowPlayerMessagePopup(
            message, [&] { order.push_back("doOnClose, read " + std::to_string(f.api->requests.size())); }));
        f.Settle();
        Framework::APopUpView* view = f.OpenPopUp("Message");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(*f.journal, std::vector<std::string>{"SetData m1"});
        confirm ? view->Confirm() : view->Close();
        EXPECT_EQ(f.support->calls,
                  confirm ? std::vector<std::string>{"OpenSupport"} : std::vector<std::string>{});
        // The caller's action runs either way, before the server is told.
        EXPECT_EQ(order, std::vector<std::string>{"doOnClose, read 0"});
        ASSERT_EQ(f.api->requests.size(), 1U);
        EXPECT_EQ(f.api->requests[0].path, "ReadDirectMessage");
        EXPECT_EQ(shown.values, 1);
    }
}

TEST(OverlayPopUpServiceTests, MomentsShadowModeLogsWhenCalledAndRunsTheCollectActionWithoutAPopUp) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<FakeMomentsPackRewardPopup>(CollectionsPopUpAddresses::MomentsPackRewardPopUp, "Pack");
    CollectionsPopUpService collections(f.Gatekeeper(), f.moments);
    // This setting is static and outlives the fixture, so the test puts the defaults back at its
    // end; otherwise later tests in the process would run with it.
    Framework::Config::UpdateMomentsConfig(true, true, 0);
    Rx::Subject<Rx::Unit> claim;
    Api::PackReward pack;
    auto stream = collections.ShowMomentsPackRewardPopUp(pack, nullptr, true, true,
                                                         [&] { return claim.AsObservable(); });
    // Checked before anything subscribes: the log entry is written by the call itself, while the
    // collect action waits for the subscription.
    EXPECT_EQ(f.moments->logged, std::vector<std::string>{"welcome pack"});
    Outcome shown;
    shown.Watch(stream);
    f.Settle();
    EXPECT_TRUE(f.Live("Pack").empty());
    // The subject does not replay, so the value is sent after the subscription has settled. It
    // passes through the collect action's stream to the caller, though no pop-up was shown.
    claim.OnNext(Rx::Unit());
    EXPECT_EQ(shown.values, 1);
    Framework::Config::ResetToDefaults();
}

// The live-ops and partners pop-ups, whose openers wait in their contracts, get what their callers gave
// before they open.
TEST(OverlayPopUpServiceTests, TheLaterSubsystemsPopUpsGetTheirDataBeforeTheyOpen) {
    Api::BonusReward reward;
    reward.set_type(Api::BonusRewardType::partners_event_finish_reward);
    Api::BingoHallProgressResponse progress;
    progress.set_rounds_played(12);
    Api::BingoHallCodeResponse code;
    code.set_code("HALL-7");
    struct Case {
        const char* name;
        std::function<void(OverlayPopUpFixture&)> registerStandIn;
        std::function<Rx::Observable<Rx::Unit>(Openers&)> show;
        std::string line;
    };
    const Case cases[] = {
        {"Event",
         [](auto& f) {
             f.template RegisterStandIn<FakeEventPopUpView>(LiveOpsPopUpAddresses::EventPopUp, "Event");
         },
         [](auto& s) { return s.liveOps.ShowEventPopup("e-1"); }, "SetData e-1"},
        {"ItemCollection",
         [](auto& f) {
             f.template RegisterStandIn<FakeItemCollectionEventPopupView>(
                 LiveOpsPopUpAddresses::ItemCollectionEventPopUp, "ItemCollection");
         },
         [](auto& s) { return s.liveOps.ShowItemCollectionEventPopup("e-2"); }, "SetData e-2"},
        {"AnimalCollection",
         [](auto& f) {
             f.template RegisterStandIn<FakeCollectionEventPopupView>(
                 LiveOpsPopUpAddresses::AnimalCollectionEventPopUp, "AnimalCollection");
         },
         [](auto& s) { return s.liveOps.ShowAnimalCollectionEventPopup("e-3"); }, "SetData e-3"},
        {"EventReward",
         [](auto& f) {
             f.template RegisterStandIn<FakeEventRewardPopUpView>(
                 LiveOpsPopUpAddresses::EventBonusRewardPopUp, "EventReward");
         },
         [reward](auto& s) { return s.liveOps.ShowEventRewardPopup(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
        {"GoldenBall",
         [](auto& f) {
             f.template RegisterStandIn<FakeGoldenBallEventFinishedPopupView>(
                 LiveOpsPopUpAddresses::GoldenBallEventFinishedPopUp, "GoldenBall");
         },
         [reward](auto& s) { return s.liveOps.ShowGoldenBallEventFinishedPopUp(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
        {"BingoHall",
         [](auto& f) {
             f.template RegisterStandIn<FakeBingoHallPopUpView>(LiveOpsPopUpAddresses::BingoHallPopUp,
                                                                "BingoHall");
         },
         [progress](auto& s) { return s.liveOps.ShowBingoHallPopUp(progress, [] {}); }, "SetData 12 rounds"},
        {"BingoHallClaim",
         [](auto& f) {
             f.template RegisterStandIn<FakeBingoHallRewardClaimPopUpView>(
                 LiveOpsPopUpAddresses::BingoHallRewardClaimPopUp, "BingoHallClaim");
         },
         [code](auto& s) { return s.liveOps.ShowBingoHallRewardClaimPopUp(code, [] {}); }, "SetData HALL-7"},
        {"BingoHallAgent",
         [](auto& f) {
             f.template RegisterStandIn<FakeBingoHallAgentPopUpView>(
                 LiveOpsPopUpAddresses::BingoHallAgentPopUp, "BingoHallAgent");
         },
         [](auto& s) { return s.liveOps.ShowBingoHallAgentPopUp(); }, "SetData"},
        {"PartnersFinished",
         [](auto& f) {
             f.template RegisterStandIn<FakePartnersEventFinishedPopupView>(
                 PartnersPopUpAddresses::PartnersEventEndedPopUp, "PartnersFinished");
         },
         [reward](auto& s) { return s.partners.ShowPartnersEventFinishedPopUp(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayPopUpFixture f;
        c.registerStandIn(f);
        Openers openers{LiveOpsPopUpService(f.Gatekeeper()), PartnersPopUpService(f.Gatekeeper())};
        Outcome shown;
        shown.Watch(c.show(openers));
        f.Settle();
        EXPECT_NE(f.OpenPopUp(c.name), nullptr);
        // The whole journal is compared, so a second SetData or one with other data fails the case
        // as surely as a missing one.
        EXPECT_EQ(*f.journal, std::vector<std::string>{c.line});
        EXPECT_FALSE(shown.failed);
    }
}

}  // namespace
}  // namespace Tovak::Application
