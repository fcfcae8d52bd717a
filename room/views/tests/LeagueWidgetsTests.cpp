/*
 * Checks the league widgets one at a time: leaderboard rows, the progress bar, the locked
 * cosmetics and the reward pop-up. A test builds a real view from its template through the
 * fixture, feeds it data directly and reads the view's inner fields and node names, so renaming
 * one of those breaks the tests here. The pop-up tests add a log capture, because the analytics
 * event sent by a collect is part of the expected result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/ui/Image.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardProgressBar.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"
#include "room/views/leagues/LeaderboardTitleRewardView.h"
#include "room/views/tests/LeagueViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
namespace LeagueTemplates = Views::LeagueTemplates;

// GoogleTest makes a new object for each test, so the context, the fakes and the scene start
// afresh every time.
class LeagueWidgetsTest : public ::testing::Test, public LeagueViewsFixture {
protected:
    // Takes one driver step before returning, so tests see the row after a frame and not straight
    // after its creation. Each call adds another row, and earlier ones stay on the canvas.
    Views::LeaderboardPlaceItemView& Row() {
        auto& row = Instantiate<Views::LeaderboardPlaceItemView>(LeagueTemplates::BuildPlaceRow());
        f.driver.Step();
        return row;
    }
    // Takes the bar out of a whole pop-up instead of building it alone, so it carries the texts
    // and formats that the template gives it.
    Views::LeaderboardProgressBar& Bar() {
        auto& popUp = Instantiate<Views::LeaderboardPopUpView>(LeagueTemplates::BuildPopUp());
        return *popUp._progressBar;
    }
};

// A player's picture is a square photo: it shows untinted, in a round frame whose corners take the row's
// colour (it was tinted like the default smile, its corners showing as a square in the ring).
TEST_F(LeagueWidgetsTest, ARowsPictureShowsUntintedInARoundFrame) {
    // Neither SetData nor SetFaceImage is called, so these checks describe a row that has been
    // given no player yet.
    Views::LeaderboardPlaceItemView& row = Row();
    Engine::Image* picture = row._avatar->_avatarImage.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Color(), Engine::Color::White());
    EXPECT_NE(picture->Sprite(), nullptr) << "a drawn smile stands in for a missing picture";
    EXPECT_NE(row._avatar->Object().Find("IMG_RoundFrame"), nullptr);
}

// A reward tile shows its item as every payout does: a power-up its own icon, not the league's star.
TEST_F(LeagueWidgetsTest, ARewardTileShowsItsItemsOwnIcon) {
    const Views::LeaderboardPlaceItemView& row = Row();
    // Finds the tile by its node path, for coins "Reward_Coins/IMG_Icon", and gives null when
    // there is no such node, so a missing tile fails a check instead of crashing.
    const auto iconOf = [&](Api::ItemId item) {
        const Engine::SceneObject* icon =
            row._reward->Object().Find("Reward_" + Api::ItemId_Name(item) + "/IMG_Icon");
        return icon != nullptr ? icon->GetComponent<Engine::Image>()->Sprite() : nullptr;
    };
    EXPECT_EQ(iconOf(Api::Coins), Engine::DrawnSprites::Find("Icons/Coin"));
    for (const Api::ItemId booster : {Api::DoubleDaubBooster, Api::InstantWinBooster}) {
        SCOPED_TRACE(Api::ItemId_Name(booster));
        const auto icon = iconOf(booster);
        ASSERT_NE(icon, nullptr);
        // Compares pixels and not pointers, which holds whether or not the same sprite object is
        // handed out twice.
        EXPECT_EQ(icon->Texture()->Pixels(),
                  Framework::DefaultAssetCollections::DrawItemIcon(booster)->Texture()->Pixels());
    }
}

TEST_F(LeagueWidgetsTest, ARowShowsThePlaceInItsRangesColourTheScoreWithSeparatorsAndTheNameEscaped) {
    struct Case {
        int place;
        int score;
        const char* name;
        const char* scoreText;
        bool medalShown;
    };
    // A first place, a zero score with markup in the name, and a place beyond every range. 12500
    // gains a separator, while 0 and 3 have nothing to separate.
    const Case cases[] = {
        {1, 12500, "Rosie", "12,500", true},
        {7, 0, "<b>Gus</b>", "0", true},
        {120, 3, "Far Away", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Views::LeaderboardPlaceItemView& row = Row();
        // Read before SetData, which may recolour the text; the last check of the loop compares
        // against it.
        const Engine::Color own = row._place->Color();
        Api::LeaderboardItem item;
        item.set_place(c.place);
        item.set_score(c.score);
        item.set_name(c.name);
        row.SetData(item);
        EXPECT_EQ(row._place->Text(), std::to_string(c.place));
        EXPECT_EQ(row._score->Text(), c.scoreText);
        EXPECT_EQ(row._name->Text().find("<b>"), std::string::npos) << "the name is never markup";
        // Counts the active medals over all ranges, so a second one left on fails the test even
        // when the right one is shown.
        int shown = 0;
        for (const Views::LeaderboardPlaceGraphics& range : row._placeGraphics) {
            shown += range.Graphics->ActiveSelf() ? 1 : 0;
            if (range.Contains(c.place)) {
                EXPECT_TRUE(range.Graphics->ActiveSelf());
                EXPECT_EQ(row._place->Color(), range.PlaceTextColor);
            }
        }
        EXPECT_EQ(shown, c.medalShown ? 1 : 0);
        if (!c.medalShown) {
            EXPECT_EQ(row._place->Color(), own) << "outside every range the row keeps its own colour";
        }
    }
}

TEST_F(LeagueWidgetsTest, ARowReleasesThePictureItHeldWhenItGetsANewOneOrIsDestroyed) {
    Views::LeaderboardPlaceItemView& row = Row();
    auto first = std::make_shared<LeaguePicture>("first");
    auto second = std::make_shared<LeaguePicture>("second");
    // The picture has no sprite yet, so the loading sign must show until Finish sends its signal.
    row.SetFaceImage(first);
    EXPECT_TRUE(row._loading->ActiveSelf());
    first->Finish();
    EXPECT_FALSE(row._loading->ActiveSelf());
    EXPECT_TRUE(row._avatar->Object().ActiveSelf());
    row.SetFaceImage(second);
    // Replacing a picture releases the old one exactly once and leaves the new one held.
    EXPECT_EQ(first->releases, 1);
    EXPECT_EQ(second->releases, 0);
    row.Object().Destroy();
    // The step lets a destroy that takes effect at the end of a frame happen before the count is
    // read. The second picture never finished loading, so the release is due whether or not a load
    // completed.
    f.driver.Step();
    EXPECT_EQ(second->releases, 1);
}

TEST_F(LeagueWidgetsTest, TheProgressBarsShareOfTheWayFromStartToTarget) {
    // The share is counted from the start score: (2000 - 1000) / (3000 - 1000) = 0.5. With start
    // equal to target that division would have a zero divisor, and the expected answer is a full
    // bar.
    EXPECT_FLOAT_EQ(Views::LeaderboardProgressBar::Fraction(2000, 1000, 3000), 0.5f);
    EXPECT_FLOAT_EQ(Views::LeaderboardProgressBar::Fraction(1000, 1000, 3000), 0.0f);
    EXPECT_FLOAT_EQ(Views::LeaderboardProgressBar::Fraction(500, 500, 500), 1.0f) << "no way to go: full";

    Views::LeaderboardProgressBar& bar = Bar();
    // The text gives the score against the target, while the slider gives the way covered since
    // the start, so 2,000 / 3,000 goes with 0.5 and not with 0.67.
    bar.SetValue(2000, 1000, 3000, false);
    EXPECT_EQ(bar._progressText->Text(), "2,000 / 3,000");
    EXPECT_FLOAT_EQ(bar._progressBarSlider->Value(), 0.5f);
    EXPECT_TRUE(bar._normalState->ActiveSelf());
    EXPECT_FALSE(bar._futureState->ActiveSelf());
    bar.SetFuture(0);
    EXPECT_FALSE(bar._futureState->ActiveSelf()) << "a league starting at 0 has nothing to enter with";
    // The text is filled in even though the state that would show it stays hidden.
    EXPECT_EQ(bar._startScoreText->Text(), "0 points to enter");
    // A bar made without a template keeps the field's own default format, which differs from the
    // one behind the text above.
    Views::LeaderboardProgressBar plain;
    EXPECT_EQ(plain._startScoreTextFormat, "Score {0}");
}

TEST_F(LeagueWidgetsTest, TheCosmeticsShowTheStillLockedItemsWithPlusSignsBetween) {
    auto& popUp = Instantiate<Views::LeaderboardPopUpView>(LeagueTemplates::BuildPopUp());
    Views::LeaderboardTitleRewardView& cosmetics = *popUp._unlockableRewards;
    const auto item = [](Api::ItemId id, bool locked) {
        Api::UnlockableContentItem content;
        content.set_item(id);
        content.set_is_locked(locked);
        return content;
    };
    // Two locked items and one unlocked, so two rewards and a single plus sign are expected: a
    // sign stands between neighbours and none trails the last.
    cosmetics.SetItems({item(static_cast<Api::ItemId>(1005), true), item(static_cast<Api::ItemId>(150), true),
                        item(static_cast<Api::ItemId>(1105), false)});
    EXPECT_TRUE(cosmetics.Object().ActiveSelf());
    EXPECT_TRUE(cosmetics._avatarFrameReward->ActiveSelf());
    EXPECT_TRUE(cosmetics._giftReward->ActiveSelf());
    EXPECT_FALSE(cosmetics._chatNameplateReward->ActiveSelf()) << "already unlocked";
    EXPECT_TRUE(cosmetics._avatarFramePlus->ActiveSelf());
    EXPECT_FALSE(cosmetics._chatNameplatePlus->ActiveSelf());
    // With no league the whole block hides, although items were showing a moment before.
    cosmetics.SetUnlockableContentReward(Api::league_none);
    EXPECT_FALSE(cosmetics.Object().ActiveSelf());
}

// Keeps the reward data next to the view, so a test can check afterwards that showing the pop-up
// left it unchanged.
class LeagueRewardPopUpTest : public LeagueWidgetsTest {
protected:
    // Fills the view before opening it, then lets half a second pass so that the opening has moved
    // on before anything is read or shot. The payout goes in twice, through SetData and through
    // SetPayout.
    Views::LeaderboardRewardPopUpView& Show(int league, Api::BonusRewardType type, int place, int score,
                                              std::vector<Api::RewardItem> payout) {
        view = &Instantiate<Views::LeaderboardRewardPopUpView>(LeagueTemplates::BuildRewardPopUp());
        data.set_league(static_cast<Api::LeaderboardLeagueType>(league));
        data.set_place(place);
        data.set_score(score);
        view->SetData(data, type, payout, {});
        view->SetPayout(payout);
        view->Open();
        Wait(0.5);
        return *view;
    }
    static Api::RewardItem Item(Api::ItemId id, int amount) {
        Api::RewardItem item;
        item.set_item_id(id);
        item.set_amount(amount);
        return item;
    }

    AppLogCapture log;
    Api::LeaderboardRewardData data;
    // Not owned, and null until a test instantiates a pop-up.
    Views::LeaderboardRewardPopUpView* view = nullptr;
};

TEST_F(LeagueRewardPopUpTest, ALeagueChangeFromSilverNamesGoldEveryTimeAndLeavesTheRewardAsItCame) {
    Show(Api::league_silver, Api::league_change_reward, 2, 4500, {Item(Api::Coins, 2500), Item(Api::InstantWinBooster, 2)});
    EXPECT_EQ(view->_changeLeagueText->Text(), "Welcome to the GOLD LEAGUE!");
    // The data carries silver and the view names the league above it. Were the result written back
    // into the data, the second SetData below would start from gold and step up again.
    EXPECT_EQ(view->ShownLeague(), Api::league_gold);
    EXPECT_EQ(data.league(), Api::league_silver) << "the reward's data is not changed";
    EXPECT_TRUE(view->_changeLeagueComponents[0]->ActiveSelf());
    EXPECT_FALSE(view->_finishLeagueComponents[0]->ActiveSelf());
    // Exactly the gold entry may have its graphics on, so a leftover from another league fails
    // here.
    for (const Views::LeaderboardLeagueData& league : view->_graphics) {
        EXPECT_EQ(league.Graphics[0]->ActiveSelf(), league.Type == Api::league_gold);
    }
    // The pop-up writes the score without a separator, unlike the rows and the progress bar.
    EXPECT_EQ(view->_scoreText->Text(), "4500");
    Shoot("league-reward-change");

    // The same reward shown again (a queued pop-up and then the inbox) names the same league.
    view->SetData(data, Api::league_change_reward, {Item(Api::Coins, 2500), Item(Api::InstantWinBooster, 2)}, {});
    EXPECT_EQ(view->_changeLeagueText->Text(), "Welcome to the GOLD LEAGUE!");

    view->Collect();
    // ElementsAre with one string demands exactly one event. SetData has run twice by now, yet the
    // amounts are still 2500 and 2, not doubled, and item kinds outside the payout are listed with
    // 0.
    EXPECT_THAT(log.Analytics(),
                ElementsAre("league_achieved, [[coins_amount: 2500][credits_amount: 0][single_daub_booster_amount: 0]"
                            "[double_booster_amount: 0][triple_booster_amount: 0][instant_win_booster_amount: 2]"
                            "[coin_booster_amount: 0][league: 4]]"));
}

TEST_F(LeagueRewardPopUpTest, AWeeksFinalPlaceReadsAsAnOrdinalAndTwoCollectsSendOneEvent) {
    Show(Api::league_tin, Api::league_complete_reward, 21, 800, {Item(Api::Coins, 500), Item(Api::BingoCredits, 20)});
    // Place 21 tells a real ordinal rule from one that adds "th" to everything past third.
    EXPECT_EQ(view->_completeText->Text(), "You finished 21st in the TIN LEAGUE");
    EXPECT_FALSE(view->_unlockContentPanel->Object().ActiveSelf());
    EXPECT_TRUE(view->_finishLeagueComponents[0]->ActiveSelf());
    int decorations = 0;
    // It does not matter which decoration is chosen, only that a single one is active and bears
    // the same ordinal.
    for (const auto& place : view->_placeRewardViews) {
        if (place->Object().ActiveSelf()) {
            ++decorations;
            EXPECT_EQ(place->_placeText->Text(), "21st");
        }
    }
    EXPECT_EQ(decorations, 1);
    Shoot("league-reward-complete");
    view->Collect();
    // The second collect must do nothing, or one payout would be reported twice.
    view->Collect();
    EXPECT_EQ(log.Analytics().size(), 1u);
    // Unlike the league change event, this one ends without a league field.
    EXPECT_EQ(log.Analytics()[0], "league_weekly_reward, [[coins_amount: 500][credits_amount: 20][single_daub_booster_amount: 0]"
                                  "[double_booster_amount: 0][triple_booster_amount: 0][instant_win_booster_amount: 0]"
                                  "[coin_booster_amount: 0]]");
}

TEST_F(LeagueRewardPopUpTest, AnotherRewardTypeClosesThePopUpWithAnErrorAndSendsNothing) {
    // Goes around Show because this pop-up must not open: SetData itself has to refuse the type.
    view = &Instantiate<Views::LeaderboardRewardPopUpView>(LeagueTemplates::BuildRewardPopUp());
    view->SetData(data, Api::daily_bonus, {Item(Api::Coins, 5)}, {});
    EXPECT_THAT(log.Lines(), ::testing::Contains("ERROR|Try to start leaderboard reward popup without needed data."));
    // Called on the refused pop-up, which was handed coins, to show that a collect still reports
    // nothing.
    view->Collect();
    EXPECT_TRUE(log.Analytics().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
