/*
 * Plays the flying-token scene and checks what the flights do to the top bar's counters, to the
 * reward pop-ups and to the drawn pixels. Tests find their views by walking the scene's roots,
 * start a flight through a tester component or a button, then advance the driver in small steps
 * and sample between them. Several results exist only during the flight, so they are gathered
 * frame by frame and judged afterwards. The saved pictures are for people to look at; the checks
 * rest on amounts, log lines and pixel comparisons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "lobby/views/hud/BingoCreditsView.h"
#include "lobby/views/hud/CurrencyView.h"
#include "lobby/views/hud/TopHudView.h"
#include "mocks/scenes/flyingtokens/FlyingTokenScene.h"
#include "mocks/scenes/flyingtokens/FlyingTokenSceneTester.h"
#include "mocks/scenes/flyingtokens/FlyingTokenVolleyTester.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// Opens the scene, runs one frame and keeps the first tester of each kind found under the roots. A
// pointer stays null when none is found, and the scene owns the components, so both are valid only
// while it is loaded.
struct FlyingTokens : MockSceneFixture {
    FlyingTokenSceneTester* tester = nullptr;
    FlyingTokenVolleyTester* volley = nullptr;

    FlyingTokens() {
        Open(FlyingTokenSceneName);
        driver.Step();
        for (Engine::SceneObject* root : scene->Roots()) {
            if (tester == nullptr) {
                tester = root->GetComponentInChildren<FlyingTokenSceneTester>(true);
            }
            if (volley == nullptr) {
                volley = root->GetComponentInChildren<FlyingTokenVolleyTester>(true);
            }
        }
    }
};

// The three volleys are queued in one frame and play one after the other, each crediting 1000.
TEST(FlyingTokenSceneTest, ThreeVolleysOfCoinsCreditsAndExperienceReachTheirCounters) {
    FlyingTokens f;
    ASSERT_NE(f.tester, nullptr);
    // The counters count up what each token brings, then settle on the inventory's balances, which the mock
    // inventory keeps as they were (its crediting only logs).
    Application::Views::TopHudView* hud = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (hud == nullptr) {
            hud = root->GetComponentInChildren<Application::Views::TopHudView>(true);
        }
    }
    ASSERT_NE(hud, nullptr);
    auto inventory = f.SceneContainer().Resolve<Framework::IInventoryViewModel>();
    // The balances are read before the volleys start, as the baseline for both the peak and the
    // value the counters settle on.
    const std::int64_t coins = inventory->Coins().Value();
    const std::int64_t credits = inventory->BingoCredits().Value();
    const std::int64_t xp = inventory->Xp().Value();
    f.tester->SendVolleys();
    f.driver.RunFor(TimeSpan::FromSeconds(0.45));
    f.Shoot("FlyingTokensMidFlight.png");
    std::int64_t mostCoins = 0;
    std::int64_t mostCredits = 0;
    std::int64_t mostXp = 0;
    // Samples 120 times at 0.05 seconds, six seconds in all, and keeps the peaks. The counters
    // drop back when they settle, so a final reading alone could not tell a landed volley from one
    // never sent. With a balance of 500 the peak has to be exactly 1500 and the last reading 500.
    for (int step = 0; step < 120; ++step) {
        f.driver.RunFor(TimeSpan::FromSeconds(0.05));
        mostCoins = std::max(mostCoins, hud->_coins->Amount());
        mostCredits = std::max(mostCredits, hud->_bingoCredits->Amount());
        mostXp = std::max(mostXp, hud->_playerLevel->Amount());
    }
    EXPECT_EQ(mostCoins, coins + 1000);
    EXPECT_EQ(mostCredits, credits + 1000);
    EXPECT_EQ(hud->_coins->Amount(), coins);
    EXPECT_EQ(hud->_bingoCredits->Amount(), credits);
    EXPECT_EQ(mostXp, xp + 1000) << "the experience of the third volley";
    EXPECT_EQ(hud->_playerLevel->Amount(), xp) << "settled on the inventory's experience, as the balances";
    f.Shoot("FlyingTokensLanded.png");
}

TEST(FlyingTokenSceneTest, TheCannedRewardHasTwelvePayoutsUnderTheirBounds) {
    FlyingTokens f;
    // In payout order, with exclusive upper bounds: an amount for a bound of 10 runs from 0 to 9.
    // It is a list and not a map because CoinBooster occurs four times.
    const std::vector<std::pair<Api::ItemId, int>> bounds{
        {Api::Coins, 100000},         {Api::BingoCredits, 1000},    {Api::Xp, 20},
        {Api::AutoDaubBooster, 20},   {Api::CoinBooster, 10},       {Api::InstantWinBooster, 10},
        {Api::CoinBooster, 10},       {Api::SingleDaubBooster, 10}, {Api::CoinBooster, 10},
        {Api::DoubleDaubBooster, 10}, {Api::CoinBooster, 10},       {Api::TripleDaubBooster, 10}};
    bool zeroSeen = false;
    // Repeated because the amounts vary from draw to draw. Eight of the twelve bounds are 10, so
    // if amounts are spread evenly, fifty draws give 400 chances of one in ten to see a zero, and
    // missing it is next to impossible.
    for (int draw = 0; draw < 50; ++draw) {
        const Api::BonusReward reward = f.tester->CannedReward();
        ASSERT_EQ(reward.payout_size(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(reward.payout(i).item_id(), bounds[static_cast<std::size_t>(i)].first) << i;
            EXPECT_GE(reward.payout(i).amount(), 0);
            EXPECT_LT(reward.payout(i).amount(), bounds[static_cast<std::size_t>(i)].second) << i;
            zeroSeen = zeroSeen || reward.payout(i).amount() == 0;
        }
    }
    EXPECT_TRUE(zeroSeen) << "an amount may be 0";
}

TEST(FlyingTokenSceneTest, TheRewardPopUpsOpenOneAfterAnother) {
    FlyingTokens f;
    // All three are requested before any frame runs, so they compete for the screen at the same
    // moment.
    f.tester->ShowDailyBonusPopUp();
    f.tester->ShowRoundRewardPopUp();
    f.tester->ShowFriendInvitePopUp();
    f.driver.RunFor(TimeSpan::FromSeconds(1.5));
    f.Shoot("FlyingTokensDailyBonus.png");
    const std::vector<std::string> lines = f.log->Texts();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "INFO|Collected"), lines.end())
        << "nothing collected before a tap";
    // The daily bonus's pop-up is up, each of its payouts on a tile with its item's picture.
    Application::BonusRewardPopUpView* popUp = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (popUp == nullptr) {
            popUp = root->GetComponentInChildren<Application::BonusRewardPopUpView>();
        }
    }
    ASSERT_NE(popUp, nullptr) << "the daily bonus's pop-up opened";
    ASSERT_TRUE(popUp->_rewardView);
    int shown = 0;
    for (Application::ARewardItemView* tile : popUp->_rewardView->SortedViews()) {
        // Inactive tiles carry no payout of this reward and are passed over.
        if (!tile->Object().ActiveSelf()) {
            continue;
        }
        ++shown;
        const auto* icon = tile->Object().Find("IMG_Icon");
        ASSERT_NE(icon, nullptr) << tile->Object().Name();
        EXPECT_TRUE(icon->ActiveSelf()) << tile->Object().Name() << " shows its item's picture";
    }
    // Without this the loop could pass by having found no active tile at all.
    EXPECT_GT(shown, 0);
}

// The brightest channel of a pixel of a frame's bytes (RGBA).
int Brightest(const std::vector<std::uint8_t>& rgba, std::size_t pixel) {
    // The index counts pixels, not bytes, hence the factor of four. Alpha is left out: bytes 10,
    // 200, 30, 255 give 200, where including it would give 255 for every opaque pixel.
    return std::max({int{rgba[pixel * 4]}, int{rgba[pixel * 4 + 1]}, int{rgba[pixel * 4 + 2]}});
}

// The daily bonus's COLLECT sends its payouts flying from the open pop-up to the top bar's counters: in the
// frames of the flight the tokens are drawn over the pop-up's dim, beside its frame, brighter than anything
// the dim lets through. Each frame is drawn twice, with the tokens' icons and without them: the pixels that
// differ are the tokens'. The coins counter they land on, clear of the pop-up's frame, shows over the dim
// too, counting up, and gives the dim the taps on it while they land; then it goes back under.
TEST(FlyingTokenSceneTest, ARewardsTokensFlyOverItsOpenPopUpsDimOntoTheCounterShownOverIt) {
    FlyingTokens f;
    f.tester->ShowDailyBonusPopUp();
    f.driver.RunFor(TimeSpan::FromSeconds(1.5));
    Application::BonusRewardPopUpView* popUp = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (popUp == nullptr) {
            popUp = root->GetComponentInChildren<Application::BonusRewardPopUpView>();
        }
    }
    ASSERT_NE(popUp, nullptr) << "the daily bonus's pop-up opened";
    const Engine::SceneObject* backdrop = popUp->Object().Find("Backdrop");
    const Engine::SceneObject* rim = popUp->Object().Find("Rim");
    ASSERT_TRUE(backdrop != nullptr && rim != nullptr && popUp->_confirmButton);
    // The brightest a channel shows through the dim, and the frame with its title band and close button
    // standing out of it (screen pixels of the overlay canvas, y up).
    const Engine::Color dim = backdrop->GetComponent<Engine::Image>()->Color();
    // Blending leaves (1 - a) of what lies below plus a of the dim's own color, and the brightest
    // thing below is 255. A black dim with alpha 0.75 gives 63, and the margin of 8 for rounding
    // makes it 71; a brighter pixel must have been drawn over the dim.
    const int throughTheDim =
        static_cast<int>(255 * ((1 - dim.a) + dim.a * std::max({dim.r, dim.g, dim.b}))) + 8;
    const auto corners = rim->TransformAs<Engine::RectTransform>().WorldCorners();
    constexpr float Beside = 100;
    const float left = corners[0].x - Beside;
    const float right = corners[2].x + Beside;
    // Corners 0 and 2 are the lower left and the upper right with y pointing up, while the pixel
    // rows count down from the top, so both edges are flipped. An upper corner at y 1500 puts the
    // top edge at 1920 - 1600 = row 320.
    const float top = 1920 - (corners[2].y + Beside);
    const float bottom = 1920 - (corners[0].y - Beside);
    // Takes an index into a frame 1080 pixels wide, stored row by row: pixel 2170 is column 10 of
    // row 2.
    auto besideTheFrame = [&](std::size_t pixel) {
        const float x = static_cast<float>(pixel % 1080);
        const float y = static_cast<float>(pixel / 1080);
        return x < left || x > right || y < top || y > bottom;
    };

    Application::Views::TopHudView* hud = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (hud == nullptr) {
            hud = root->GetComponentInChildren<Application::Views::TopHudView>(true);
        }
    }
    ASSERT_TRUE(hud != nullptr && hud->_coins);
    Application::Views::CurrencyView& coins = *hud->_coins;
    const auto pill = coins.Object().TransformAs<Engine::RectTransform>().WorldCorners();
    // Here the pixel's row is flipped instead, row 100 becoming y 1820, so that the counter's
    // corners can be used as they are. The two helpers must not swap their coordinates.
    auto onTheCounter = [&](std::size_t pixel) {
        const float x = static_cast<float>(pixel % 1080);
        const float y = 1920 - static_cast<float>(pixel / 1080);
        return x >= pill[0].x && x <= pill[2].x && y >= pill[0].y && y <= pill[2].y;
    };

    popUp->_confirmButton->Press();
    // The pop-up closes itself once its tokens have landed.
    const Engine::Ref<Application::BonusRewardPopUpView> open(popUp);
    // The reference is tested first because the pop-up can be gone by the time this is asked; a
    // closed pop-up then simply counts as no longer collecting. The raw pointer is not used after
    // the press for the same reason.
    auto collecting = [&open] { return open && open->IsCollecting(); };
    Engine::Testing::HeadlessScreen screen(f.world);
    int framesWithTokens = 0;
    int framesOverTheDim = 0;
    // The amounts the counter showed in frames where it stood over the dim.
    std::set<std::int64_t> countedOverTheDim;
    bool tapsPassedTheCounter = true;
    // Whether the counter stood on the bar's canvas in every frame where no coin was landing on it.
    bool underWhileNoneLanded = true;
    bool shot = false;
    bool counterShot = false;
    // At most 200 steps of 0.05 seconds, ten seconds in all, ending early once the collect is
    // over.
    for (int frame = 0; frame < 200 && collecting(); ++frame) {
        f.driver.RunFor(TimeSpan::FromSeconds(0.05));
        // Reads as "if no coin is landing, the counter blocks raycasts", with blocking taken as
        // the sign that it stands on the bar's canvas. It comes before the skip below so that
        // frames without tokens are covered too.
        underWhileNoneLanded = underWhileNoneLanded &&
                               (coins.Usage() > 0 || Engine::CanvasGroup::BlocksRaycastsOf(coins.Object()));
        std::vector<Engine::SceneObject*> icons;
        for (Framework::FlyingTokenView* token : f.world.FindObjectsOfType<Framework::FlyingTokenView>()) {
            if (Engine::SceneObject* icon = token->Object().Find("Icon");
                icon != nullptr && token->IsFlying()) {
                icons.push_back(icon);
            }
        }
        if (icons.empty()) {
            continue;
        }
        ++framesWithTokens;
        // The driver does not run between the two captures, so the hidden icons are the only
        // difference between them. They are switched on again right after the second, before any
        // picture is saved or the flight goes on.
        const std::vector<std::uint8_t> with = screen.Pixels();
        for (Engine::SceneObject* icon : icons) {
            icon->SetActive(false);
        }
        const std::vector<std::uint8_t> without = screen.Pixels();
        for (Engine::SceneObject* icon : icons) {
            icon->SetActive(true);
        }
        int overTheDim = 0;
        int counterOverTheDim = 0;
        for (std::size_t pixel = 0; pixel < with.size() / 4; ++pixel) {
            // A token's pixel is bright with the icons and dark without them. One that is bright
            // both times belongs to something else above the dim, such as the raised counter, and
            // is not counted.
            if (besideTheFrame(pixel) && Brightest(with, pixel) > throughTheDim &&
                Brightest(without, pixel) <= throughTheDim) {
                ++overTheDim;
            }
            // Uses the capture without icons, so a token passing across the counter is not
            // mistaken for the counter.
            if (onTheCounter(pixel) && Brightest(without, pixel) > throughTheDim) {
                ++counterOverTheDim;
            }
        }
        if (counterOverTheDim >= 400) {
            // A set, so an amount that stands still over several frames counts once. Three
            // different amounts mean the counter has changed at least twice, which is when its
            // picture is taken.
            countedOverTheDim.insert(coins.Amount());
            if (countedOverTheDim.size() == 3 && !counterShot) {
                counterShot = true;
                EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("mocks") /
                                         "FlyingTokensOntoTheCounterOverThePopUp.png"));
            }
            // Tested only while the counter is seen over the dim, and one failing frame keeps the
            // flag false to the end.
            tapsPassedTheCounter =
                tapsPassedTheCounter && !Engine::CanvasGroup::BlocksRaycastsOf(coins.Object());
        }
        if (overTheDim >= 400) {
            ++framesOverTheDim;
            if (!shot) {
                EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("mocks") /
                                         "FlyingTokensOverThePopUp.png"));
                shot = true;
            }
        }
    }
    // These minimums give the two flags below their meaning: both start out true and would pass if
    // no frame had been examined.
    EXPECT_GE(framesWithTokens, 5) << "the tokens flew while the pop-up was open";
    EXPECT_GE(framesOverTheDim, 3) << "of " << framesWithTokens << " frames with tokens in flight";
    EXPECT_GE(countedOverTheDim.size(), 2U) << "the coins counter counting up over the dim";
    EXPECT_TRUE(tapsPassedTheCounter) << "the counter over the dim takes no taps";
    EXPECT_TRUE(underWhileNoneLanded) << "the counter goes back under the dim once its coins have landed";
    // The loop above may have stopped at its frame limit, so the collect is first given time to
    // end, then the last coin time to land. One further frame runs before the counter's place is
    // checked.
    EXPECT_TRUE(f.driver.RunUntil([&] { return !collecting(); }, 600)) << "the collect ends";
    EXPECT_TRUE(f.driver.RunUntil([&] { return coins.Usage() == 0; }, 600)) << "the last coin lands";
    f.driver.Step();
    EXPECT_TRUE(Engine::CanvasGroup::BlocksRaycastsOf(coins.Object()))
        << "back on the bar's canvas at the end";
}

TEST(FlyingTokenSceneTest, AVolleyBetweenTwoPointsLandsEachToken) {
    FlyingTokens f;
    // Hurrying with no volley under way has to be harmless and must not start one.
    f.volley->SpeedUp();
    EXPECT_EQ(f.volley->Volley(), nullptr) << "nothing to hurry before a volley";
    f.volley->SendVolley();
    f.driver.RunFor(TimeSpan::FromSeconds(0.5));
    f.Shoot("FlyingTokensVolley.png");
    // Hurries the volley while its tokens are still in the air, after the picture at half a
    // second.
    f.volley->SpeedUp();
    f.driver.RunFor(TimeSpan::FromSeconds(3));
    const std::vector<std::string> lines = f.log->Texts();
    // Exactly ten landings: speeding up must neither lose a token nor report one twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "INFO|Token Landed"), 10);
}

}  // namespace
}  // namespace Tovak::Mock
