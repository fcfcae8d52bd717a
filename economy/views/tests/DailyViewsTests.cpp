// The daily bonus's pop-up and top-bar button, the premium boost's panel and its mega reward, from the
// templates the economy registers, on a manual clock; each look is shot into screenshots/economy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeDailyBonusService.h"
#include "economy/contracts/testing/FakePremiumBoostViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/views/daily/DailyBonusPopupView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "economy/views/daily/DailyTemplates.h"
#include "economy/views/daily/PremiumBoostCongratsPopupView.h"
#include "economy/views/daily/PremiumBoostOfferItemView.h"
#include "economy/views/daily/PremiumBoostRewardPopupView.h"
#include "economy/views/daily/PremiumBoostStatePanelView.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/time/ITimeService.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/DailyBonusResponseData.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;
using Items = std::vector<Api::RewardItem>;

using Testing::TickedTime;

// The views' services as fakes, bound into the fixture's context.
struct DailyViews {
    // The fakes are made after the fixture's frame loop; the views resolve them when they are made.
    DailyViews()
        : f([this](Di::Container& container) {
              // The pointer is read when a view resolves the service, not here: f is the first
              // member, so while its constructor runs dailyBonus does not exist yet. Binding the
              // pointer itself at this point would read a member that has not been constructed.
              // The same holds for the three bindings below.
              container.Bind<IDailyBonusService>().FromMethod([this](const Di::InjectContext&) {
                  return std::static_pointer_cast<IDailyBonusService>(dailyBonus);
              });
              container.Bind<IPremiumBoostViewModel>().FromMethod([this](const Di::InjectContext&) {
                  return std::static_pointer_cast<IPremiumBoostViewModel>(premiumBoost);
              });
              container.Bind<IStoreViewModel>().FromMethod([this](const Di::InjectContext&) {
                  return std::static_pointer_cast<IStoreViewModel>(store);
              });
              container.Bind<Framework::ITimeService>().FromMethod([this](const Di::InjectContext&) {
                  return std::static_pointer_cast<Framework::ITimeService>(time);
              });
          }) {}

    // Makes the view registered under the address and runs one frame before handing it back. What
    // the view should find when it starts has to be set on the fakes before this call.
    template <class T>
    T& Make(std::string_view address) {
        T& view = f.Make<T>(Testing::RewardViewsFixture::Registered(address));
        f.Frames(1);
        return view;
    }

    // Has to stay the first member: inventory below is read out of it, and as members are
    // destroyed in reverse order the fixture goes after the pointers to the fakes.
    Testing::RewardViewsFixture f;
    std::shared_ptr<FakeDailyBonusService> dailyBonus = std::make_shared<FakeDailyBonusService>();
    std::shared_ptr<FakePremiumBoostViewModel> premiumBoost = std::make_shared<FakePremiumBoostViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    // The fixture's own, which the flying tokens share.
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory = f.tokens.inventory;
    std::shared_ptr<TickedTime> time = std::make_shared<TickedTime>();
};

// Two sources fill the same reward row: SetPayout gives two rewards before the opening, and the
// service's dataChanged then brings the one that was paid. The count going from 2 to 1 shows that
// the answer replaces the row instead of adding to it.
TEST(DailyBonusPopupViewTests, OpensWithTheAnnouncedRewardAndShowsWhatWasPaid) {
    DailyViews d;
    auto& view = d.Make<DailyBonusPopupView>(EconomyTemplates::DailyBonusRewardPopUp);
    view.SetPayout({Item(Api::Coins, 500), Item(Api::BingoCredits, 10)});
    view.Open();
    d.f.Run(0.5);
    d.f.Shoot("daily-bonus-popup");
    ASSERT_TRUE(view._rewardView);
    EXPECT_EQ(view._rewardView->ActiveRewardsCount, 2);

    auto paid = std::make_shared<Api::DailyBonusResponse>();
    *paid->add_reward() = Item(Api::Coins, 1500);
    // Raised by hand in place of a collection. No frame runs before the check, so the view has to
    // redraw within the notification.
    d.dailyBonus->dataChanged.RaiseSafe(Api::DailyBonusResponseData(paid), true);
    EXPECT_EQ(view._rewardView->ActiveRewardsCount, 1) << "the pop-up shows the collection's answer";
}

// Under the bonus the pop-up holds the premium boost's panel: the running boost's streak, or nothing while the
// feature is off.
TEST(DailyBonusPopupViewTests, HoldsThePremiumBoostsPanelUnderTheBonus) {
    // Progress, maximum and end time are set in both passes, so the two flags alone decide whether
    // the panel is empty. Each pass gets its own fakes and views.
    for (const bool enabled : {false, true}) {
        DailyViews d;
        d.premiumBoost->isEnabled = enabled;
        d.premiumBoost->isActive = enabled;
        d.premiumBoost->progress = 2;
        d.premiumBoost->maxProgress = 7;
        d.premiumBoost->endTime = Framework::LifeSpan(Core::TimeSpan::FromHours(30));
        auto& view = d.Make<DailyBonusPopupView>(EconomyTemplates::DailyBonusRewardPopUp);
        // The panel must be found in the pass with the feature off too: it stays in the pop-up and
        // just shows nothing.
        auto* panel = view.Object().GetComponentInChildren<PremiumBoostStatePanelView>(true);
        ASSERT_NE(panel, nullptr);
        // The panel's looks are its direct children. One active child counts as shown, and with
        // the feature off none may be active.
        bool anyShown = false;
        for (Engine::SceneObject* look : panel->Object().Children()) {
            anyShown = anyShown || look->ActiveSelf();
        }
        EXPECT_EQ(anyShown, enabled);
        if (enabled) {
            EXPECT_EQ(panel->_textStreak->Text(), "Claim Streak: 2/7");
            view.SetPayout({Item(Api::Coins, 500), Item(Api::BingoCredits, 10)});
            view.Open();
            d.f.Run(0.5);
            d.f.Shoot("daily-bonus-popup-premium-running");
        }
    }
}

// The button appears as soon as the service is initialized, but the view binds after a delay that
// ends between 1.4 and 1.6 of run time. Both orders of initialization and start must lead to the
// same result.
TEST(DailyBonusViewTests, HiddenUntilInitializedThenBoundAfterTheIconsAppear) {
    for (const bool initializedFirst : {true, false}) {
        SCOPED_TRACE(initializedFirst ? "initialized before the start" : "initialized later");
        DailyViews d;
        d.dailyBonus->isInitialized = initializedFirst;
        auto& view = d.Make<DailyBonusView>(DailyTemplates::DailyBonusButton);
        EXPECT_EQ(view._collectButton->Object().ActiveSelf(), initializedFirst);
        if (!initializedFirst) {
            // 3 is longer than the whole delay, so a view that counted it from its own creation
            // would be bound by now. The delay starts with the initialization.
            d.f.Run(3);
            EXPECT_FALSE(view.IsBound());
            d.dailyBonus->isInitialized = true;
            d.dailyBonus->onInitialize.RaiseSafe();
            EXPECT_TRUE(view._collectButton->Object().ActiveSelf());
        }
        // When the service was initialized first, Make's one frame has already used a little of
        // the delay. 1.4 still ends short of it, and the 0.2 that follows carries the run past it.
        d.f.Run(1.4);
        EXPECT_FALSE(view.IsBound());
        d.f.Run(0.2);
        EXPECT_TRUE(view.IsBound());
    }
}

// A device clock years behind the server's gives the widest time the button shows; it still fits its pill
// (the picture's audit checks it).
TEST(DailyBonusViewTests, TheWidestTimeFitsItsPill) {
    DailyViews d;
    d.dailyBonus->isInitialized = true;
    // 1096 * 24 + 10.5 hours are 1096 days, 10 hours and 30 minutes. The text has room for days
    // and hours, so the half hour is dropped.
    d.dailyBonus->timeToCollect.SetValueAndForceNotify(Core::TimeSpan::FromHours(1096 * 24 + 10.5));
    auto& view = d.Make<DailyBonusView>(DailyTemplates::DailyBonusButton);
    d.f.Run(1.6);
    EXPECT_EQ(view._timerText->Text(), "1096d 10h");
    d.f.Shoot("daily-bonus-button-widest-time");
}

TEST(DailyBonusViewTests, CountsDownThenSaysReadyAndAPressWhenReadyShowsTheBonus) {
    DailyViews d;
    d.dailyBonus->isInitialized = true;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text shows the two larger units, "1h
    // 2m".
    d.dailyBonus->timeToCollect.SetValueAndForceNotify(Core::TimeSpan::FromSeconds(3725));
    auto& view = d.Make<DailyBonusView>(DailyTemplates::DailyBonusButton);
    d.f.Run(1.6);
    EXPECT_EQ(view._timerText->Text(), "1h 2m");
    EXPECT_EQ(view.CurrentState(), DailyBonusView::CountingDown);
    d.f.Run(0.5);
    d.f.Shoot("daily-bonus-button-counting");

    // A press during the countdown must not reach the service. The tap sound shows that the press
    // was handled at all, so the empty call list does not come from a dead button.
    view._collectButton->OnClick().Raise();
    EXPECT_TRUE(d.dailyBonus->calls.empty()) << "counting down, a press only taps";
    EXPECT_THAT(d.f.tokens.audio->calls, ::testing::Contains(::testing::HasSubstr("ButtonTap")));

    // A time left of zero turns the state to Ready at once, with no frame run in between.
    d.dailyBonus->timeToCollect.SetValueAndForceNotify(Core::TimeSpan());
    EXPECT_EQ(view.CurrentState(), DailyBonusView::Ready);
    EXPECT_EQ(view._timerText->Text(), "1h 2m") << "the text keeps its last value";
    d.f.Run(0.5);
    d.f.Shoot("daily-bonus-button-ready");

    // The subject stands for a showing that is still under way: the test decides when it ends and
    // can look at the button meanwhile. It must be in place before the press that asks for it.
    Rx::Subject<Rx::Unit> shown;
    d.dailyBonus->showDailyBonusReply = shown.AsObservable();
    view._collectButton->OnClick().Raise();
    EXPECT_EQ(d.dailyBonus->calls, std::vector<std::string>{"ShowDailyBonus"});
    EXPECT_FALSE(view._collectButton->Interactable());
    // The showing ends with an error here. A button given back only on success would stay disabled
    // after a failed showing.
    shown.OnError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_TRUE(view._collectButton->Interactable()) << "back however the showing ends";

    d.dailyBonus->timeToCollect.SetValueAndForceNotify(Core::TimeSpan::FromHours(24));
    EXPECT_EQ(view.CurrentState(), DailyBonusView::CountingDown) << "a new countdown after a collection";
}

// One view goes through the three states in turn, so each change also has to undo the look before
// it. The fake's fields are set first, and RaiseStateChanged then makes the view read them.
TEST(PremiumBoostStatePanelViewTests, ShowsTheOfferTheRunningBoostOrNothing) {
    DailyViews d;
    // The item's own price and the platform's price text are separate: the label takes the
    // localized string, not the 4.99 of the item.
    d.store->items["com.tovak.30daypremium"] =
        std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    d.store->localizedPrices["com.tovak.30daypremium"] = "$4.99";
    *d.premiumBoost->payout.Add() = Item(Api::Coins, 1000);
    *d.premiumBoost->payout.Add() = Item(Api::BingoCredits, 5);
    auto& view = d.Make<PremiumBoostStatePanelView>(DailyTemplates::PremiumBoostStatePanel);
    // Reads the first layer of each set as a pair: the offer's, then the running boost's.
    const auto shown = [&view] {
        return std::pair{view._layersPurchase[0]->ActiveSelf(), view._layersActive[0]->ActiveSelf()};
    };
    EXPECT_EQ(shown(), std::pair(false, false)) << "the feature off";
    // The pair above looks at one layer of each set, so the panel's direct children are checked as
    // well.
    for (Engine::SceneObject* part : view.Object().Children()) {
        EXPECT_FALSE(part->ActiveSelf()) << part->Name() << ": nothing shows while the feature is off";
    }
    EXPECT_EQ(view._textPrice->Text(), "");

    d.premiumBoost->isEnabled = true;
    d.premiumBoost->RaiseStateChanged();
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(view._textPrice->Text(), "$4.99") << "the platform's own price";
    EXPECT_TRUE(view._buttonPurchase->Interactable());
    d.f.Run(0.3);
    d.f.Shoot("premium-boost-panel-for-sale");

    // The purchase stays pending until Finish, and the button is off for that time, so a second
    // purchase cannot be started with it.
    view.OnButtonPurchaseClick();
    ASSERT_EQ(d.store->purchases.size(), 1U);
    EXPECT_FALSE(d.store->purchases[0].softCurrency);
    EXPECT_FALSE(view._buttonPurchase->Interactable());
    d.store->Finish(true);
    EXPECT_TRUE(view._buttonPurchase->Interactable());
    EXPECT_EQ(d.inventory->updates, std::vector<bool>{true});
    EXPECT_FALSE(d.premiumBoost->isActive) << "the boost's state comes from the server, not the purchase";

    // The fields are all set before the single notification, so the panel does not draw a
    // half-changed state.
    d.premiumBoost->isActive = true;
    d.premiumBoost->progress = 4;
    d.premiumBoost->maxProgress = 7;
    // 53 hours are 2 * 24 + 5, which the panel writes as "2d 5h".
    d.premiumBoost->endTime = Framework::LifeSpan(Core::TimeSpan::FromHours(53));
    d.premiumBoost->RaiseStateChanged();
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(view._textStreak->Text(), "Claim Streak: 4/7");
    // The bar takes the streak as a fraction: 4 / 7 is about 0.571, within the tolerance of 0.57.
    EXPECT_NEAR(view._progressMegaBonus->Value(), 0.57F, 0.01F);
    EXPECT_EQ(view._textEndTime->Text(), "Time Left: 2d 5h");
    d.f.Run(0.3);
    d.f.Shoot("premium-boost-panel-running");
}

// The store knows the item and its 4.99, but the platform gives no price. The label stays empty
// instead of falling back to the item's number.
TEST(PremiumBoostStatePanelViewTests, WithoutAPlatformPriceTheBoostCannotBeBought) {
    DailyViews d;
    d.store->items["com.tovak.30daypremium"] =
        std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    d.store->localizedPrices["com.tovak.30daypremium"] = std::nullopt;
    d.premiumBoost->isEnabled = true;
    auto& view = d.Make<PremiumBoostStatePanelView>(DailyTemplates::PremiumBoostStatePanel);
    EXPECT_EQ(view._textPrice->Text(), "");
    EXPECT_FALSE(view._buttonPurchase->Interactable());
    // Calls the handler past the disabled button: it has to refuse the purchase by itself too.
    view.OnButtonPurchaseClick();
    EXPECT_TRUE(d.store->purchases.empty());
}

TEST(PremiumBoostOfferItemViewTests, TheStoreOffersTheBoostOnlyWhileOnAndNotRunning) {
    DailyViews d;
    // Built straight from its template instead of a registered address, so DailyViews::Make is not
    // used and the first frame is run by hand.
    auto& tile = d.f.Make<PremiumBoostOfferItemView>(DailyTemplates::BuildPremiumBoostOfferItem());
    d.f.Frames(1);
    struct Row {
        bool enabled;
        bool active;
        bool shown;
    };
    // The same tile takes the rows in turn and goes hidden, shown, hidden, which covers the switch
    // in both directions.
    for (const Row& row : {Row{false, false, false}, Row{true, false, true}, Row{true, true, false}}) {
        d.premiumBoost->isEnabled = row.enabled;
        d.premiumBoost->isActive = row.active;
        d.premiumBoost->RaiseStateChanged();
        EXPECT_EQ(tile.Object().ActiveSelf(), row.shown) << row.enabled << row.active;
    }

    auto item = std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    item->displayName = "Premium Boost";
    item->payout = {Item(Api::Coins, 1000), Item(Api::BingoCredits, 5)};
    d.store->items[item->Id()] = item;
    d.store->localizedPrices[item->Id()] = "$4.99";
    // No RaiseStateChanged follows. The last row left the tile hidden with the boost running, so
    // its showing again comes from SetData and Populate.
    d.premiumBoost->isActive = false;
    tile.SetData(nullptr, item);
    tile.Populate();
    EXPECT_TRUE(tile.Object().ActiveSelf());
    d.f.Run(0.3);
    d.f.Shoot("premium-boost-store-tile");
}

TEST(PremiumBoostCongratsPopupViewTests, ShowsWhatTheBoostGivesNotWhatThePurchaseReported) {
    DailyViews d;
    auto& view = d.Make<PremiumBoostCongratsPopupView>(DailyTemplates::PremiumBoostCongratsPopUp);
    auto item = std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    item->payout = {Item(Api::Coins, 1000), Item(Api::BingoCredits, 5)};
    // The purchase's reported rewards are left empty, so the two shown rewards come from the
    // item's payout.
    view.SetData(item, {});
    view.Open();
    d.f.Run(0.5);
    EXPECT_EQ(view._rewardView->ActiveRewardsCount, 2);
    d.f.Shoot("premium-boost-congratulation");
}

TEST(PremiumBoostRewardPopupViewTests, ShowsTheStreakAndTheMultiplier) {
    DailyViews d;
    auto& view = d.Make<PremiumBoostRewardPopupView>(DailyTemplates::PremiumBoostRewardPopUp);
    Api::BonusReward reward;
    reward.set_type(Api::premium_daily_bonus_mega_reward);
    // The streak and the multiplier sit in the part of the message that belongs to this reward
    // type, apart from the payout. The view writes the first bare, "7", and the second with a
    // prefix, "x3".
    reward.mutable_premium_daily_bonus_mega_reward_data()->set_progress(7);
    reward.mutable_premium_daily_bonus_mega_reward_data()->set_multiplier(3);
    *reward.add_payout() = Item(Api::Coins, 25000);
    *reward.add_payout() = Item(Api::BingoCredits, 50);
    view.SetData(reward);
    view.Open();
    d.f.Run(0.5);
    EXPECT_EQ(view._textStreak->Text(), "7");
    EXPECT_EQ(view._textMultiplier->Text(), "x3");
    d.f.Shoot("premium-boost-mega-reward");
}

}  // namespace
}  // namespace Tovak::Application::Views
