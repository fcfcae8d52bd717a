#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tests/OverlayPopUpFixture.h"
#include "collections/contracts/testing/RecordingCollectionsPopUpViews.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/testing/RecordingPopUpViews.h"
#include "framework/Config.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/testing/RecordingLiveOpsPopUpViews.h"
#include "lobby/contracts/testing/RecordingLobbyPopUpViews.h"
#include "partners/contracts/testing/RecordingPartnersPopUpViews.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Subject.h"
#include "protocol/api.pb.h"
#include "room/contracts/testing/RecordingRoomPopUpViews.h"
#include "social/contracts/testing/RecordingSocialPopUpViews.h"

namespace Tovak::Application {
namespace {

using Framework::StoreType;
using Testing::Outcome;
using Testing::OverlayPopUpFixture;

constexpr const char* Account = "LogInOutSuccessPopUp";

std::string TitleOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Title().value_or("") : std::string("none");
}
std::string DescriptionOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Description().value_or("") : std::string("none");
}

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
    EXPECT_EQ(f.Live(Account).size(), 1U);

    const std::vector<std::string> following = {"Disconnected from Facebook.", "Connected to Google Sign In.",
                                                "Disconnected from Google."};
    for (const std::string& next : following) {
        SCOPED_TRACE(next);
        f.OpenPopUp(Account)->Close();
        f.Frames(2);
        EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "the next waits for the close animation";
        f.FinishClose();
        f.Settle();
        EXPECT_EQ(DescriptionOf(f.OpenPopUp(Account)), next);
        EXPECT_EQ(f.Live(Account).size(), 1U);
    }
    EXPECT_EQ(first.values + second.values + third.values, 3);
    EXPECT_EQ(fourth.values, 0);
}

TEST(OverlayPopUpServiceTests, AnOnTopPopUpOpensOverAnOpenOneAndALockWhileAQueuedOneWaitsForBoth) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingReferralBigRewardPopupView>(f.service->_referralBigRewardPopUp, "BigReward");
    Outcome open, onTop, queued;
    open.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    f.service->SetPopUpsLocked(true);
    int closedOnTop = 0;
    onTop.Watch(f.service->ShowReferralBigRewardPopUp({}, [&] { ++closedOnTop; }));
    queued.Watch(f.service->ShowDisconnectedFromFacebookPopUp());
    f.Settle();
    ASSERT_NE(f.OpenPopUp("BigReward"), nullptr);
    EXPECT_NE(f.OpenPopUp(Account), nullptr);

    f.OpenPopUp(Account)->Close();
    f.FinishClose();
    f.Settle();
    EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "the on-top pop-up is still open";
    f.OpenPopUp("BigReward")->Close();
    EXPECT_EQ(closedOnTop, 1);
    f.FinishClose();
    f.Settle();
    EXPECT_EQ(f.OpenPopUp(Account), nullptr) << "still locked";
    f.service->SetPopUpsLocked(false);
    f.service->SetPopUpsLocked(false);
    EXPECT_FALSE(f.service->ArePopUpsLocked()) << "an unmatched unlock leaves the count at 0";
    f.Settle();
    EXPECT_EQ(DescriptionOf(f.OpenPopUp(Account)), "Disconnected from Facebook.");
}

TEST(OverlayPopUpServiceTests, AStreamShowsOncePerSubscription) {
    OverlayPopUpFixture f;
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
    EXPECT_EQ(a.values + b.values, 2);
    EXPECT_TRUE(a.completed && b.completed);
}

TEST(OverlayPopUpServiceTests, APopUpWhoseViewIsNotRegisteredFailsAndTheNextPasses) {
    OverlayPopUpFixture f;
    Outcome missing, next;
    missing.Watch(f.service->ShowEventPopup("event-1"));
    next.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    EXPECT_TRUE(missing.failed);
    EXPECT_NE(f.OpenPopUp(Account), nullptr);
    Outcome waited;
    f.OpenPopUp(Account)->Close();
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
    view->Confirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(shown.values, 1);
}

TEST(OverlayPopUpServiceTests, TheFriendInvitationCountsRoundsAndUsesAndStaysOpenOnShare) {
    EXPECT_EQ(OverlayPopUpService::FriendInviteDescription(1),
              "<b>NOTE:</b> You'll receive your reward once\nyour friend completes 1 BINGO round\n"
              "Action is limited to 1 use/day.");
    EXPECT_EQ(OverlayPopUpService::FriendInviteDescription(5),
              "<b>NOTE:</b> You'll receive your reward once\nyour friend completes 5 BINGO rounds\n"
              "Action is limited to 5 uses/day.");

    OverlayPopUpFixture f;
    int shared = 0;
    Outcome shown;
    shown.Watch(f.service->ShowFriendInvitePopUp("<b>CODE", {}, [&] { ++shared; }));
    f.Settle();
    Framework::APopUpView* view = f.OpenPopUp("FriendInvitePopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TitleOf(view), Engine::RichText::Escape("<b>CODE"));
    EXPECT_EQ(DescriptionOf(view), OverlayPopUpService::FriendInviteDescription(5));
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
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed");
        OverlayPopUpFixture f;
        f.RegisterStandIn<RecordingPlayerMessagePopUpView>(f.service->_playerMessagePopUpView, "Message");
        Api::PlayerMessageData message;
        message.set_id("m1");
        std::vector<std::string> order;
        Outcome shown;
        shown.Watch(f.service->ShowPlayerMessagePopup(
            message, [&] { order.push_back("doOnClose, read " + std::to_string(f.api->requests.size())); }));
        f.Settle();
        Framework::APopUpView* view = f.OpenPopUp("Message");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(*f.journal, std::vector<std::string>{"SetData m1"});
        confirm ? view->Confirm() : view->Close();
        EXPECT_EQ(f.support->calls,
                  confirm ? std::vector<std::string>{"OpenSupport"} : std::vector<std::string>{});
        EXPECT_EQ(order,
                  confirm ? std::vector<std::string>{} : std::vector<std::string>{"doOnClose, read 0"});
        ASSERT_EQ(f.api->requests.size(), 1U);
        EXPECT_EQ(f.api->requests[0].path, "ReadDirectMessage");
        EXPECT_EQ(shown.values, 1);
    }
}

TEST(OverlayPopUpServiceTests, TheMuteDescriptionShowsThePlayerNameAsTyped) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingChatMutePopupView>(f.service->_zuvChatMutePopupView, "Mute");
    Api::ChatMessage message;
    message.set_name("<color=red>X");
    int silent = 0;
    Outcome shown;
    shown.Watch(f.service->ShowMutePopup(
        message, [] {}, [&] { ++silent; }));
    f.Settle();
    auto* view = f.OpenPopUp<RecordingChatMutePopupView>("Mute");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DescriptionOf(view), "You are about to mute player <b>" +
                                       Engine::RichText::Escape("<color=red>X") + "</b>. Are you sure?");
    EXPECT_EQ(Engine::RichText::StripTags(DescriptionOf(view)),
              "You are about to mute player <color=red>X. Are you sure?");
    view->silentMute();
    EXPECT_EQ(silent, 1);
}

TEST(OverlayPopUpServiceTests, TheSignInRewardShowsOnlyForItsThreeTypes) {
    struct Case {
        Api::BonusRewardType type;
        const char* description;
        Framework::SystemIcon icon;
    };
    const Case cases[] = {
        {Api::BonusRewardType::facebook, "Facebook sign in reward", Framework::SystemIcon::FacebookRounded},
        {Api::BonusRewardType::apple, "Apple sign in reward", Framework::SystemIcon::AppleRounded},
        {Api::BonusRewardType::google, "Google sign in reward", Framework::SystemIcon::GoogleRounded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        OverlayPopUpFixture f;
        f.RegisterStandIn<RecordingBonusRewardPopUpView>(f.service->_logInRewardPopUp, "SignIn");
        Api::BonusReward reward;
        reward.set_type(c.type);
        Outcome shown;
        shown.Watch(f.service->ShowLogInRewardPopUp(reward, nullptr));
        f.Settle();
        auto* view = f.OpenPopUp<Framework::GenericPopUpView>("SignIn");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(DescriptionOf(view), c.description);
        EXPECT_EQ(view->Icon->Icon(), f.images->GetSystemIcon(c.icon));
    }
    OverlayPopUpFixture f;
    Api::BonusReward admin;
    admin.set_type(Api::BonusRewardType::admin_reward);
    int collected = 0;
    Outcome shown;
    shown.Watch(f.service->ShowLogInRewardPopUp(admin, [&] {
        ++collected;
        return Rx::Observable<>::ReturnUnit();
    }));
    EXPECT_EQ(shown.values, 1);
    EXPECT_EQ(collected, 0);
}

TEST(OverlayPopUpServiceTests, TheInviterTitleNamesEveryInvitee) {
    struct Case {
        const char* name;
        std::vector<std::string> invitees;
        bool data;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"no data", {}, false, "Your friend <size=120%><b>Anonymous</b><size=100%> joined the game!"},
        {"no invitees", {}, true, "Your friend <size=120%><b>Anonymous</b><size=100%> joined the game!"},
        {"one", {"Ann"}, true, "Your friend <size=120%><b>Ann</b><size=100%> joined the game!"},
        {"two, one unnamed",
         {"A", ""},
         true,
         "Your friends <size=120%><b>A, Anonymous</b><size=100%> joined the game!"},
        {"markup",
         {"<b>Bo"},
         true,
         "Your friend <size=120%><b>" + Engine::RichText::Escape("<b>Bo") +
             "</b><size=100%> joined the game!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Api::BonusReward reward;
        if (c.data) {
            auto* data = reward.mutable_ref_code_inviter_reward_data();
            for (const std::string& name : c.invitees) {
                data->add_invitees()->set_display_name(name);
            }
        }
        EXPECT_EQ(OverlayPopUpService::InviterTitle(reward), c.title);
    }
}

TEST(OverlayPopUpServiceTests, ALevelUpShowsTheStepToItsLevel) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingLevelUpPopupView>(f.service->_levelUpPopUp, "LevelUp");
    Api::BonusReward reward;
    reward.set_type(Api::BonusRewardType::level_up_reward);
    reward.mutable_level_up_reward_data()->set_level(7);
    auto* item = reward.add_payout();
    item->set_item_id(Api::ItemId::Coins);
    item->set_amount(500);
    Outcome shown;
    shown.Watch(f.service->ShowLevelUpPopUp(reward, nullptr));
    f.Settle();
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"SetLevelFromTo 6 7", "SetPayout 2x500 unlocked 0"}));
}

TEST(OverlayPopUpServiceTests, ARewardPopUpClosesAFrameAfterItsCollectActionCompleted) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingBonusRewardPopUpView>(f.service->_autoDaubUnlockedPopUpView, "AutoDaub");
    Rx::Subject<Rx::Unit> claim;
    int claims = 0;
    Outcome shown;
    shown.Watch(f.service->ShowAutoDaubUnlockedPopUp([&] {
        ++claims;
        return claim.AsObservable();
    }));
    f.Settle();
    EXPECT_EQ(*f.journal, std::vector<std::string>{"SetPayout 5x1"});
    auto* view = f.OpenPopUp<Framework::ARewardPopUpView>("AutoDaub");
    ASSERT_NE(view, nullptr);
    view->Close();
    view->Confirm();
    EXPECT_EQ(claims, 1) << "the first press collects; the second only speeds the animation";
    EXPECT_EQ(f.loading->waitingCalls.back(), true);
    f.Frames(3);
    EXPECT_EQ(shown.values, 0);
    claim.OnNext(Rx::Unit());
    claim.OnCompleted();
    EXPECT_EQ(f.loading->waitingCalls.back(), false);
    EXPECT_EQ(shown.values, 0);
    f.Frames(1);
    EXPECT_EQ(shown.values, 1);
}

TEST(OverlayPopUpServiceTests, MomentsShadowModeLogsWhenCalledAndRunsTheCollectActionWithoutAPopUp) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingMomentsPackRewardPopup>(f.service->_momentsPackRewardPopUp, "Pack");
    Framework::Config::UpdateMomentsConfig(true, true, 0);
    Rx::Subject<Rx::Unit> claim;
    Api::PackReward pack;
    auto stream = f.service->ShowMomentsPackRewardPopUp(pack, nullptr, true, true,
                                                        [&] { return claim.AsObservable(); });
    EXPECT_EQ(f.moments->logged, std::vector<std::string>{"welcome pack"});
    Outcome shown;
    shown.Watch(stream);
    f.Settle();
    EXPECT_TRUE(f.Live("Pack").empty());
    claim.OnNext(Rx::Unit());
    EXPECT_EQ(shown.values, 1);
    Framework::Config::ResetToDefaults();
}

TEST(OverlayPopUpServiceTests, CrmPopUpsPickTheirViewByType) {
    struct Case {
        Api::CRMPopupType type;
        const char* view;
        bool closesOnConfirm;
    };
    const Case cases[] = {
        {Api::CRMPopupType::crm_popup_type_offer, "Crm", true},
        {Api::CRMPopupType::crm_popup_type_dual_offer, "Dual", true},
        {Api::CRMPopupType::crm_popup_type_dual_banner, "Dual", true},
        {Api::CRMPopupType::crm_popup_type_rate_show, "RateShow", false},
        {Api::CRMPopupType::crm_popup_endless_sale_3, "Crm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OverlayPopUpFixture f;
        f.RegisterStandIn<RecordingCrmPopupView>(f.service->_crmPopup, "Crm");
        f.RegisterStandIn<RecordingCrmDualOfferPopupView>(f.service->_crmDualOfferPopup, "Dual");
        f.RegisterStandIn<RecordingCrmRateShowPopUpView>(f.service->_crmRateShowPopUp, "RateShow");
        Api::CRMPopup popup;
        popup.set_popup_id("p1");
        popup.set_type(c.type);
        popup.set_art_url("art.png");
        popup.mutable_button()->set_text("BUY");
        popup.mutable_button()->set_color("#FF000080");
        popup.mutable_dual_offer_button()->set_text("MORE");
        popup.set_timer_until("2024-05-01T18:00:00.000Z");
        int confirmed = 0;
        auto stream = f.service->ShowCrmPopUp(popup, [&] { ++confirmed; }, {}, {});
        Outcome shown;
        shown.Watch(stream);
        f.Settle();
        auto* view = f.OpenPopUp<CrmPopupView>(c.view);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> expected = {"TurnOffPopupUi", "SetBackgroundImage art.png",
                                             "SetButtonData 255,0,0,128 BUY"};
        if (std::string(c.view) == "Dual") {
            expected.push_back("SetDualOfferButtonData 0,255,0,255 MORE");
        }
        if (std::string(c.view) == "RateShow") {
            expected.insert(expected.begin() + 1, "SetData ");
        }
        EXPECT_EQ(*f.journal, expected);
        EXPECT_EQ(view->Timer->EndTime(), Core::DateTime::ParseIso("2024-05-01T18:00:00.000Z"));
        view->Confirm();
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(shown.values, c.closesOnConfirm ? 1 : 0);
    }
}

TEST(OverlayPopUpServiceTests,
     ARateShowReportsItsAppearanceWhenAskedAndATimerThatDoesNotReadIsTheEarliestTime) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingCrmRateShowPopUpView>(f.service->_crmRateShowPopUp, "RateShow");
    f.application->currentRoomGame = Framework::ShowGameModel{"game-7", "Main room", {}};
    auto schedule = std::make_shared<Api::ShowScheduleConfig>();
    schedule->set_live_host_id("host-3");
    f.application->currentRoomGame->ShowScheduleConfig = schedule;
    Api::CRMPopup popup;
    popup.set_popup_id("rate");
    popup.set_type(Api::CRMPopupType::crm_popup_type_rate_show);
    popup.set_timer_until("2024-05-01 18:00");
    auto stream = f.service->ShowCrmPopUp(popup, {}, {}, {});
    // A room without a schedule reports no host.
    f.application->currentRoomGame->ShowScheduleConfig = nullptr;
    static_cast<void>(f.service->ShowCrmPopUp(popup, {}, {}, {}));
    EXPECT_EQ(f.player->calls,
              (std::vector<std::string>{"RateShowAppeared(rate, game-7, host-3)", "RateShowAppeared(rate, game-7, )"}));
    Outcome shown;
    shown.Watch(stream);
    f.Settle();
    auto* view = f.OpenPopUp<CrmPopupView>("RateShow");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Timer->EndTime(), Core::DateTime::MinValue());
    view->Close();
    EXPECT_EQ(shown.values, 1);
}

TEST(OverlayPopUpServiceTests, ButtonColoursTakeEightBitChannelsRoundedHalfToEven) {
    struct Case {
        const char* text;
        Color32 color;
    };
    const Case cases[] = {
        {"#FF000080", {255, 0, 0, 128}}, {"not a colour", {0, 255, 0, 255}}, {"", {0, 255, 0, 255}},
        {"#00F", {0, 0, 255, 255}},      {"white", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OverlayPopUpService::ButtonColor(c.text), c.color) << c.text;
    }
    EXPECT_EQ(OverlayPopUpService::ToColor32(Engine::Color(0.5f, -0.25f, 1.5f, 0.5f / 255.0f * 3.0f)),
              (Color32{128, 0, 255, 2}))
        << "127.5 rounds to the even 128, 1.5 to 2";
}

TEST(OverlayPopUpServiceTests, AChainOfferWithoutItsViewTypeLogsAndShowsNothing) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingCrmChainOfferPopupView>(f.service->_crmChain3OfferPopup, "Chain3");
    Api::PopupChainOffer offer;
    offer.mutable_popup_info()->set_type(Api::CRMPopupType::crm_popup_endless_sale_3);
    offer.mutable_popup_info()->set_art_url("chain.png");
    Outcome chain;
    chain.Watch(f.service->ShowChainOfferPopup(offer, {}, {}));
    f.Settle();
    ASSERT_NE(f.OpenPopUp("Chain3"), nullptr);
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"SetData 7", "SetBackgroundImage chain.png"}));

    offer.mutable_popup_info()->set_type(Api::CRMPopupType::crm_popup_type_offer);
    Outcome other;
    other.Watch(f.service->ShowChainOfferPopup(offer, {}, {}));
    EXPECT_EQ(other.values, 1);
    bool logged = false;
    for (const std::string& line : f.LogLines()) {
        logged = logged ||
                 line.find("No popup found for chain offer type crm_popup_type_offer") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST(OverlayPopUpServiceTests, AStoreCongratulationOpensOnTopThenRefreshesTheInventory) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingCongratsPopupView>(f.service->_storeBundleOfferCongratsPopUp, "Bundle");
    Outcome open;
    open.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    auto item = std::make_shared<FakeStoreItem>("com.tovak.bundle", 4.99f, true);
    auto result = std::make_shared<FakePurchaseResult>();
    result->items.emplace_back(Api::ItemId::Coins, 100);
    Outcome congrats;
    congrats.Watch(f.service->ShowStoreCongratsPopUp(StoreType::Offers, item, result));
    f.Settle();
    auto* view = f.OpenPopUp("Bundle");
    ASSERT_NE(view, nullptr) << "over the open pop-up";
    EXPECT_EQ(*f.journal, std::vector<std::string>{"SetData com.tovak.bundle 1"});
    EXPECT_TRUE(f.inventory->updates.empty());
    view->Close();
    EXPECT_EQ(f.inventory->updates, std::vector<bool>{true});
    EXPECT_EQ(congrats.values, 1);

    Outcome unknown;
    unknown.Watch(f.service->ShowStoreCongratsPopUp(static_cast<StoreType>(42), item, result));
    EXPECT_EQ(unknown.values, 1);
    EXPECT_EQ(f.inventory->updates, (std::vector<bool>{true, true}));
    bool logged = false;
    for (const std::string& line : f.LogLines()) {
        logged = logged || line.find("Cannot find Congrats PopUp for Store '42'") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// The congratulation's template by the store type and, for an offer, by the product: the starter pack's and
// the premium boost's own, any other offer the bundle's.
TEST(OverlayPopUpServiceTests, TheCongratulationsTemplateFollowsTheStoreTypeAndAnOffersProduct) {
    OverlayPopUpFixture f;
    OverlayPopUpService& service = *f.service;
    const std::vector<std::pair<const OverlayPopUpService::Reference*, std::string>> templates = {
        {&service._starterPackOfferCongratsPopUp, "StarterPack"},
        {&service._premiumDailyBonusBoostCongratsPopup, "PremiumBoost"},
        {&service._storeBundleOfferCongratsPopUp, "Bundle"},
        {&service._bingoCreditsCongratsPopUp, "BingoCredits"},
        {&service._powerUpsCongratsPopUp, "PowerUps"},
        {&service._packsCongratsPopUp, "Packs"},
        {&service._autoDaubCongratsPopUp, "AutoDaubs"},
        {&service._coinsCongratsPopUp, "Coins"},
        {&service._diveVodedCongratsPopUp, "DiveVoded"},
        {&service._luckyCoinsCongratsPopUp, "LuckyCoins"},
    };
    for (const auto& [reference, name] : templates) {
        f.RegisterStandIn<RecordingCongratsPopupView>(*reference, name);
    }
    struct Case {
        StoreType type;
        std::string product;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {StoreType::Offers, "com.tovak.starterpack.1", "StarterPack"},
        {StoreType::Offers, StoreConfig::PremiumDailyBonusBoostOffer(), "PremiumBoost"},
        {StoreType::Offers, "com.tovak.storebundle.62", "Bundle"},
        {StoreType::Offers, "com.tovak.starterpack.2", "Bundle"},
        {StoreType::BingoCredits, "com.tovak.bingocredits.1", "BingoCredits"},
        {StoreType::PowerUps, "com.tovak.powerups.5", "PowerUps"},
        {StoreType::Packs, "com.tovak.pack.1", "Packs"},
        {StoreType::AutoDaubs, "com.tovak.autodaub.1", "AutoDaubs"},
        {StoreType::Coins, "com.tovak.starterpack.1", "Coins"},
        {StoreType::DiveVoded, "com.tovak.divevoded.1", "DiveVoded"},
        {StoreType::LuckyCoins, "com.tovak.luckycoins.1", "LuckyCoins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Outcome congrats;
        congrats.Watch(f.service->ShowStoreCongratsPopUp(
            c.type, std::make_shared<FakeStoreItem>(c.product, 4.99f, false),
            std::make_shared<FakePurchaseResult>()));
        f.Settle();
        std::vector<std::string> open;
        for (const auto& [reference, name] : templates) {
            if (f.OpenPopUp(name) != nullptr) {
                open.push_back(name);
            }
        }
        ASSERT_EQ(open, std::vector<std::string>{c.shown});
        f.OpenPopUp(c.shown)->Close();
        f.Settle();
        EXPECT_EQ(congrats.values, 1);
    }
}

TEST(OverlayPopUpServiceTests, TheStarterPackShowsOnlyForItsOffer) {
    OverlayPopUpFixture f;
    f.RegisterStandIn<StarterPackOfferPopupView>(f.service->_starterPackOfferPopUp, "StarterPack");
    Outcome other;
    other.Watch(f.service->ShowSpecialOfferPopUp("com.tovak.other"));
    EXPECT_EQ(other.values, 1);
    Outcome starter;
    starter.Watch(f.service->ShowSpecialOfferPopUp("com.tovak.starterpack.1"));
    f.Settle();
    EXPECT_NE(f.OpenPopUp("StarterPack"), nullptr);
}

TEST(OverlayPopUpServiceTests, NotEnoughFundsPromptsForTheThreeCurrenciesAndOpensTheirStoreTab) {
    struct Case {
        Api::ItemId item;
        const char* title;
        const char* gamePlace;
        bool video;
        StoreType store;
    };
    const Case cases[] = {
        {Api::ItemId::Coins, "GET MORE\nCOINS", "not_enough_coins_popup", false, StoreType::Coins},
        {Api::ItemId::BingoCredits, "GET MORE\nCREDITS", "not_enough_credits_popup", true,
         StoreType::BingoCredits},
        {Api::ItemId::DiveVoded, "GET MORE\nSLOT BUCKS", "not_enough_bucks_popup", false,
         StoreType::DiveVoded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        OverlayPopUpFixture f;
        f.RegisterStandIn<RecordingNotEnoughFundsPopUpView>(f.service->_notEnoughFundsPopUp, "NotEnough");
        f.inventory->notEnoughFunds.Raise(c.item, 300);
        f.Settle();
        auto* view = f.OpenPopUp("NotEnough");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TitleOf(view), c.title);
        EXPECT_EQ(*f.journal, std::vector<std::string>{std::string("SetWatchRewardedVideoActive ") +
                                                       (c.video ? "true" : "false")});
        EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
                  Logging::PropertyValue(std::string(c.gamePlace)));
        view->Confirm();
        EXPECT_EQ(f.store->openings, (std::vector<std::pair<StoreType, bool>>{{c.store, false}}));
        f.FinishClose();
        EXPECT_TRUE(f.Live("NotEnough").empty());
        EXPECT_EQ(Logging::GlobalContext::Get("game_place"), Logging::PropertyValue(std::string(c.gamePlace)))
            << "it stays set";
    }
    OverlayPopUpFixture f;
    f.RegisterStandIn<RecordingNotEnoughFundsPopUpView>(f.service->_notEnoughFundsPopUp, "NotEnough");
    Outcome lucky;
    lucky.Watch(f.service->ShowNotEnoughFundsPopUp(Api::ItemId::LuckyCoins, 5));
    EXPECT_EQ(lucky.values, 1);
    f.Settle();
    EXPECT_TRUE(f.Live("NotEnough").empty());

    f.service->Dispose();
    f.inventory->notEnoughFunds.Raise(Api::ItemId::Coins, 10);
    f.Settle();
    EXPECT_TRUE(f.Live("NotEnough").empty()) << "the handler is gone with the service";
    f.service = nullptr;
}

// The live-ops, lobby and partners pop-ups get what their callers gave before they open.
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
        std::function<Rx::Observable<Rx::Unit>(OverlayPopUpService&)> show;
        std::string line;
    };
    const Case cases[] = {
        {"Event",
         [](auto& f) {
             f.template RegisterStandIn<RecordingEventPopUpView>(f.service->_eventPopUpView, "Event");
         },
         [](auto& s) { return s.ShowEventPopup("e-1"); }, "SetData e-1"},
        {"ItemCollection",
         [](auto& f) {
             f.template RegisterStandIn<RecordingItemCollectionEventPopupView>(
                 f.service->_itemCollectionEventPopUpView, "ItemCollection");
         },
         [](auto& s) { return s.ShowItemCollectionEventPopup("e-2"); }, "SetData e-2"},
        {"AnimalCollection",
         [](auto& f) {
             f.template RegisterStandIn<RecordingCollectionEventPopupView>(
                 f.service->_animalCollectionEventPopUpView, "AnimalCollection");
         },
         [](auto& s) { return s.ShowAnimalCollectionEventPopup("e-3"); }, "SetData e-3"},
        {"EventReward",
         [](auto& f) {
             f.template RegisterStandIn<RecordingEventRewardPopUpView>(f.service->_eventBonusRewardPopUpView,
                                                                       "EventReward");
         },
         [reward](auto& s) { return s.ShowEventRewardPopup(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
        {"GoldenBall",
         [](auto& f) {
             f.template RegisterStandIn<RecordingGoldenBallEventFinishedPopupView>(
                 f.service->_goldenBallEventFinishedPopup, "GoldenBall");
         },
         [reward](auto& s) { return s.ShowGoldenBallEventFinishedPopUp(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
        {"BingoHall",
         [](auto& f) {
             f.template RegisterStandIn<RecordingBingoHallPopUpView>(f.service->_bingoHallPopUp, "BingoHall");
         },
         [progress](auto& s) { return s.ShowBingoHallPopUp(progress, [] {}); }, "SetData 12 rounds"},
        {"BingoHallClaim",
         [](auto& f) {
             f.template RegisterStandIn<RecordingBingoHallRewardClaimPopUpView>(
                 f.service->_bingoHallRewardClaimPopUp, "BingoHallClaim");
         },
         [code](auto& s) { return s.ShowBingoHallRewardClaimPopUp(code, [] {}); }, "SetData HALL-7"},
        {"BingoHallAgent",
         [](auto& f) {
             f.template RegisterStandIn<RecordingBingoHallAgentPopUpView>(f.service->_bingoHallAgentPopUp,
                                                                          "BingoHallAgent");
         },
         [](auto& s) { return s.ShowBingoHallAgentPopUp(); }, "SetData"},
        {"RoomChange",
         [](auto& f) {
             f.template RegisterStandIn<RecordingMultipleRoomChangePopUpView>(
                 f.service->_multipleRoomChangePopUpView, "RoomChange");
         },
         [](auto& s) { return s.ShowChangeRoomPopup(true, nullptr, "Main", [] {}); },
         "SetData true no host Main"},
        {"PartnersFinished",
         [](auto& f) {
             f.template RegisterStandIn<RecordingPartnersEventFinishedPopupView>(
                 f.service->_partnersEventEndedPopup, "PartnersFinished");
         },
         [reward](auto& s) { return s.ShowPartnersEventFinishedPopUp(reward, nullptr); },
         "SetData " + std::to_string(reward.type())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayPopUpFixture f;
        c.registerStandIn(f);
        Outcome shown;
        shown.Watch(c.show(*f.service));
        f.Settle();
        EXPECT_NE(f.OpenPopUp(c.name), nullptr);
        EXPECT_EQ(*f.journal, std::vector<std::string>{c.line});
        EXPECT_FALSE(shown.failed);
    }
}

}  // namespace
}  // namespace Tovak::Application
