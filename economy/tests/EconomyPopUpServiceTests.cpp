#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tests/OverlayPopUpFixture.h"
#include "economy/contracts/popups/EconomyPopUpAddresses.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/testing/FakePopUpViews.h"
#include "economy/popups/EconomyPopUpService.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Subject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = EconomyPopUpAddresses;
using Framework::StoreType;
using Testing::Outcome;

// The economy's opener over the overlay's gatekeeper and the fixture's recording fakes, from its Initialize
// to its Dispose.
struct EconomyPopUpFixture : Testing::OverlayPopUpFixture {
    // The base class is built before this member, so the gatekeeper and the fakes passed here
    // already exist. The tests steer the service through these same fakes and read its effects
    // from them.
    std::shared_ptr<EconomyPopUpService> economy = std::make_shared<EconomyPopUpService>(
        Gatekeeper(), inventory, player, playerViewModel, images, store, application);

    EconomyPopUpFixture() { economy->Initialize(); }
    // The destructor's body runs before the members and the base are destroyed, so the service
    // lets go of the inventory's event while the inventory still exists. The last test disposes
    // the service itself as well, so Dispose has to bear a second call.
    ~EconomyPopUpFixture() { economy->Dispose(); }
};

// Tells two cases apart: "none" means there is no view or it has no text part, an empty string
// means the text part is there but its title was not set. It takes null, so a failed lookup gives
// a readable mismatch and not a crash.
std::string TitleOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Title().value_or("") : std::string("none");
}
std::string DescriptionOf(const Framework::APopUpView* view) {
    return view != nullptr && view->Text ? view->Text->Description().value_or("") : std::string("none");
}

// The description and the icon both follow from the reward's type. A type outside the three opens
// nothing, finishes at once and leaves the collect action alone.
TEST(EconomyPopUpServiceTests, TheSignInRewardShowsOnlyForItsThreeTypes) {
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
        // A new fixture for each type, so a pop-up left open by one case can't be found by the
        // next.
        EconomyPopUpFixture f;
        f.RegisterStandIn<FakeBonusRewardPopUpView>(Addresses::LogInRewardPopUp, "SignIn");
        Api::BonusReward reward;
        reward.set_type(c.type);
        Outcome shown;
        shown.Watch(f.economy->ShowLogInRewardPopUp(reward, nullptr));
        // The view isn't there as soon as the stream is watched; the pop-up has to load and open
        // first. Looking it up before settling would give null.
        f.Settle();
        auto* view = f.OpenPopUp<Framework::GenericPopUpView>("SignIn");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(DescriptionOf(view), c.description);
        EXPECT_EQ(view->Icon->Icon(), f.images->GetSystemIcon(c.icon));
    }
    EconomyPopUpFixture f;
    Api::BonusReward admin;
    admin.set_type(Api::BonusRewardType::admin_reward);
    int collected = 0;
    Outcome shown;
    shown.Watch(f.economy->ShowLogInRewardPopUp(admin, [&] {
        ++collected;
        return Rx::Observable<>::ReturnUnit();
    }));
    // One value although no pop-up was shown: a sequence of rewards that waits for this stream
    // would otherwise stop here.
    EXPECT_EQ(shown.values, 1);
    // Skipping the pop-up doesn't count as collecting, so the caller's action has not run.
    EXPECT_EQ(collected, 0);
}

TEST(EconomyPopUpServiceTests, TheInviterTitleNamesEveryInvitee) {
    struct Case {
        const char* name;
        std::vector<std::string> invitees;
        bool data;
        std::string title;
    };
    // The number of invitees picks "friend" or "friends", and an empty name becomes "Anonymous".
    // For {"A", ""} there are two entries, so the plural is used and the names join to "A,
    // Anonymous". With no invitees the result is the same as for a single unnamed one. Names are
    // escaped, since they stand inside rich text and a player's "<b>" would otherwise change the
    // formatting.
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
        // Calling the mutable accessor creates the submessage even if nobody is added to it. The
        // flag thus separates a reward without inviter data from one whose data has an empty list.
        if (c.data) {
            auto* data = reward.mutable_ref_code_inviter_reward_data();
            for (const std::string& name : c.invitees) {
                data->add_invitees()->set_display_name(name);
            }
        }
        EXPECT_EQ(EconomyPopUpService::InviterTitle(reward), c.title);
    }
}

// The reward carries only the level reached, and the view needs a start and an end. Level 7 gives
// the step "6 7", so the start is the level minus one.
TEST(EconomyPopUpServiceTests, ALevelUpShowsTheStepToItsLevel) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeLevelUpPopupView>(Addresses::LevelUpPopUp, "LevelUp");
    Api::BonusReward reward;
    reward.set_type(Api::BonusRewardType::level_up_reward);
    reward.mutable_level_up_reward_data()->set_level(7);
    auto* item = reward.add_payout();
    item->set_item_id(Api::ItemId::Coins);
    item->set_amount(500);
    Outcome shown;
    shown.Watch(f.economy->ShowLevelUpPopUp(reward, nullptr));
    f.Settle();
    // Checks the order too: the levels are set before the payout. The amount 500 comes from the
    // single payout item, and "unlocked 0" from a reward to which no unlocked content was added.
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"SetLevelFromTo 6 7", "SetPayout 2x500 unlocked 0"}));
}

TEST(EconomyPopUpServiceTests, ARewardPopUpClosesAFrameAfterItsCollectActionCompleted) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeBonusRewardPopUpView>(Addresses::AutoDaubUnlockedPopUp, "AutoDaub");
    // A subject lets the test hold the claim open as long as it likes, as a slow server would, and
    // decide when it completes.
    Rx::Subject<Rx::Unit> claim;
    int claims = 0;
    Outcome shown;
    shown.Watch(f.economy->ShowAutoDaubUnlockedPopUp([&] {
        ++claims;
        return claim.AsObservable();
    }));
    f.Settle();
    EXPECT_EQ(*f.journal, std::vector<std::string>{"SetPayout 5x1"});
    auto* view = f.OpenPopUp<Framework::ARewardPopUpView>("AutoDaub");
    ASSERT_NE(view, nullptr);
    // Close counts as a press just as Confirm does: it starts the claim and doesn't dismiss the
    // pop-up. The Confirm that follows must not start a second claim, or the reward would be
    // requested twice.
    view->Close();
    view->Confirm();
    EXPECT_EQ(claims, 1) << "the first press collects; the second only speeds the animation";
    EXPECT_EQ(f.loading->waitingCalls.back(), true);
    // Frames alone don't close the pop-up. However many pass, it waits for the claim, and the
    // waiting screen raised by the first press stays up.
    f.Frames(3);
    EXPECT_EQ(shown.values, 0);
    claim.OnNext(Rx::Unit());
    claim.OnCompleted();
    // The waiting screen goes down in the same call that completes the claim, while the pop-up
    // itself is still open. Its stream gives its value one frame later, not from inside the
    // completion.
    EXPECT_EQ(f.loading->waitingCalls.back(), false);
    EXPECT_EQ(shown.values, 0);
    f.Frames(1);
    EXPECT_EQ(shown.values, 1);
}

TEST(EconomyPopUpServiceTests, CrmPopUpsPickTheirViewByType) {
    struct Case {
        Api::CRMPopupType type;
        const char* view;
        // False for the rate-show pop-up alone: confirming runs the action but leaves it open, so
        // its stream has no value yet.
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
        EconomyPopUpFixture f;
        f.RegisterStandIn<FakeCrmPopupView>(Addresses::CrmPopup, "Crm");
        f.RegisterStandIn<FakeCrmDualOfferPopupView>(Addresses::CrmDualOfferPopup, "Dual");
        f.RegisterStandIn<FakeCrmRateShowPopUpView>(Addresses::CrmRateShowPopUp, "RateShow");
        Api::CRMPopup popup;
        popup.set_popup_id("p1");
        popup.set_type(c.type);
        popup.set_art_url("art.png");
        popup.mutable_button()->set_text("BUY");
        // Eight hex digits carry the alpha in the last pair: 80 is 128, so the journal shows
        // 255,0,0,128. The dual-offer button below gets a text but no colour and falls back to
        // opaque green, 0,255,0,255.
        popup.mutable_button()->set_color("#FF000080");
        popup.mutable_dual_offer_button()->set_text("MORE");
        popup.set_timer_until("2024-05-01T18:00:00.000Z");
        int confirmed = 0;
        auto stream = f.economy->ShowCrmPopUp(popup, [&] { ++confirmed; }, {}, {});
        Outcome shown;
        shown.Watch(stream);
        f.Settle();
        auto* view = f.OpenPopUp<CrmPopupView>(c.view);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> expected = {"TurnOffPopupUi", "SetBackgroundImage art.png",
                                             "SetButtonData 255,0,0,128 BUY"};
        // The second button is written after the first, so its entry goes to the end of the list.
        if (std::string(c.view) == "Dual") {
            expected.push_back("SetDualOfferButtonData 0,255,0,255 MORE");
        }
        // The rate show gets its data right after its interface is turned off and before the
        // background, hence the insertion at index 1. The list then reads TurnOffPopupUi, SetData,
        // SetBackgroundImage, SetButtonData.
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

TEST(EconomyPopUpServiceTests,
     ARateShowReportsItsAppearanceWhenAskedAndATimerThatDoesNotReadIsTheEarliestTime) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeCrmRateShowPopUpView>(Addresses::CrmRateShowPopUp, "RateShow");
    // The report takes its game id and host from the room the player is in at that moment, so the
    // test has to set one up.
    f.application->currentRoomGame = Framework::ShowGameModel{"game-7", "Main room", {}};
    auto schedule = std::make_shared<Api::ShowScheduleConfig>();
    schedule->set_live_host_id("host-3");
    f.application->currentRoomGame->ShowScheduleConfig = schedule;
    Api::CRMPopup popup;
    popup.set_popup_id("rate");
    popup.set_type(Api::CRMPopupType::crm_popup_type_rate_show);
    // Has a space in place of the T and no seconds or zone, so it can't be read as the other
    // test's timer is. The pop-up still opens, with the earliest time as its end.
    popup.set_timer_until("2024-05-01 18:00");
    auto stream = f.economy->ShowCrmPopUp(popup, {}, {}, {});
    // A room without a schedule reports no host.
    f.application->currentRoomGame->ShowScheduleConfig = nullptr;
    // The returned stream is dropped without being watched, and yet the appearance is reported.
    // The report belongs to the call of ShowCrmPopUp, not to the subscription or the opening of
    // the view.
    static_cast<void>(f.economy->ShowCrmPopUp(popup, {}, {}, {}));
    // The first entry keeps host-3 although the schedule was removed before its stream was
    // watched, as the host was read during the call. The second has an empty host.
    EXPECT_EQ(f.player->calls, (std::vector<std::string>{"RateShowAppeared(rate, game-7, host-3)",
                                                         "RateShowAppeared(rate, game-7, )"}));
    Outcome shown;
    shown.Watch(stream);
    f.Settle();
    auto* view = f.OpenPopUp<CrmPopupView>("RateShow");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Timer->EndTime(), Core::DateTime::MinValue());
    // Close ends a rate show and its stream, whereas Confirm leaves it open.
    view->Close();
    EXPECT_EQ(shown.values, 1);
}

TEST(EconomyPopUpServiceTests, ButtonColoursTakeEightBitChannelsRoundedHalfToEven) {
    struct Case {
        const char* text;
        Color32 color;
    };
    // The channels are red, green, blue and alpha. A short form repeats each digit, so #00F is
    // 0,0,255, and a colour without alpha is opaque. Text that can't be read as a colour, the
    // empty string included, gives opaque green.
    const Case cases[] = {
        {"#FF000080", {255, 0, 0, 128}}, {"not a colour", {0, 255, 0, 255}}, {"", {0, 255, 0, 255}},
        {"#00F", {0, 0, 255, 255}},      {"white", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EconomyPopUpService::ButtonColor(c.text), c.color) << c.text;
    }
    // Each channel is limited to the range 0 to 1, then scaled by 255 and rounded: -0.25 gives 0
    // and 1.5 gives 255. The alpha is 1.5 / 255, so it scales back to 1.5 and becomes 2. Cutting
    // off the fraction would give 127 and 1 for the two halves.
    EXPECT_EQ(EconomyPopUpService::ToColor32(Engine::Color(0.5f, -0.25f, 1.5f, 0.5f / 255.0f * 3.0f)),
              (Color32{128, 0, 255, 2}))
        << "127.5 rounds to the even 128, 1.5 to 2";
}

TEST(EconomyPopUpServiceTests, AChainOfferWithoutItsViewTypeLogsAndShowsNothing) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeCrmChainOfferPopupView>(Addresses::CrmChain3OfferPopup, "Chain3");
    Api::PopupChainOffer offer;
    offer.mutable_popup_info()->set_type(Api::CRMPopupType::crm_popup_endless_sale_3);
    offer.mutable_popup_info()->set_art_url("chain.png");
    Outcome chain;
    chain.Watch(f.economy->ShowChainOfferPopup(offer, {}, {}));
    f.Settle();
    ASSERT_NE(f.OpenPopUp("Chain3"), nullptr);
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"SetData 7", "SetBackgroundImage chain.png"}));

    // The same offer with only its type changed, so the type alone decides that no view is found.
    offer.mutable_popup_info()->set_type(Api::CRMPopupType::crm_popup_type_offer);
    Outcome other;
    other.Watch(f.economy->ShowChainOfferPopup(offer, {}, {}));
    // Read without settling: the stream gives its value at once, and the problem shows only in the
    // log.
    EXPECT_EQ(other.values, 1);
    bool logged = false;
    // The log can hold other lines too, so the message is searched for in all of them and not
    // expected at a fixed place.
    for (const std::string& line : f.LogLines()) {
        logged = logged ||
                 line.find("No popup found for chain offer type crm_popup_type_offer") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST(EconomyPopUpServiceTests, AStoreCongratulationOpensOnTopThenRefreshesTheInventory) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeCongratsPopupView>(Addresses::StoreBundleCongratsPopUp, "Bundle");
    Outcome open;
    // Opens another pop-up first and leaves it open. A congratulation that waited its turn behind
    // it would not be found below.
    open.Watch(f.service->ShowConnectedToFacebookPopUp());
    f.Settle();
    auto item = std::make_shared<FakeStoreItem>("com.tovak.bundle", 4.99f, true);
    auto result = std::make_shared<FakePurchaseResult>();
    result->items.emplace_back(Api::ItemId::Coins, 100);
    Outcome congrats;
    congrats.Watch(f.economy->ShowStoreCongratsPopUp(StoreType::Offers, item, result));
    f.Settle();
    auto* view = f.OpenPopUp("Bundle");
    ASSERT_NE(view, nullptr) << "over the open pop-up";
    EXPECT_EQ(*f.journal, std::vector<std::string>{"SetData com.tovak.bundle 1"});
    // The inventory is refreshed when the congratulation closes, not when it opens, so nothing has
    // been asked for yet.
    EXPECT_TRUE(f.inventory->updates.empty());
    view->Close();
    EXPECT_EQ(f.inventory->updates, std::vector<bool>{true});
    EXPECT_EQ(congrats.values, 1);

    Outcome unknown;
    // 42 is no value with a template. The service logs it and opens nothing, but the purchase has
    // still been made, so the inventory is refreshed all the same and the list grows to two
    // entries.
    unknown.Watch(f.economy->ShowStoreCongratsPopUp(static_cast<StoreType>(42), item, result));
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
TEST(EconomyPopUpServiceTests, TheCongratulationsTemplateFollowsTheStoreTypeAndAnOffersProduct) {
    EconomyPopUpFixture f;
    const std::vector<std::pair<std::string_view, std::string>> templates = {
        {Addresses::StarterPackCongratsPopUp, "StarterPack"},
        {Addresses::PremiumBoostCongratsPopUp, "PremiumBoost"},
        {Addresses::StoreBundleCongratsPopUp, "Bundle"},
        {Addresses::BingoCreditsCongratsPopUp, "BingoCredits"},
        {Addresses::PowerUpsCongratsPopUp, "PowerUps"},
        {Addresses::PacksCongratsPopUp, "Packs"},
        {Addresses::AutoDaubCongratsPopUp, "AutoDaubs"},
        {Addresses::CoinsCongratsPopUp, "Coins"},
        {Addresses::DiveVodedCongratsPopUp, "DiveVoded"},
        {Addresses::LuckyCoinsCongratsPopUp, "LuckyCoins"},
    };
    for (const auto& [address, name] : templates) {
        f.RegisterStandIn<FakeCongratsPopupView>(address, name);
    }
    struct Case {
        StoreType type;
        std::string product;
        const char* shown;
    };
    // The product counts only for offers, and there the whole id has to match.
    // "com.tovak.starterpack.2" differs from the starter pack in its last digit and gets the
    // bundle's template, while "com.tovak.starterpack.1" sold under Coins gets the one for coins.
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
        congrats.Watch(f.economy->ShowStoreCongratsPopUp(c.type,
                                                         std::make_shared<FakeStoreItem>(c.product, 4.99f, false),
                                                         std::make_shared<FakePurchaseResult>()));
        f.Settle();
        // Collects the names of all templates that are open, so the comparison also fails if a
        // second one opened beside the right one.
        std::vector<std::string> open;
        for (const auto& [address, name] : templates) {
            if (f.OpenPopUp(name) != nullptr) {
                open.push_back(name);
            }
        }
        ASSERT_EQ(open, std::vector<std::string>{c.shown});
        // The cases share one fixture, so each pop-up has to be closed and settled before the next
        // case, or it would still be counted as open there.
        f.OpenPopUp(c.shown)->Close();
        f.Settle();
        EXPECT_EQ(congrats.values, 1);
    }
}

TEST(EconomyPopUpServiceTests, TheStarterPackShowsOnlyForItsOffer) {
    EconomyPopUpFixture f;
    f.RegisterStandIn<StarterPackOfferPopupView>(Addresses::StarterPackOfferPopUp, "StarterPack");
    Outcome other;
    other.Watch(f.economy->ShowSpecialOfferPopUp("com.tovak.other"));
    // An offer without a pop-up of its own finishes before anything is settled, and the starter
    // pack asked for next still opens.
    EXPECT_EQ(other.values, 1);
    Outcome starter;
    starter.Watch(f.economy->ShowSpecialOfferPopUp("com.tovak.starterpack.1"));
    f.Settle();
    EXPECT_NE(f.OpenPopUp("StarterPack"), nullptr);
}

// The prompt is raised by the inventory's event and not by a call to the service, so this also
// covers the handler. Title, analytics place, video button and store tab all follow from the
// missing currency; of the three, only the credits offer a video.
TEST(EconomyPopUpServiceTests, NotEnoughFundsPromptsForTheThreeCurrenciesAndOpensTheirStoreTab) {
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
        EconomyPopUpFixture f;
        f.RegisterStandIn<FakeNotEnoughFundsPopUpView>(Addresses::NotEnoughFundsPopUp, "NotEnough");
        // The handler runs inside Raise, but the pop-up still has to load, so the view is looked
        // up after settling.
        f.inventory->notEnoughFunds.Raise(c.item, 300);
        f.Settle();
        auto* view = f.OpenPopUp("NotEnough");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TitleOf(view), c.title);
        EXPECT_EQ(*f.journal, std::vector<std::string>{std::string("SetWatchRewardedVideoActive ") +
                                                       (c.video ? "true" : "false")});
        // The place is a process-wide logging property, not a part of the fixture. It outlives the
        // pop-up and the fixture, and the next case replaces it with its own.
        EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
                  Logging::PropertyValue(std::string(c.gamePlace)));
        view->Confirm();
        // The store opens on the press itself, before the prompt has finished closing. FinishClose
        // then plays the closing to its end, and after that no instance of the view is left.
        EXPECT_EQ(f.store->openings, (std::vector<std::pair<StoreType, bool>>{{c.store, false}}));
        f.FinishClose();
        EXPECT_TRUE(f.Live("NotEnough").empty());
        EXPECT_EQ(Logging::GlobalContext::Get("game_place"), Logging::PropertyValue(std::string(c.gamePlace)))
            << "it stays set";
    }
    EconomyPopUpFixture f;
    f.RegisterStandIn<FakeNotEnoughFundsPopUpView>(Addresses::NotEnoughFundsPopUp, "NotEnough");
    Outcome lucky;
    lucky.Watch(f.economy->ShowNotEnoughFundsPopUp(Api::ItemId::LuckyCoins, 5));
    // A currency outside the three gets no prompt, and its stream finishes at once. The settling
    // that follows gives a pop-up that opened late the chance to show itself.
    EXPECT_EQ(lucky.values, 1);
    f.Settle();
    EXPECT_TRUE(f.Live("NotEnough").empty());

    f.economy->Dispose();
    f.inventory->notEnoughFunds.Raise(Api::ItemId::Coins, 10);
    f.Settle();
    EXPECT_TRUE(f.Live("NotEnough").empty()) << "the handler is gone with the service";
}

}  // namespace
}  // namespace Tovak::Application
