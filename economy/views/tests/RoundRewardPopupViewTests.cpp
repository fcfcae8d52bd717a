/*
 * Runs the round's reward pop-up through its whole life: rows fly into their slots, the payout
 * counts up, the collect button appears, and a press sends tokens to the counters. RoundPopUp
 * composes the pop-up with a fake league service and counts collections; Line and Reward build the
 * messages it is opened with. A test opens the pop-up, advances time by frames or seconds, and
 * reads the view's own fields between the steps. Framework::Config is shared between tests, so
 * those that change it reset it at their end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/views/EconomyTemplates.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/Config.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RoundReward.pb.h"
#include "room/contracts/testing/FakeLeaderboardService.h"
#include "room/views/leagues/LeaderboardRewardItemView.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Application::Views {
namespace {

using Testing::Item;
using ::testing::ElementsAre;

// Place and ball count are passed as 0 for lines that have neither, such as a multiplier, a
// moments pack or eggs. The payout entries are copied into the message.
Api::RoundRewardItem Line(Api::RoundRewardType type, int place, int balls, std::vector<Api::RewardItem> payout,
                          bool animateJackpot = false) {
    Api::RoundRewardItem line;
    line.set_type(type);
    line.set_place(place);
    line.set_ball_call(balls);
    line.set_animate_jackpot(animateJackpot);
    for (const Api::RewardItem& item : payout) {
        *line.add_payout() = item;
    }
    return line;
}

// Keeps the lines in the order given, so a test can hand them over unsorted. League points are not
// set here; tests that need them set them on the result.
Api::RoundReward Reward(std::vector<Api::RoundRewardItem> lines, int multiplier = 1) {
    Api::RoundReward reward;
    reward.set_reward_id("round-1");
    reward.set_multiplier(multiplier);
    for (const Api::RoundRewardItem& line : lines) {
        *reward.add_round_reward_items() = line;
    }
    return reward;
}

// The pop-up as the game composes it: the league points' tile comes from the league's templates, over a
// recording league service.
struct RoundPopUp {
    // Declared before f because f's constructor already runs the binding lambda, which reads this
    // pointer.
    std::shared_ptr<FakeLeaderboardService> leagues = std::make_shared<FakeLeaderboardService>();
    Testing::RewardViewsFixture f{[this](Di::Container& container) {
        container.Bind<ILeaderboardService>().FromInstance(std::static_pointer_cast<ILeaderboardService>(leagues));
    }};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    // Runs on the loop of the fixture's driver, so loading advances only as the test steps frames,
    // and f must be constructed first.
    Engine::AssetSystem assets{f.tokens.driver.Loop(), types};
    // The initialiser also registers the catalog with the asset system. It stands above view so
    // that the league's templates are in place before the pop-up is made.
    std::shared_ptr<Engine::AssetCatalog> catalog = [this] {
        auto made = std::make_shared<Engine::AssetCatalog>();
        LeagueTemplates::AddTemplates(*made);
        assets.AddCatalog(made);
        return made;
    }();
    RoundRewardPopupView& view =
        f.Make<RoundRewardPopupView>(Testing::RewardViewsFixture::Registered(EconomyTemplates::RoundRewardPopUp));
    int collections = 0;

    // The loaded tile gives its template back while the asset system still runs.
    ~RoundPopUp() {
        // Members are destroyed in reverse order, so assets would go before f and its scene.
        // Destroying the view here, and stepping one frame, lets it release the tile's template
        // while assets is still alive.
        view.Object().Destroy();
        f.Frames(1);
    }

    // The collect handler is set before the pop-up opens. One frame is stepped at the end, and the
    // timings in the tests below count from after that frame.
    void Open(const Api::RoundReward& reward) {
        view.SetDoOnCollect([this] {
            ++collections;
            // Completes at once, so a collection never waits for an answer and collections counts
            // the calls to the handler.
            return Rx::Observable<>::ReturnUnit();
        });
        view.SetRoundReward(reward);
        view.Open();
        f.Frames(1);
    }
    bool ConfirmShown() const { return view._confirmButton->Object().ActiveSelf(); }
    // Gives -1 both for a tile that exists but is inactive and for an item without a tile, which
    // keeps either case apart from a tile that shows 0.
    int Shown(Api::ItemId item) const {
        for (ARewardItemView* tile : view._rewardView->SortedViews()) {
            if (tile->Matches(item)) {
                return tile->Object().ActiveSelf() ? tile->Amount() : -1;
            }
        }
        return -1;
    }
    // A row holds several place labels as alternatives; this picks the first active one, or null
    // when none is. A row that does not exist throws from at().
    const PlaceRewardLabelView* Label(std::size_t row) const {
        for (const auto& label : view.Rows().at(row)->_placeLabelViews) {
            if (label->Object().ActiveSelf()) {
                return label.Get();
            }
        }
        return nullptr;
    }
};

TEST(RoundRewardPopupView, OneLineShowsItsPlaceAndThePayoutAndTheCollectButtonAfterOneAndAHalfSeconds) {
    RoundPopUp p;
    p.Open(Reward({Line(Api::RoundRewardType::parimutuel, 2, 3, {Item(Api::Coins, 1000)})}));
    // While its row flies in, the slot it lands in shows no empty box.
    for (const auto& slot : p.view._rewardContainers) {
        EXPECT_EQ(slot->Object().GetComponent<Engine::Image>(), nullptr) << slot->Object().Name();
    }
    // One frame has passed since the view started.
    p.f.Run(1.5);
    EXPECT_FALSE(p.ConfirmShown());
    ASSERT_EQ(p.view.Rows().size(), 1u);
    const PlaceRewardLabelView* label = p.Label(0);
    ASSERT_NE(label, nullptr);
    // The place is written twice, as the ordinal "2nd" in the label and as the bare "2" on the
    // coin.
    EXPECT_EQ(label->_placeText->Text(), "2nd");
    EXPECT_EQ(label->_callText->Text(), "in 3 balls");
    EXPECT_EQ(label->_coinPlaceText->Text(), "2");
    EXPECT_EQ(p.Shown(Api::Coins), 1000);
    // The reward's multiplier is 1, so there is nothing to announce.
    EXPECT_FALSE(p.view._rewardView->_multiplier->ActiveSelf());
    p.f.Run(0.1);
    EXPECT_TRUE(p.ConfirmShown());
    p.f.Shoot("round-reward-one-line");

    p.view.Confirm();
    EXPECT_FALSE(p.ConfirmShown()) << "the press shows at once";
    p.f.Frames(2);
    EXPECT_TRUE(p.view._buttonSpeedUp->Object().ActiveSelf());
    p.f.Run(2);
    EXPECT_EQ(p.collections, 1);
    // The collected 1000 has reached the coin counter at the top, so the tokens have landed as
    // well as the handler having run.
    EXPECT_EQ(p.f.coins.Amount(), 1000);
}

TEST(RoundRewardPopupView, AMultiplierCountsThePayoutUpFromItsShareAndShowsTheBigWin) {
    Api::MultiplierConfigItem x1;
    x1.set_multiplier(1);
    Api::MultiplierConfigItem x3;
    x3.set_multiplier(3);
    x3.set_win_type(Api::multiplier_win_type_big);
    // Must come before the pop-up opens: this table is what ties a multiplier of 3 to the big win.
    Framework::Config::FillMultiplierInformation({x1, x3});
    RoundPopUp p;
    // The amounts in the message are the totals after multiplying. The view starts from the total
    // divided by 3 and counts up to it; the multiplier's own line adds no coins.
    p.Open(Reward({Line(Api::RoundRewardType::parimutuel, 1, 12, {Item(Api::Coins, 1000), Item(Api::Xp, 30)}),
                   Line(Api::RoundRewardType::multiplier, 0, 0, {Item(Api::Coins, 0)})},
                  3));
    p.f.Run(0.62);
    // 1000 / 3 is 333.3 and is rounded up to 334, while 30 / 3 is exactly 10.
    EXPECT_EQ(p.Shown(Api::Coins), 334);
    EXPECT_EQ(p.Shown(Api::Xp), 10);
    EXPECT_THAT(p.f.tokens.audio->calls, ::testing::Contains("PlaySound(MegaWinSound, 0, 1)"));
    p.f.Run(1.5);
    EXPECT_EQ(p.Shown(Api::Coins), 1000);
    EXPECT_EQ(p.Shown(Api::Xp), 30);
    EXPECT_TRUE(p.view._rewardView->_multiplier->ActiveSelf());
    EXPECT_EQ(p.view._rewardView->_multiplierText->Text(), "x 3");
    p.f.Shoot("round-reward-multiplier-big-win");
    Framework::Config::ResetToDefaults();
}

TEST(RoundRewardPopupView, SpeedUpPlacesEveryRowAtOnceAndShowsTheCollectButton) {
    RoundPopUp p;
    std::vector<Api::RoundRewardItem> lines;
    // Handed over from fifth to first place, the reverse of the order expected on screen, so the
    // check on sorting cannot pass by accident.
    for (int place = 5; place >= 1; --place) {
        lines.push_back(Line(Api::RoundRewardType::parimutuel, place, 10 + place, {Item(Api::Coins, 100 * place)}));
    }
    lines.push_back(Line(Api::RoundRewardType::jackpot, 1, 0, {Item(Api::Coins, 5000)}, true));
    p.Open(Reward(lines, 2));
    // With the frame from Open, only three frames have passed, far short of the time the button
    // takes by itself in the one-line test.
    p.f.Frames(2);
    p.view.SpeedUp();
    p.f.Frames(1);
    EXPECT_FALSE(p.view._buttonSpeedUp->Object().ActiveSelf());
    EXPECT_TRUE(p.ConfirmShown());
    // Six lines give five rows, since the jackpot joins the first place's row.
    ASSERT_EQ(p.view.Rows().size(), 5u);
    EXPECT_TRUE(p.view._stackContainer->ActiveSelf());
    // Sorted by place; the first place's row carries the jackpot, its ball text moved to the jackpot's.
    EXPECT_EQ(p.Label(0)->_placeText->Text(), "1st");
    EXPECT_EQ(p.Label(0)->_callText->Text(), "");
    // The first place was built with 10 + 1 balls, and the jackpot line itself carries 0, so the
    // text comes from the place's line.
    EXPECT_EQ(p.Label(0)->_jackpotCallText->Text(), "in 11 balls");
    EXPECT_TRUE(p.view.Rows()[0]->_jackpotBadge->ActiveSelf());
    EXPECT_EQ(p.Label(4)->_placeText->Text(), "5th");
    for (std::size_t i = 0; i < 5; ++i) {
        const Engine::Vector3 row = p.view.Rows()[i]->Object().Transform().Position();
        const Engine::Vector3 slot = p.view._rewardContainers[i]->Position();
        EXPECT_NEAR(row.x, slot.x, 0.01f) << i;
        EXPECT_NEAR(row.y, slot.y, 0.01f) << i;
    }
    EXPECT_FALSE(p.view.IsPopulating());
    p.f.Run(1.5);
    // The places add up to 500 + 400 + 300 + 200 + 100 = 1500, and the jackpot brings 5000.
    EXPECT_EQ(p.Shown(Api::Coins), 6500);
    p.f.Shoot("round-reward-five-lines");
}

TEST(RoundRewardPopupView, TheComposedPayout) {
    Application::Testing::AppLogCapture log;
    struct Case {
        const char* name;
        std::vector<Api::RoundRewardItem> lines;
        int multiplier;
        bool moments;
        // Expected amounts in the order the check below picks them out of the payout: entries 0,
        // 1, 2, 4 and 7.
        std::vector<int> coinsCreditsXpPacksEggs;
    };
    using T = Api::RoundRewardType;
    // In the divided case 1000 / 3 gives 334 and 10 / 3 gives 4, each rounded up by itself. In the
    // last case six lines of 10 coins give 50, because the sixth finds no slot.
    const Case cases[] = {
        {"a jackpot merges into its place", {Line(T::parimutuel, 1, 5, {Item(Api::Coins, 100)}),
                                             Line(T::jackpot, 1, 0, {Item(Api::Coins, 900)})}, 1, false,
         {1000, 0, 0, 0, 0}},
        {"divided and rounded up", {Line(T::parimutuel, 1, 5, {Item(Api::Coins, 1000), Item(Api::BingoCredits, 10)})}, 3,
         false, {334, 4, 0, 0, 0}},
        {"a multiplier of 0 divides by 1", {Line(T::parimutuel, 1, 5, {Item(Api::Coins, 1000)})}, 0, false,
         {1000, 0, 0, 0, 0}},
        {"packs without moments add nothing", {Line(T::moments_pack, 0, 0, {Item(Api::MomentsPackCommon, 2)}),
                                               Line(T::eggs, 0, 0, {Item(Api::EggsPlain, 1)})}, 1, false,
         {0, 0, 0, 0, 1}},
        {"packs with moments count", {Line(T::moments_pack, 0, 0, {Item(Api::MomentsPackCommon, 2)})}, 1, true,
         {0, 0, 0, 2, 0}},
        {"lines beyond the slots are dropped", std::vector<Api::RoundRewardItem>(6, Line(T::parimutuel, 1, 5, {Item(Api::Coins, 10)})),
         1, false, {50, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case before the pop-up is built, so one case's moments setting does
        // not leak into the next.
        Framework::Config::UpdateMomentsConfig(c.moments, false, 0);
        RoundPopUp p;
        p.Open(Reward(c.lines, c.multiplier));
        // The method is given a multiplier of at least 1 here, so the case with 0 expects its 1000
        // coins undivided.
        const std::vector<Api::RewardItem> payout = p.view.GetComposedPayout(5, c.multiplier < 1 ? 1 : c.multiplier);
        // The payout has twelve entries whatever the lines hold, which is why fixed positions can
        // be read and kinds not won read as 0.
        ASSERT_EQ(payout.size(), 12u);
        EXPECT_THAT((std::vector<int>{payout[0].amount(), payout[1].amount(), payout[2].amount(), payout[4].amount(),
                                      payout[7].amount()}),
                    ::testing::ElementsAreArray(c.coinsCreditsXpPacksEggs));
    }
    Framework::Config::ResetToDefaults();
    // The capture spans all the cases; the one with six lines is the one that overfills the slots.
    EXPECT_THAT(log.Lines(), ::testing::Contains("ERROR|Too many rewards for the reward containers"));
}

TEST(RoundRewardPopupView, LeaguePointsAreAnnouncedOnEveryCollectAndAPressWhileCollectingSpeedsUp) {
    Application::Testing::AppLogCapture log;
    RoundPopUp p;
    Api::RoundReward reward = Reward({Line(Api::RoundRewardType::parimutuel, 3, 20, {Item(Api::Coins, 300)})});
    reward.set_league_points(7);
    p.Open(reward);
    p.f.Run(2);
    p.view.Confirm();
    p.f.Frames(2);
    EXPECT_TRUE(p.view.IsCollecting());
    // Closing during a collection counts as another press. It announces the points again, hence
    // two equal analytics lines below, but does not collect a second time.
    p.view.Close();
    p.f.Run(1);
    EXPECT_EQ(p.collections, 1);
    // Matches the complete list in order, so any further analytics event would fail the test too.
    EXPECT_THAT(log.Analytics(), ElementsAre("score_points_added, [[score_points_amount: 7]]",
                                             "score_points_added, [[score_points_amount: 7]]"));
}

TEST(RoundRewardPopupView, TheLeaguePointsTileIsTheLeaguesOwnAndTellsTheLeagueOfPointsCollected) {
    struct Case {
        const char* name;
        int leaguePoints;
        std::vector<std::string> leagueCalls;
    };
    const Case cases[] = {
        {"points", 40, {"LeaguePointsAcquired"}},
        {"no points", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundPopUp p;
        Api::RoundReward reward = Reward({Line(Api::RoundRewardType::parimutuel, 1, 9, {Item(Api::Coins, 500)})});
        reward.set_league_points(c.leaguePoints);
        p.Open(reward);
        p.f.Run(2);
        ARewardItemView* tile = nullptr;
        for (ARewardItemView* shown : p.view._rewardView->SortedViews()) {
            // Looks at inactive tiles as well, because with no points the tile is still among the
            // views, only hidden.
            tile = shown->Matches(Api::LeaguePoints) ? shown : tile;
        }
        // A dynamic_cast of a null pointer is null, so this one check covers both a missing tile
        // and a tile of another class.
        ASSERT_NE(dynamic_cast<LeaderboardRewardItemView*>(tile), nullptr);
        EXPECT_EQ(p.Shown(Api::LeaguePoints), c.leaguePoints > 0 ? c.leaguePoints : -1);
        EXPECT_TRUE(p.view._rewardView->DynamicViews().empty());
        if (c.leaguePoints > 0) {
            p.f.Shoot("round-reward-league-points");
        }
        p.view.Confirm();
        p.f.Run(2);
        EXPECT_EQ(p.collections, 1);
        // Compares the full list of calls: one notice when points were collected, and none at all
        // for 0 points.
        EXPECT_EQ(p.leagues->calls, c.leagueCalls);
    }
}

// The league points are one look in the pop-up: the tokens that fly off their tile are drawn as the tile
// is, a dark star on a gold disc (the shared item icon's disc beside its mark, and its mark at the middle).
TEST(RoundRewardPopupView, TheLeaguePointsTokensLookAsTheirTile) {
    // Compares red, green and blue with a tolerance of 0.02 each and leaves alpha out.
    const auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    RoundPopUp p;
    // The same drawn icon serves twice: the fake image source hands it to the tokens, and its
    // pixels are compared with the tile's colours.
    const std::shared_ptr<Engine::Sprite> icon = Framework::DefaultAssetCollections::DrawItemIcon(Api::LeaguePoints);
    p.f.tokens.images->icon = icon;
    // The league icon the tokens land on, at the screen's right under the top bar.
    p.f.tokens.league->target = &p.f.tokens.AddTarget("League", {3.6f, 6.5f, 0});
    Api::RoundReward reward = Reward({Line(Api::RoundRewardType::parimutuel, 22, 36,
                                           {Item(Api::BingoCredits, 150), Item(Api::Coins, 250)})});
    reward.set_league_points(40);
    p.Open(reward);
    p.f.Run(2);
    ARewardItemView* tile = nullptr;
    for (ARewardItemView* shown : p.view._rewardView->SortedViews()) {
        tile = shown->Matches(Api::LeaguePoints) ? shown : tile;
    }
    ASSERT_NE(tile, nullptr);
    const Engine::SceneObject* disc = tile->Object().Find("IMG_Icon");
    const Engine::SceneObject* star = tile->Object().Find("IMG_Icon/IMG_Star");
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(star, nullptr);
    const int size = icon->Texture()->Width();
    // An eighth of the width in from the edge, at half height, the pixel lies on the disc beside
    // the star; the next check reads the very middle. The width serves for both axes, so the icon
    // has to be square.
    EXPECT_TRUE(near(icon->Texture()->GetPixel(size / 8, size / 2), disc->GetComponent<Engine::Image>()->Color()))
        << "the tile's disc";
    EXPECT_TRUE(near(icon->Texture()->GetPixel(size / 2, size / 2), star->GetComponent<Engine::Image>()->Color()))
        << "the tile's star";
    const std::shared_ptr<Engine::Sprite> experience = Framework::DefaultAssetCollections::DrawItemIcon(Api::Xp);
    EXPECT_NE(experience->Texture()->Pixels(), icon->Texture()->Pixels()) << "unlike the experience's star";

    p.view.Confirm();
    // Early enough that the tokens are still being sent, yet late enough that the league points'
    // icon was the last one asked for, though coins and credits are in the payout too.
    p.f.Run(0.3);
    EXPECT_EQ(p.f.tokens.images->lastItem, Api::LeaguePoints) << "the tokens fly as the league points' icon";
    p.f.Run(5);
    EXPECT_EQ(p.collections, 1);
}

}  // namespace
}  // namespace Tovak::Application::Views
