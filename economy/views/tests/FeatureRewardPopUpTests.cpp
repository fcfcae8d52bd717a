/*
 * Checks the economy's reward pop-ups and the friend-invite icon against fake services, from the
 * data they are given to the calls they make. FeatureFixture owns the fakes and binds them into
 * the shared rewards fixture, so a test can set what a service reports, press a button and read
 * what the fake recorded. The tests fill a view first, then open it, then run the clock by hand,
 * because some texts and sounds come at a set moment after the opening. Reward rows and call logs
 * are compared as plain strings, which Shown and Count prepare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeMenuViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "app/contracts/testing/FakeSupportService.h"
#include "app/testing/AppLogCapture.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/views/EconomyTemplates.h"
#include "economy/views/popups/BonusRewardView.h"
#include "economy/views/popups/FeatureRewardPopUpTemplates.h"
#include "economy/views/popups/GenericRewardPopUpView.h"
#include "economy/views/popups/LevelUpPopupView.h"
#include "economy/views/popups/LogInPromptRewardPopUpView.h"
#include "economy/views/popups/NotEnoughFundsPopUpView.h"
#include "economy/views/popups/ShowGameRewardPopUpView.h"
#include "economy/views/popups/WelcomeBonusPopupView.h"
#include "economy/views/popups/WheelRewardPopUpView.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "social/contracts/testing/FakeFriendInviteService.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;
using ::testing::Contains;
using ::testing::ElementsAre;
using Items = std::vector<Api::RewardItem>;

// The fixture with the services these pop-ups take.
struct FeatureFixture {
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeSupportService> support = std::make_shared<FakeSupportService>();
    std::shared_ptr<FakeMenuViewModel> menu = std::make_shared<FakeMenuViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeRewardedVideoService> videos = std::make_shared<FakeRewardedVideoService>();
    std::shared_ptr<FakeFriendInviteService> friends = std::make_shared<FakeFriendInviteService>();
    // Has to stay below the fakes: FromInstance takes the pointers while the container is being
    // set up, so they must already be constructed. Destruction runs the other way, and the fixture
    // goes before this struct lets go of the fakes.
    Testing::RewardViewsFixture f{[this](Di::Container& c) {
        c.Bind<IRewardViewModel>().FromInstance(std::static_pointer_cast<IRewardViewModel>(rewards));
        c.Bind<ISupportService>().FromInstance(std::static_pointer_cast<ISupportService>(support));
        c.Bind<IMenuViewModel>().FromInstance(std::static_pointer_cast<IMenuViewModel>(menu));
        c.Bind<IPlayerViewModel>().FromInstance(std::static_pointer_cast<IPlayerViewModel>(player));
        c.Bind<IPostTutorialService>().FromInstance(std::static_pointer_cast<IPostTutorialService>(postTutorial));
        c.Bind<IRewardedVideoService>().FromInstance(std::static_pointer_cast<IRewardedVideoService>(videos));
        c.Bind<IFriendInviteService>().FromInstance(std::static_pointer_cast<IFriendInviteService>(friends));
    }};

    // Makes the view registered under the address and no more: no frame is run and the pop-up is
    // not opened. The caller still gives it its data and calls the view's own Open.
    template <class T>
    T& Open(std::string_view address) {
        T& view = f.Make<T>(Testing::RewardViewsFixture::Registered(address));
        return view;
    }
    // Lists the row's active items in their sorted order as object name and amount, such as
    // "Reward_Coins 2000". A test that compares the list with ElementsAre therefore checks the
    // order and that nothing else is shown.
    std::vector<std::string> Shown(const RewardView& view) const {
        std::vector<std::string> names;
        for (ARewardItemView* item : view.SortedViews()) {
            // A view can hold items that are switched off; they are not on screen and do not
            // count.
            if (item->Object().ActiveSelf()) {
                names.push_back(item->Object().Name() + " " + std::to_string(item->Amount()));
            }
        }
        return names;
    }
};

// The two ids are cast from plain numbers. The tests need them as content that goes to the unlock
// panel instead of the main reward row.
constexpr Api::ItemId FrameItem = static_cast<Api::ItemId>(1001);
constexpr Api::ItemId NameplateItem = static_cast<Api::ItemId>(1101);

Api::UnlockableContentItem Unlocked(Api::ItemId item) {
    Api::UnlockableContentItem unlocked;
    unlocked.set_item(item);
    unlocked.set_is_locked(true);
    return unlocked;
}

// Counts the entries equal to the whole string, not those that contain it. "CollectBonusReward "
// with nothing after the space therefore matches just a collection with an empty id.
int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(LevelUpPopupView, WithoutUnlockedContentThePayoutIsAllInTheMainRowAndTheNewLevelShowsAtTheAnimationsEvent) {
    FeatureFixture x;
    auto& view = x.Open<LevelUpPopupView>(EconomyTemplates::LevelUpPopUp);
    view.SetLevelFromTo(6, 7);
    // The second list, the unlocked content, is empty. That hides the unlock panel and brings up
    // the title of the secondary rewards; with content it is the other way round.
    view.SetPayout({Item(Api::Coins, 2000), Item(Api::BingoCredits, 10)}, {});
    view.Open();
    EXPECT_FALSE(view._unlockContentPanel->Object().ActiveSelf());
    EXPECT_TRUE(view._secondaryRewardsTitle->ActiveSelf());
    EXPECT_THAT(x.Shown(*view._rewardView), ElementsAre("Reward_Coins 2000", "Reward_BingoCredits 10"));
    EXPECT_EQ(view._playerLevelText->Text(), "6");
    x.f.Run(0.5);
    EXPECT_EQ(view._playerLevelText->Text(), "6");
    x.f.Run(0.4);
    EXPECT_EQ(view._playerLevelText->Text(), "7");
    EXPECT_THAT(x.f.tokens.audio->calls, Contains("PlaySound(LevelUpDing, 0, 1)"));
    x.f.Run(0.5);
    x.f.Shoot("level-up");
}

TEST(LevelUpPopupView, UnlockedContentShowsInItsPanelWithATitleOnlyWhenItIsAlone) {
    struct Case {
        const char* name;
        std::vector<Api::UnlockableContentItem> unlocked;
        bool avatarTitle;
        const char* shot;
    };
    // With one unlocked item the avatar title shows, with two it does not. A null shot means that
    // no picture is taken for the case.
    const Case cases[] = {
        {"one frame", {Unlocked(FrameItem)}, true, "level-up-frame"},
        {"a frame and a nameplate", {Unlocked(FrameItem), Unlocked(NameplateItem)}, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own fixture, or the sound count below would include the sounds of
        // the case before.
        FeatureFixture x;
        auto& view = x.Open<LevelUpPopupView>(EconomyTemplates::LevelUpPopUp);
        view.SetLevelFromTo(9, 10);
        view.SetPayout({Item(Api::Coins, 5000)}, c.unlocked);
        view.Open();
        UnlockableRewardView& panel = *view._unlockContentPanel;
        EXPECT_TRUE(panel.Object().ActiveSelf());
        EXPECT_FALSE(view._secondaryRewardsTitle->ActiveSelf());
        EXPECT_EQ(panel._avatarTitle->ActiveSelf(), c.avatarTitle);
        // The nameplate title stays off in both cases: the first has no nameplate, and in the
        // second the nameplate is not alone.
        EXPECT_FALSE(panel._nameplateTitle->ActiveSelf());
        // The unlocked items' entries stay out of the main row.
        EXPECT_THAT(x.Shown(*view._rewardView), ElementsAre("Reward_Coins 5000"));
        // The unlock sound falls between 1.8 and 1.9 of run time. The count is 0 just before and
        // exactly 1 just after, so a sound that came early or played twice would fail.
        x.f.Run(1.8);
        EXPECT_EQ(Count(x.f.tokens.audio->calls, "PlaySound(LevelUpUnlock, 0, 1)"), 0);
        x.f.Run(0.1);
        EXPECT_EQ(Count(x.f.tokens.audio->calls, "PlaySound(LevelUpUnlock, 0, 1)"), 1);
        if (c.shot != nullptr) {
            x.f.Shoot(c.shot);
        }
    }
}

TEST(GenericRewardPopUpView, ItsLayoutStateFollowsTheShownRewardsFromOneToFour) {
    struct Case {
        Items payout;
        int state;
    };
    // The state is held between 1 and 4: an empty payout still gives 1, and five rewards give 4,
    // not 5.
    const Case cases[] = {
        {{}, 1},
        {{Item(Api::Coins, 1)}, 1},
        {{Item(Api::Coins, 1), Item(Api::BingoCredits, 2), Item(Api::Xp, 3), Item(Api::EggsGold, 1),
          Item(Api::MomentsPackAce, 1)},
         4},
    };
    for (const Case& c : cases) {
        FeatureFixture x;
        auto& view = x.Open<GenericRewardPopUpView>(EconomyTemplates::GenericRewardPopUp);
        Api::BonusReward reward;
        for (const Api::RewardItem& item : c.payout) {
            *reward.add_payout() = item;
        }
        view.SetData(reward);
        view.Open();
        // The animator picks the layout from this integer parameter, which is looked up by the
        // hash of its name, so the name here must match the one the view sets.
        EXPECT_EQ(view.Animator()->GetInteger(Engine::Animator::StringToHash("state")), c.state);
    }
}

// The wheel's reward comes in two parts: the gift names a second reward by id, and that one holds
// the credits. Taking the credits must settle the pop-up, so that neither a second press nor the
// gift card does anything more.
TEST(WheelRewardPopUpView, CreditsAreCollectedOnceAndThenTheGiftCardDoesNothing) {
    Application::Testing::AppLogCapture log;
    FeatureFixture x;
    Api::BonusReward credits;
    credits.set_reward_id("wheel-credits");
    *credits.add_payout() = Item(Api::BingoCredits, 80);
    // The gift carries just the id of its second part. The view gets the credits' payout through
    // the reward view model, so they must be known there under that id before SetData.
    x.rewards->bonusRewardsById["wheel-credits"] = std::make_shared<const Api::BonusReward>(credits);
    Api::BonusReward gift;
    gift.set_reward_id("wheel-gift");
    *gift.add_payout() = Item(Api::ThumbUpGift, 1);
    gift.mutable_partial_wheel_game_reward_data()->set_second_part_reward_id("wheel-credits");
    gift.mutable_partial_wheel_game_reward_data()->set_gift_card(25);

    auto& view = x.Open<WheelRewardPopUpView>(EconomyTemplates::WheelRewardPopUp);
    view.SetData(gift);
    view.Open();
    x.f.Frames(2);
    EXPECT_EQ(view._amazonGiftCardValue->Text(), "$25");
    // The row shows the 80 credits of the second part; the gift's own payout item is not listed.
    EXPECT_THAT(x.Shown(*view._rewardView), ElementsAre("Reward_BingoCredits 80"));
    x.f.Run(0.5);
    x.f.Shoot("wheel-reward");

    // Three presses with no frame between them: the guard against repeats has to work at once, not
    // after the first collection is done.
    view.Confirm();
    view.Confirm();
    view.GiftCardPressed();
    // Gives the pop-up time to finish, so a late second collection would be counted as well.
    x.f.Run(1);
    EXPECT_EQ(Count(*x.rewards->calls, "CollectBonusReward wheel-credits"), 1);
    EXPECT_EQ(Count(*x.rewards->calls, "CollectBonusReward wheel-gift"), 0);
    EXPECT_THAT(x.support->calls, ::testing::IsEmpty());
    // The whole log is compared: one entry for the showing and one for the first press, with the
    // credits' amount, 80, as its value. The second Confirm and the gift card press leave no
    // entry.
    EXPECT_THAT(log.Analytics(),
                ElementsAre("gift_card_popup_shown, []",
                            "gift_card_popup_button_pressed, [[buton_name: credits_buton][value: 80]]"));
}

// The gift card path has two steps: the press opens a support ticket and leaves the pop-up open,
// and the sent ticket closes it. The gift is then collected under its own id. This reward names no
// second part, so there are no credits to collect.
TEST(WheelRewardPopUpView, TheGiftCardIsTakenOnceTheTicketIsSentAndClosesWithoutTheCredits) {
    FeatureFixture x;
    Api::BonusReward gift;
    gift.set_reward_id("wheel-gift");
    gift.mutable_partial_wheel_game_reward_data()->set_gift_card(50);
    auto& view = x.Open<WheelRewardPopUpView>(EconomyTemplates::WheelRewardPopUp);
    // Declared before the subscription that writes to it by reference, so it outlives that
    // subscription's handle.
    bool closed = false;
    const Rx::Disposable watch = view.ClosedAsObservable().Subscribe([&](Rx::Unit) { closed = true; });
    view.SetData(gift);
    view.Open();
    x.f.Frames(2);
    view._giftCardButton->OnClick().Raise();
    EXPECT_THAT(x.support->calls, ElementsAre("OpenGiftCardTicket"));
    EXPECT_FALSE(closed);
    x.support->OnTicketSent().Raise();
    EXPECT_TRUE(closed);
    // A press after the closing must not start a collection of the credits.
    view.Confirm();
    x.f.Run(1);
    EXPECT_EQ(Count(*x.rewards->calls, "CollectBonusReward wheel-gift"), 1);
    // An unset protobuf string reads as empty, so collecting the missing second part would be
    // logged with nothing after the space.
    EXPECT_EQ(Count(*x.rewards->calls, "CollectBonusReward "), 0);
    EXPECT_EQ(view._amazonGiftCardValue->Text(), "$50");
}

TEST(LogInPromptRewardPopUpView, ALogInButtonClosesWithoutCollectingAndStartsThatLogIn) {
    Application::Testing::AppLogCapture log;
    FeatureFixture x;
    auto& view = x.f.Make<LogInPromptRewardPopUpView>(FeatureRewardPopUpTemplates::BuildLogInPromptPopUp());
    int collections = 0;
    // Counts the collections and answers at once. The count has to stay 0, because a log-in button
    // leaves the reward uncollected.
    view.SetDoOnCollect([&] {
        ++collections;
        return Rx::Observable<>::ReturnUnit();
    });
    bool closedAction = false;
    view.SetDoOnClose([&] { closedAction = true; });
    view.SetPayout({Item(Api::Coins, 10000), Item(Api::BingoCredits, 25)});
    view.Open();
    x.f.Frames(2);
    // Which log-in buttons show is the view's choice; the test sets nothing for it, and expects
    // two of the three here.
    EXPECT_TRUE(view._facebookLogInButton->Object().ActiveSelf());
    EXPECT_TRUE(view._googleLogInButton->Object().ActiveSelf());
    EXPECT_FALSE(view._appleLogInButton->Object().ActiveSelf());
    x.f.Run(0.5);
    x.f.Shoot("log-in-prompt");

    // The press does two things: it closes the pop-up, which runs the close action, and it passes
    // the chosen log-in to the menu. The run after it leaves time for a collection that should not
    // come.
    view._googleLogInButton->OnClick().Raise();
    x.f.Run(1);
    EXPECT_TRUE(closedAction);
    EXPECT_EQ(collections, 0);
    EXPECT_THAT(x.menu->calls, ElementsAre("LogInWithGoogle"));
    EXPECT_THAT(log.Analytics(),
                ElementsAre("login_button_press, [[log_in_location: round_popup][type: google][log_out: False]]"));
}

TEST(WelcomeBonusPopupView, TheBonusIsTakenFromTheLocalBalancesAndShown) {
    FeatureFixture x;
    // Cleared first, so the funnel holds exactly the two rewards added below, whatever the fake
    // starts with.
    x.postTutorial->funnel.clear_welcome_bonus_reward();
    *x.postTutorial->funnel.add_welcome_bonus_reward() = Item(Api::Coins, 15000);
    *x.postTutorial->funnel.add_welcome_bonus_reward() = Item(Api::TripleDaubBooster, 3);
    auto& view = x.Open<WelcomeBonusPopupView>(EconomyTemplates::WelcomeBonusPopUp);
    view.Open();
    // Opening alone changes the balances; no frame has run yet. The amounts are negative because
    // the bonus is taken off: 15000 coins become -15000 among the currencies, and 3 boosters
    // become -3 among the items.
    ASSERT_EQ(x.f.tokens.inventory->sourcedCurrencies.size(), 1u);
    EXPECT_EQ(x.f.tokens.inventory->sourcedCurrencies[0].amount, -15000);
    ASSERT_EQ(x.f.tokens.inventory->sourcedItems.size(), 1u);
    EXPECT_EQ(x.f.tokens.inventory->sourcedItems[0].item, Api::TripleDaubBooster);
    EXPECT_EQ(x.f.tokens.inventory->sourcedItems[0].amount, -3);
    // The row still shows the full positive amounts. The booster appears under the name of the
    // power-ups' tile, not its own.
    EXPECT_THAT(x.Shown(*view._rewardView), ElementsAre("Reward_Coins 15000", "Reward_PowerUps 3"));
    x.f.Run(0.5);
    x.f.Shoot("welcome-bonus");
}

// Counts the vibrations.
class CountingHaptics final : public Framework::IHapticService {
public:
    // This is the one call that counts. The continuous and completion vibrations below do nothing,
    // so a view that used them instead would leave the count at 0.
    void Vibrate() override { ++vibrations; }
    void StartContinuousVibration(float) override {}
    void UpdateContinuousVibration(float) override {}
    void StopContinuousVibration() override {}
    void PlayCompletionVibration(float) override {}
    bool SupportsContinuousVibration() const override { return false; }
    // Reports haptics as available, so a view that asks first is not kept from vibrating.
    bool IsHapticAvailable() const override { return true; }
    int vibrations = 0;
};

TEST(ShowGameRewardPopUpView, OpensWithTheBigWinSoundAndOneVibrationAndKeepsItsTilesWhileClosing) {
    auto haptics = std::make_shared<CountingHaptics>();
    // This test needs a haptic service and none of FeatureFixture's fakes, so it sets up the
    // shared fixture itself. The lambda takes haptics by reference, which therefore has to be
    // declared before f.
    Testing::RewardViewsFixture f{[&haptics](Di::Container& c) {
        c.Bind<Framework::IHapticService>().FromInstance(std::static_pointer_cast<Framework::IHapticService>(haptics));
    }};
    f.tokens.images->icon = RewardItemIcon(Api::EggsGold);
    auto& view = f.Make<ShowGameRewardPopUpView>(Testing::RewardViewsFixture::Registered(EconomyTemplates::StudioGameRewardPopUp));
    view.SetPayout({Item(Api::Coins, 40000), Item(Api::EggsGold, 1)});
    view.Open();
    // Checked straight after Open, so the vibration belongs to the opening itself and not to a
    // later frame.
    EXPECT_EQ(haptics->vibrations, 1);
    EXPECT_THAT(f.tokens.audio->calls, Contains("PlaySound(BigWinSound, 0, 1)"));
    f.Run(0.5);
    f.Shoot("studio-game-reward");
    view.Close();
    // Of the two rewards one has a dynamic view. No frame runs after Close, so this catches a row
    // that is emptied as soon as the closing begins, while the pop-up would still be visible.
    EXPECT_EQ(view._rewardView->DynamicViews().size(), 1u);
}

TEST(NotEnoughFundsPopUpView, TheWatchButtonNeedsAVideoAndTheInviteOpensTheFriends) {
    FeatureFixture x;
    auto& view = x.Open<NotEnoughFundsPopUpView>(EconomyTemplates::NotEnoughFundsPopUp);
    // The watch button needs both the caller's wish and an available video. The steps try the wish
    // without a video, a video without the wish, and then both; just the last shows the button.
    view.SetWatchRewardedVideoActive(true);
    EXPECT_FALSE(view._watchRewardedVideo->Object().ActiveSelf());
    x.videos->available.SetValue(true);
    view.SetWatchRewardedVideoActive(false);
    EXPECT_FALSE(view._watchRewardedVideo->Object().ActiveSelf());
    view.SetWatchRewardedVideoActive(true);
    EXPECT_TRUE(view._watchRewardedVideo->Object().ActiveSelf());
    view.Text->SetTitle("NOT ENOUGH CREDITS");
    view.Text->SetDescription("Get more bingo credits to keep playing.");
    view.Icon->SetIcon(RewardItemIcon(Api::BingoCredits));
    view.Open();
    x.f.Run(0.5);
    x.f.Shoot("not-enough-funds");
    bool closed = false;
    const Rx::Disposable watch = view.ClosedAsObservable().Subscribe([&](Rx::Unit) { closed = true; });
    // The invite button opens the friends pop-up and closes this one within the press, with no
    // frame run.
    view._friendInviteButton->OnClick().Raise();
    EXPECT_THAT(x.friends->calls, ElementsAre("OpenFriendsPopup 2"));
    EXPECT_TRUE(closed);
}

TEST(BonusRewardView, TheFriendInviteIconShowsThePendingCountAndHidesAtNone) {
    FeatureFixture x;
    // On a strip of the HUD's icons.
    Engine::RectTransform& bar = Framework::ViewKit::PlaceFromTop(x.f.canvas, "HUD", {0, 0}, {1080, 250});
    Framework::ViewKit::AddImage(bar, "UI/Panel", Framework::ViewKit::Palette::Panel);
    // The icon is built onto an object that the test places itself, not made by the fixture, so
    // its injection has to be done by hand below.
    Engine::SceneObject& object =
        Framework::ViewKit::PlaceFromTop(bar.Object(), "FriendInviteRewards", {420, 60}, {140, 140}).Object();
    BonusRewardView& icon = FeatureRewardPopUpTemplates::BuildFriendInviteRewardsIcon(object);
    // Must come before the first frames: until then the icon has no reward view model to take the
    // count from.
    x.f.tokens.context->Container().InjectSceneObject(object);
    x.rewards->pendingRewardsCount.SetValue(3);
    x.f.Frames(2);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(icon._countText->Text(), "3");
    x.f.Shoot("friend-invite-icon");
    icon._iconButton->OnClick().Raise();
    EXPECT_THAT(*x.rewards->calls, Contains("ShowNextPendingFriendInviteReward"));
    // The icon follows the count directly: at 0 it hides its whole object, without waiting for a
    // frame.
    x.rewards->pendingRewardsCount.SetValue(0);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Views
