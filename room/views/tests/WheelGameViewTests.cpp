/*
 * Drives the wheel show game and its winners panel through the fixture's raised events and a
 * stepped clock, then reads the views' own fields to see what is on screen. Messages are built by
 * hand, raised on the fake API, and time is run forward until the service has made the view, so a
 * raise has to be followed by a run before the view is read. The first fixture covers the wheel
 * itself. The second derives from it and raises winners with no wheel before them, so the panel is
 * tested alone. Times in the tests add up from the raise, including the short runs inside the
 * helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/WheelGameData.pb.h"
#include "protocol/common/WheelRewardItem.pb.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameView.h"
#include "room/views/showgames/WheelGameWinnerView.h"
#include "room/views/showgames/WheelTemplates.h"
#include "room/views/showgames/WinnerItemView.h"
#include "room/views/tests/ShowGameFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::Contains;
using ::testing::Not;
using Views::WheelGameView;
using Views::WheelGameWinnerView;

class WheelGameViewTest : public ::testing::Test, public ShowGameFixture {
protected:
    // The wheel is drawn by sprite renderers in the world, not only on the canvas, so the scene
    // needs a camera of its own. Orthographic size is half the height: 9.6 gives a view 19.2 units
    // high, which the title band test relies on for its width.
    void SetUp() override {
        Start({{Api::show_game_wheel, false, false, Views::WheelTemplates::BuildWheelGame(),
                Views::WheelTemplates::BuildWheelWinners(Views::TriviaTemplates::BuildWinnerItem())}});
        Engine::SceneObject& eye = f.scene.CreateObject("Main Camera");
        eye.Transform().SetLocalPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(9.6f);
        camera.SetBackgroundColor(Kit::Palette::Background);
    }
    // The room's canvas out of the way of the world's wheel, the game canvas kept.
    void ShowWorld() {
        // Only the direct children are switched, and the games' parent is set active even if it
        // was off before. Call it after the game has been raised and before the picture is taken.
        for (Engine::SceneObject* child : canvas.Children()) {
            child->SetActive(child == &games.Object());
        }
    }
    // A cash wheel of 12 prizes; `flags` marks the winning wedge jackpot and big win as given.
    WheelGameView& Spin(int index, bool jackpot = false, bool bigWin = false, int items = 12) {
        auto game = Game(Api::show_game_wheel, -1, 0, 20);
        Api::WheelGameData& wheel = *game->mutable_wheel_game_data();
        wheel.set_wheel_type(Api::wheel_type_cash);
        wheel.set_winning_index(index);
        const char* prizes[] = {"$5",   "$10", "$25", "$50", "$5", "$10",
                                "$100", "$5",  "$10", "$25", "$5", "$500"};
        for (int i = 0; i < items; ++i) {
            Api::WheelCashItem& item = *wheel.mutable_cash_wheel()->add_wheel_items();
            // Prizes repeat past the twelfth: a 13th item, i = 12, gets the text of item 0, "$5".
            item.set_reward(prizes[i % 12]);
            item.set_jackpot(i == index && jackpot);
            item.set_big_win(i == index && bigWin);
        }
        api->showGameTriggered.Raise(game);
        Run(0.1);
        return View();
    }
    // There is no null check, so a game must be active; the cast holds because these tests raise
    // no game but the wheel.
    WheelGameView& View() { return *static_cast<WheelGameView*>(service->ActiveGameInstance()); }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // The wheel's turn, 0 to 360.
    float WheelAngle() {
        // Adding a turn before the remainder brings a negative angle into range: -90 becomes 270,
        // while 270 becomes 630 and then 270 again. Full turns drop out, so the tests compare
        // where the wheel rests and not how far it went.
        const float z = View()._wheelTransform->LocalEulerAngles().z;
        return std::fmod(z + 360.0f, 360.0f);
    }
};

TEST(WheelGameViewAngles, TheWheelTurnsAWedgeAngleAnIndexAndFullTurns) {
    // Twelve wedges are 30 degrees each, so index 3 is 90 degrees, and one full turn makes it 450.
    // Index 0 adds nothing to the turn and gives 360.
    EXPECT_FLOAT_EQ(WheelGameView::TotalAngle(12, 3, 1), 450);
    EXPECT_FLOAT_EQ(WheelGameView::TotalAngle(12, 0, 1), 360);
}

TEST_F(WheelGameViewTest, TheWheelComesIntoViewSpinsToTheServersWedgeAndGoes) {
    WheelGameView& view = Spin(3);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_TRUE(view.IsShown());
    ShowWorld();
    // 4.6 s after the raise the wheel is still turning; the next run takes it to 9.6 s, when it
    // has landed and the prize is being shown.
    Run(4.5);
    EXPECT_NE(WheelAngle(), 0);
    EXPECT_THAT(audio->calls, Contains(::testing::StartsWith("PlaySoundAsObservable"))) << "the spin sound";
    Shoot("wheel-spinning");
    Run(5);
    // The wheel turns towards negative angles, so 90 degrees on reads as 360 - 90 = 270. The
    // tolerance leaves room for float error in the tween.
    EXPECT_NEAR(WheelAngle(), 270, 0.01) << "wedge 3, 90 degrees on, stops under the pointer";
    EXPECT_TRUE(view._fanfares[WheelGameView::NormalFanfare]->Object().ActiveSelf());
    EXPECT_TRUE(view._wedges[3]->_animator->GetBool("win"));
    Run(0.5);
    Shoot("wheel-stopped");
    Run(3);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(view.IsShown());
    // The banner goes with the wheel: nothing of it stays drawn under a winners panel that follows.
    Run(0.5);
    // The banner is looked up through the fanfare's object, which still exists after the wheel is
    // hidden. Its drawn area is measured instead of its active flag, so a banner left at full size
    // fails here whatever that flag says.
    Engine::SceneObject* banner = view._fanfares[WheelGameView::NormalFanfare]->Object().Find("IMG_Banner");
    ASSERT_NE(banner, nullptr);
    const Engine::Vector3 size = banner->GetComponent<Engine::SpriteRenderer>()->WorldBounds().size;
    EXPECT_LT(size.x * size.y, 1e-4f) << "the WINNER! banner is still drawn, " << size.x << " x " << size.y;
}

TEST_F(WheelGameViewTest, ABigWinPlaysItsFanfareBeforeTheJackpotsAndTheJackpotBackgroundShows) {
    // Both flags are set on the same wedge to fix which one wins where: the wedge's background
    // takes the jackpot, while the fanfare starts with the big win.
    WheelGameView& view = Spin(5, true, true);
    EXPECT_TRUE(view.IsJackpot());
    EXPECT_TRUE(view.IsBigWin());
    EXPECT_TRUE(view._wedges[5]->_jackpotState->ActiveSelf());
    EXPECT_FALSE(view._wedges[5]->_bigWinState->ActiveSelf());
    // Wedge 4 did not win, so it keeps the plain background picked by its index, here the even
    // one.
    EXPECT_TRUE(view._wedges[4]->_evenState->ActiveSelf());
    EXPECT_EQ(view._wedges[5]->_cashView->_text->Text(), "$10");
    // With the 0.1 s from the spin this is 9.6 s, after the landing and while the first fanfare is
    // still the one playing.
    Run(9.5);
    EXPECT_TRUE(view._fanfares[WheelGameView::BigWinFanfare]->Object().ActiveSelf());
    EXPECT_FALSE(view._fanfares[WheelGameView::JackpotFanfare]->Object().ActiveSelf());
}

TEST_F(WheelGameViewTest, AWheelTheViewCannotShowIsLoggedAndSkipped) {
    // The cases are an index one past the last wedge (12 of 12), a negative index, and a valid
    // index with one item too many (2 of 13).
    for (const auto& [index, items] : {std::pair{12, 12}, std::pair{-1, 12}, std::pair{2, 13}}) {
        service->DestroyShowGame();
        Run(0.1);
        // Cleared after the old game is gone, so the error looked for below can only come from
        // this round's wheel.
        console.Clear();
        WheelGameView& view = Spin(index, false, false, items);
        // Ten seconds is longer than a good wheel needs to land, so an angle still at 0 means that
        // it never spun, not that it was read too early.
        Run(10);
        EXPECT_FALSE(view.IsShown()) << index << " of " << items;
        EXPECT_EQ(WheelAngle(), 0);
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "the game is skipped"));
    }
}

// The studio's wheel runs on the server's times: a round's finish sequence under way does not hide it (its
// pop-ups wait for the game instead).
// The title stands on an opaque band across the whole screen, its letters inside it, so the break's video
// behind the wheel shows nowhere through or around the title.
TEST_F(WheelGameViewTest, TheTitleStandsOnABandThatHidesTheBreaksPictureBehindIt) {
    WheelGameView& view = Spin(2);
    Run(1);
    ShowWorld();
    Shoot("wheel-title-band");
    // Both objects are found by path, so renaming either one or moving it out of the wheel group
    // ends the test at the null checks below.
    Engine::SceneObject* band = view.Object().Find("GRP_Wheel/IMG_TitleBand");
    Engine::SceneObject* title = view.Object().Find("GRP_Wheel/TXT_Title");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(title, nullptr);
    const auto& renderer = *band->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(renderer.Color().a, 1);
    const Engine::Bounds plate = renderer.WorldBounds();
    const auto& text = *title->GetComponent<Engine::WorldText>();
    const Engine::Vector3 at = title->Transform().Position();
    // The text's preferred size is used as the extent of its letters, laid out evenly around the
    // title's position; the four edge checks below depend on that.
    const float halfWidth = text.PreferredWidth() / 2;
    const float halfHeight = text.PreferredHeight() / 2;
    // The view is 2 * 9.6 = 19.2 units high, and a 1080 by 1920 portrait screen makes it 10.8
    // units wide.
    EXPECT_GE(plate.size.x, 2 * 9.6f * 1080 / 1920) << "the band spans the screen";
    EXPECT_LE(plate.center.x - plate.size.x / 2, at.x - halfWidth);
    EXPECT_GE(plate.center.x + plate.size.x / 2, at.x + halfWidth);
    EXPECT_LE(plate.center.y - plate.size.y / 2, at.y - halfHeight);
    EXPECT_GE(plate.center.y + plate.size.y / 2, at.y + halfHeight);
    // The lower sorting order is drawn first, so with equal orders the opaque band could cover the
    // title.
    EXPECT_LT(renderer.SortingOrder(), text.SortingOrder()) << "the letters over the band";
}

// The round's finish sequence and the wheel never share the screen: the wheel spins on its times unseen
// and silent, and shows once the sequence is over.
TEST_F(WheelGameViewTest, DuringTheRoundsFinishTheWheelSpinsUnseenAndSilent) {
    // Set before the game is raised, so the wheel is hidden from its first frame. The view is
    // still created, which is why the helper can return it.
    miniGame->isRoundFinishRoutineInProgress.SetValue(true);
    WheelGameView& view = Spin(3);
    Run(4);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(view.IsShown());
    // The angle is read at 4.1 s, in the middle of the spin, so hiding the wheel has not paused
    // it.
    EXPECT_NE(WheelAngle(), 0) << "the spin did not wait";
    EXPECT_THAT(audio->calls, Not(Contains(::testing::StartsWith("PlaySoundAsObservable"))));
    miniGame->isRoundFinishRoutineInProgress.SetValue(false);
    // One short run is enough for the wheel to appear; it joins the spin where it is and does not
    // start it again.
    Run(0.1);
    EXPECT_TRUE(view.IsVisible());
}

// A break's wheel as the room has it after a round that ended under the slot window: the game comes as the
// round's finish sequence runs, its winners a second after its finish. The wheel spins whole and is seen
// until it has landed and shown its prize; the winners, the player's prize first, stay for their window and
// go with the wheel; the prize is fetched once, after the winners.
TEST_F(WheelGameViewTest, ABreaksWheelLandsInViewAndItsWinnersStayForTheirWindowThePrizeFetchedOnce) {
    miniGame->isRoundFinishRoutineInProgress.SetValue(true);
    auto game = Game(Api::show_game_wheel, -0.02, -0.02, 9);
    Api::WheelGameData& wheel = *game->mutable_wheel_game_data();
    wheel.set_wheel_type(Api::wheel_type_rewards);
    wheel.set_winning_index(2);
    for (int i = 0; i < 12; ++i) {
        Api::WheelRewardItem& item = *wheel.mutable_rewards_wheel()->add_wheel_items();
        item.set_reward(Api::Coins);
        // Amounts differ from wedge to wedge, 250 up to 3000, and the winning wedge 2 holds 250 *
        // 3 = 750.
        item.set_amount(250 * (i + 1));
    }
    api->showGameTriggered.Raise(game);
    Run(0.5);
    miniGame->isRoundFinishRoutineInProgress.SetValue(false);
    Run(0.1);
    WheelGameView& view = View();
    EXPECT_TRUE(view.IsShown());
    // Seen through its spin and its prize.
    for (double at = 0.6; at < 9.5; at += 0.5) {
        Run(0.5);
        ASSERT_TRUE(service->ActiveGameInstance() != nullptr && view.IsShown()) << "at " << at + 0.5 << " s";
    }
    // Two wedges of 30 degrees make 60, read as 360 - 60 = 300.
    EXPECT_NEAR(WheelAngle(), 300, 0.01) << "wedge 2, 60 degrees on, under the pointer";
    EXPECT_TRUE(view._wedges[2]->_animator->GetBool("win"));

    auto winners = ShowGameFixture::Winners(Api::show_game_wheel, -0.03, 6);
    Api::RewardWinner& player = *winners->add_winners();
    // This id is the one the fixture's own player has, which makes the entry the player's.
    player.set_player_id("player-7");
    player.set_display_name("Mia");
    player.set_place(1);
    Api::RewardItem& prize = *player.add_rewards();
    prize.set_item_id(Api::Coins);
    // Deliberately not the 750 of the winning wedge: the text checked below must come from the
    // winners message, not from the wheel.
    prize.set_amount(1000);
    api->showGameRewarded.Raise(winners);
    Run(0.1);
    ASSERT_NE(service->ActiveWinnerInstance(), nullptr);
    auto& shown = *static_cast<WheelGameWinnerView*>(service->ActiveWinnerInstance());
    // Passes run from 0.1 to 5.6 s after the winners were raised, and the last one leaves the
    // clock at 6.1 s. No fetch may appear in the recorded calls during that time.
    for (double at = 0.1; at < 5.8; at += 0.5) {
        ASSERT_TRUE(service->ActiveWinnerInstance() != nullptr && shown.IsShown()) << "at " << at << " s";
        EXPECT_EQ(std::count(calls->begin(), calls->end(), "FetchRewards"), 0) << "at " << at << " s";
        Run(0.5);
    }
    EXPECT_TRUE(shown._rewardView->Object().ActiveSelf());
    EXPECT_EQ(shown._rewardView->_text->Text(), Views::RewardAmountText(Api::Coins, 1000));
    // At 7.1 s the panel and the wheel have both gone, and the fetch has been made exactly once.
    Run(1);
    EXPECT_EQ(service->ActiveWinnerInstance(), nullptr);
    EXPECT_EQ(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "FetchRewards"), 1);
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "ShowPendingWheelGameRewards"), 1);
}

class WheelWinnersTest : public WheelGameViewTest {
protected:
    // Raises the list in the order given and returns the panel after 0.6 s. The base's builder is
    // called by its qualified name because this method hides it.
    WheelGameWinnerView& Winners(const std::vector<Api::RewardWinner>& list, bool jackpot = false,
                                 bool bigWin = false) {
        auto winners = ShowGameFixture::Winners(Api::show_game_wheel, 0, 6);
        for (const Api::RewardWinner& winner : list) {
            *winners->add_winners() = winner;
        }
        winners->set_jackpot(jackpot);
        winners->set_big_win(bigWin);
        api->showGameRewarded.Raise(winners);
        Run(0.6);
        return *static_cast<WheelGameWinnerView*>(service->ActiveWinnerInstance());
    }
    static Api::RewardWinner Winner(std::string name, std::string id, int place) {
        Api::RewardWinner winner;
        winner.set_display_name(std::move(name));
        winner.set_player_id(std::move(id));
        winner.set_place(place);
        // The level follows from the place, so place 3 has level 23 and entries can be told apart
        // in the pictures.
        winner.set_player_level(20 + place);
        return winner;
    }
    // Takes the winner by value and hands it back, so it can wrap a call that builds one, and the
    // caller's own copy stays as it was.
    static Api::RewardWinner WithReward(Api::RewardWinner winner, Api::ItemId item, int amount) {
        Api::RewardItem& reward = *winner.add_rewards();
        reward.set_item_id(item);
        reward.set_amount(amount);
        return winner;
    }
    // Run between cases in one test. The global context outlives the views, so a place kept by an
    // earlier case would otherwise be read as the next one's. The console is left alone, which the
    // warning count depends on.
    void Fresh() {
        service->DestroyShowGame();
        Run(0.1);
        Logging::GlobalContext::Clear();
    }
};

TEST_F(WheelWinnersTest, ACashPrizeShowsItsTextAsSentWithTheBadge) {
    Api::RewardWinner first = Winner("Jo", "p-1", 1);
    first.set_reward("$50 GIFT CARD");
    // Ann has no prize of her own, so the text on the panel has to be Jo's.
    WheelGameWinnerView& view = Winners({first, Winner("Ann", "p-2", 2)}, false, true);
    EXPECT_TRUE(view._cashView->Object().ActiveSelf());
    EXPECT_EQ(view._cashView->_text->Text(), "$50 GIFT CARD");
    EXPECT_TRUE(view._cashView->_bigWin->ActiveSelf());
    EXPECT_FALSE(view._rewardView->Object().ActiveSelf());
    Run(0.5);
    Shoot("wheel-winners-cash");
}

TEST_F(WheelWinnersTest, ARewardPrizeShowsItsAmountAndOnlyItsIcon) {
    struct Case {
        Api::ItemId item;
        int amount;
        std::string text;
    };
    // Coins show the amount with a thousands separator; the 24-hour booster shows hours, so an
    // amount of 2 reads 2 * 24 = 48h.
    for (const Case& c : {Case{Api::Coins, 5000, "5,000"}, Case{Api::AutoDaubBooster24, 2, "48h"}}) {
        Fresh();
        WheelGameWinnerView& view = Winners({WithReward(Winner("Jo", "p-1", 1), c.item, c.amount)});
        EXPECT_TRUE(view._rewardView->Object().ActiveSelf());
        EXPECT_FALSE(view._cashView->Object().ActiveSelf());
        EXPECT_FALSE(view._rewardView->_bigWin->ActiveSelf());
        EXPECT_EQ(view._rewardView->_text->Text(), c.text);
        int shown = 0;
        // The view holds an icon for each of several items and switches them on and off. Counting
        // the active ones catches an icon left on beside the right one.
        for (const auto& icon : view._rewardView->_rewardItemViews) {
            if (icon->Object().ActiveSelf()) {
                ++shown;
                EXPECT_EQ(icon->ItemId(), c.item);
            }
        }
        EXPECT_EQ(shown, 1);
        if (c.item == Api::Coins) {
            Run(0.5);
            Shoot("wheel-winners-reward");
        }
    }
    Fresh();
    // Real money sent as a reward item has no icon to show, so the reward view stays off even
    // though the winner does have a reward.
    WheelGameWinnerView& money = Winners({WithReward(Winner("Jo", "p-1", 1), Api::RealMoney, 20)});
    EXPECT_FALSE(money._rewardView->Object().ActiveSelf()) << "no prize for real money";
}

TEST_F(WheelWinnersTest, AWinnerWithNeitherCashNorRewardsShowsNoPrizeAndWarnsEachTime) {
    for (std::size_t shown = 1; shown <= 2; ++shown) {
        Fresh();
        // Ann's coins must not stand in for what Jo lacks: the prize area belongs to the first
        // winner.
        WheelGameWinnerView& view =
            Winners({Winner("Jo", "p-1", 1), WithReward(Winner("Ann", "p-2", 2), Api::Coins, 9)});
        EXPECT_FALSE(view._rewardView->Object().ActiveSelf());
        EXPECT_FALSE(view._cashView->Object().ActiveSelf());
        std::size_t warnings = 0;
        // The log is never cleared in this test, so the count adds up: one warning after the first
        // pass, two after the second. A warning given only once would fail the second pass.
        for (const Framework::LoggedLine& line : console.Lines()) {
            warnings +=
                line.level == Framework::ConsoleLevel::Warning && line.text == "RewardWinner has no Rewards.";
        }
        EXPECT_EQ(warnings, shown);
    }
}

// The panel fits the rows it shows: a lone winner's panel ends under the first row, five winners' under the
// second, each row inside the panel.
TEST_F(WheelWinnersTest, ThePanelEndsUnderTheLastRowShown) {
    struct Case {
        int winners;
        const char* picture;
    };
    // A row takes three winners, so one winner fills part of the first row and five spill over
    // into the second.
    for (const Case& c : {Case{1, "wheel-winners-one-row"}, Case{5, "wheel-winners-two-rows"}}) {
        Fresh();
        std::vector<Api::RewardWinner> list;
        for (int place = 1; place <= c.winners; ++place) {
            const std::string number = std::to_string(place);
            list.push_back(WithReward(Winner("Guest " + number, "p-" + number, place), Api::Coins, 1000));
        }
        WheelGameWinnerView& view = Winners(list);
        Run(0.5);
        Shoot(c.picture);
        Engine::SceneObject* panel = view.Object().Find("GRP_Panel");
        ASSERT_NE(panel, nullptr);
        const auto corners = panel->TransformAs<Engine::RectTransform>().WorldCorners();
        const bool second = view._rewardSecondRow->Object().ActiveSelf();
        Engine::Transform& last = second ? *view._rewardSecondRow : *view._rewardFirstRow;
        const auto row = last.Object().TransformAs<Engine::RectTransform>().WorldCorners();
        // Corner 0 is the bottom left and corner 1 the top left, so this is the gap between the
        // panel's bottom edge and the last row's. Negative would mean that the row hangs out of
        // the panel; at most 12% of the panel's height is accepted, for example 1.2 on a panel 10
        // high.
        const float foot = row[0].y - corners[0].y;
        EXPECT_GE(foot, 0) << c.winners << " winners: the last row inside the panel";
        EXPECT_LT(foot, 0.12f * (corners[1].y - corners[0].y))
            << c.winners << " winners: no empty band under it";
    }
}

TEST_F(WheelWinnersTest, ThePlayersPlaceIsKeptForTheirOwnEntryOnly) {
    // Reads the kept place as text, with "none" for a property that was not set, so that both
    // cases compare as strings.
    const auto valueOnWheel = [] {
        const auto value = Logging::GlobalContext::Get(WheelGameWinnerView::ValueOnWheelProperty);
        return value.has_value() ? Logging::PropertyText(*value) : std::string("none");
    };
    WheelGameWinnerView& view =
        Winners({Winner("Ann", "p-1", 1), Winner("Bo", "p-2", 2), Winner("Mia", "player-7", 3),
                 Winner("Cy", "p-4", 4), Winner("Di", "p-5", 5)});
    EXPECT_EQ(valueOnWheel(), "3");
    EXPECT_EQ(view._rewardFirstRow->Object().Children().size(), 3U);
    EXPECT_EQ(view._rewardSecondRow->Object().Children().size(), 2U);

    Fresh();
    // The id decides when there is one: the same name with another id is somebody else. The name
    // counts only when the id is empty, as in the next case.
    Winners({Winner("Mia", "p-9", 1)});
    EXPECT_EQ(valueOnWheel(), "none") << "a namesake with an id of its own";
    Fresh();
    Winners({Winner("Mia", "", 2)});
    EXPECT_EQ(valueOnWheel(), "2") << "a winner without an id, by exact name";

    Fresh();
    // An empty list is still a valid message: the panel opens, without a prize and without a
    // place.
    WheelGameWinnerView& empty = Winners({});
    EXPECT_TRUE(empty.IsShown());
    EXPECT_FALSE(empty._cashView->Object().ActiveSelf());
    EXPECT_FALSE(empty._rewardView->Object().ActiveSelf());
    EXPECT_EQ(valueOnWheel(), "none");
}

// The player's own entry shows the profile's picture and frame, whatever picture and frame the winners list
// sent; another winner keeps the list's own.
TEST_F(WheelWinnersTest, ThePlayersOwnEntryShowsTheProfilesPictureAndFrame) {
    auto red = Engine::Texture::Create(8, 8, "Red");
    red->Fill(Engine::Color{0.86f, 0.16f, 0.2f, 1});
    player->profileImage = Engine::Sprite::Create(red, {0, 0, 8, 8});
    player->profileFrame = Api::PlayerFrameWhite;
    const Engine::Color pink{1, 0.4f, 0.7f, 1};
    const Engine::Color gold{1, 0.8f, 0.2f, 1};
    // A ring: the frame drawn over the picture leaves its middle seen.
    auto band = Engine::Texture::Create(32, 32, "Ring");
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Distance from the centre of the 32 by 32 texture, which lies between pixels at 15.5.
            // Pixel (0, 15) is about 15.51 away and turns white; (16, 16) is about 0.71 away and
            // stays clear, as do the corners at about 21.9.
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            band->SetPixel(x, y, d > 12.5f && d < 16 ? Engine::Color::White() : Engine::Color{0, 0, 0, 0});
        }
    }
    const auto ring = Engine::Sprite::Create(band, {0, 0, 32, 32});
    // Both frames use the same ring and differ only in tint, so the colour alone tells which frame
    // an entry took.
    frames->frames[{static_cast<int>(Api::PlayerFrameWhite), 0}] = {ring, pink};
    const Api::RewardWinner other = Winner("Ann", "p-2", 2);
    // Neither winner sets a frame, so the player's own entry carries this same default key. Gold
    // on it would mean that the list's frame was used and not the profile's.
    frames->frames[{static_cast<int>(other.frame()), other.unlockable_frame()}] = {ring, gold};
    Api::RewardWinner own = WithReward(Winner("Mia", "player-7", 1), Api::Coins, 250);
    // Gives the list a picture for the player, so that there is something for the profile's
    // picture to win over.
    own.set_profile_picture("https://pictures.example/default.png");
    WheelGameWinnerView& view = Winners({own, other});
    Run(0.5);
    Shoot("wheel-winners-own-picture");
    const auto& entries = view._rewardFirstRow->Object().Children();
    ASSERT_EQ(entries.size(), 2U);
    // Entries stand in the row in list order: 0 is the player, 1 the other winner.
    const auto entry = [&](std::size_t i) -> Views::WinnerItemView& {
        return *entries[i]->GetComponent<Views::WinnerItemView>();
    };
    EXPECT_EQ(entry(0)._faceImage->GetIcon(), player->profileImage);
    EXPECT_EQ(entry(0)._faceImage->_frameImage->Color(), pink);
    EXPECT_EQ(entry(0)._nameText->Text(), "Mia");
    EXPECT_NE(entry(1)._faceImage->GetIcon(), player->profileImage);
    EXPECT_EQ(entry(1)._faceImage->_frameImage->Color(), gold);
}

}  // namespace
}  // namespace Tovak::Application::Testing
