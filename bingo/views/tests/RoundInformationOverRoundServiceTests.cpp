// The round's information row and ball strip over the real round service, composed by the bingo scene's
// installers over the bingo API's fake, on the manual clock: the countdown, a round's balls and the other
// players' bingo calls as the room pushes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "bingo/views/info/GameInfoView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Subject.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {
namespace {

constexpr int BingoPool = 50;

class RoundInformationOverRoundServiceTest : public Testing::BingoSceneFixture {
protected:
    void SetUp() override {
        BingoSceneFixture::SetUp();
        Core::Random::Shared().Reseed(11);
        Api::RoundState state = StateOf("round-1", "round-2", 1500);
        state.mutable_round()->mutable_round_rules()->set_number_of_bingo_balls(75);
        state.set_bingo_left(BingoPool);
        state.set_bingo_pool(BingoPool);
        // The room's join answers once the round screen is up, as it does on a device.
        gameApi->joinReplies.push_back(joinAnswered.Take(1).ContinueWith([this, state](const Rx::Unit&) {
            bingoApi->Join(state);
            return Rx::Observable<>::ReturnUnit();
        }));
        Compose();
        Engine::SceneObject& balls = screen.info->CreateChild("GRP_BallCalls");
        balls.Transform().SetLocalPosition({0, 1.25f, 0});
        strip = &BuildBallCallsHistory(balls);
        Engine::SceneObject& row = screen.info->CreateChild("GRP_GameInfo");
        row.Transform().SetLocalPosition({0, -0.8f, 0});
        info = &BuildGameInfo(row);
        scene->Container().InjectSceneObject(balls);
        scene->Container().InjectSceneObject(row);
        driver.Step();
        joinAnswered.OnNext(Rx::Unit());
        driver.Step();
    }
    void TearDown() override {
        world.reset();
        BingoSceneFixture::TearDown();
    }

    // Other players' bingo calls at the places, "Player <place>" each.
    static void AddBingos(google::protobuf::RepeatedPtrField<Api::BingoCall>& calls, int firstPlace,
                          int lastPlace) {
        for (int place = firstPlace; place <= lastPlace; ++place) {
            Api::BingoCall& call = *calls.Add();
            call.set_place(place);
            call.set_player_id("player-" + std::to_string(place + 100));
            call.set_display_name("Player " + std::to_string(place));
        }
    }
    // One push of the bingo calls of other players at the places, with the bingos left after them.
    void Bingos(int firstPlace, int lastPlace) {
        Api::BingoCallNotification push;
        push.set_round_id("round-1");
        AddBingos(*push.mutable_bingo_calls(), firstPlace, lastPlace);
        push.set_bingo_left(BingoPool - lastPlace);
        bingoApi->CallBingos(push);
    }
    // A ball push that leaves the bingos left as they are.
    void Ball(int number) {
        bingoApi->CallBall(Testing::MakeBall(number, {}, round->BingoLeft().Value(), "round-1"));
    }

    NextRoundView& Countdown() const { return *info->_nextRound; }
    BingoCallsWinnerView& Winners() const { return *info->_bingoCallsHistory; }
    BingoCallsRegularView& Regular() const { return *info->_bingoCallsRegular; }
    // The winners panel's slot of an item; -1 outside the slots.
    int SlotOf(const BingoCallWinnerView& item) const {
        for (std::size_t slot = 0; slot < Winners()._bingoCallsPosition.size(); ++slot) {
            if (item.GetTransform().Parent() == Winners()._bingoCallsPosition[slot].Get()) {
                return static_cast<int>(slot);
            }
        }
        return -1;
    }
    // The names shown in the winners panel, newest first.
    std::vector<std::string> WinnerNames() const {
        std::vector<std::string> names;
        for (const auto& item : Winners().Pool()) {
            if (item->Object().ActiveSelf()) {
                names.push_back(item->_nameText->Text());
            }
        }
        return names;
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(driver.Loop());
    RoundScreen screen = RoundScreen::Build(world->CreateScene("Game"));
    Rx::Subject<Rx::Unit> joinAnswered;
    BallCallsHistoryView* strip = nullptr;
    GameInfoView* info = nullptr;
};

TEST_F(RoundInformationOverRoundServiceTest, CountdownFollowsTheRoundsStartTimeUntilTheFirstBall) {
    ASSERT_TRUE(Countdown().IsTicking());
    EXPECT_EQ(Countdown()._timerText->Text(), "--");
    EXPECT_EQ(Countdown()._secondsText->Text(), "seconds");
    EXPECT_FALSE(Winners().Object().ActiveSelf());
    EXPECT_FALSE(info->_bingoCallsLeft->Object().ActiveSelf());

    // Half a second after a tick the room moves the start 2 s away; the countdown reads it at each tick.
    Advance(0.5);
    Api::RoundStartTimeChanged change;
    change.set_round_id("round-1");
    change.set_round_start_time(InSeconds(2));
    bingoApi->ChangeStartTime(change);
    struct Tick {
        const char* timer;
        const char* unit;
    };
    // 1.5 s, 0.5 s, then past the start by 0.5 s and 1.5 s.
    const Tick ticks[] = {{"1", "second"}, {"0", "seconds"}, {"0", "seconds"}, {"0", "seconds"}};
    for (const Tick& tick : ticks) {
        Advance(1.0);
        EXPECT_EQ(Countdown()._timerText->Text(), tick.timer);
        EXPECT_EQ(Countdown()._secondsText->Text(), tick.unit);
    }
    EXPECT_TRUE(Countdown().IsTicking());
    EXPECT_TRUE(Countdown()._animator->GetBool("active"));

    Ball(7);
    EXPECT_FALSE(Countdown().IsTicking());
    EXPECT_FALSE(Countdown()._animator->GetBool("active"));
    EXPECT_TRUE(Winners().Object().ActiveSelf());
    EXPECT_TRUE(info->_bingoCallsLeft->Object().ActiveSelf());
    EXPECT_EQ(info->_bingoCallsLeft->_bingosLeftText->Text(), std::to_string(BingoPool));
}

TEST_F(RoundInformationOverRoundServiceTest, BallsTakeTheirColumnsAndTheTenthReusesTheFirst) {
    // Two of each column, the last two again in the first columns.
    const int balls[] = {3, 15, 16, 30, 31, 45, 46, 60, 61, 75, 1, 17};
    const char* looks[] = {"Ball/B", "Ball/B", "Ball/I", "Ball/I", "Ball/N", "Ball/N",
                           "Ball/G", "Ball/G", "Ball/O", "Ball/O", "Ball/B", "Ball/I"};
    const BallView* first = nullptr;
    for (std::size_t index = 0; index < std::size(balls); ++index) {
        Ball(balls[index]);
        driver.Step();
        const BallView& newest = *strip->Balls().front();
        EXPECT_EQ(newest.Object().Name(), "BingoBall_" + std::to_string(balls[index]));
        EXPECT_EQ(newest._numberText->Text(), std::to_string(balls[index]));
        EXPECT_EQ(newest._sprite->Sprite(), RoundScreenSprites::Load(looks[index])) << balls[index];
        EXPECT_TRUE(newest.Object().ActiveSelf());
        if (index == 0) {
            first = &newest;
        }
        EXPECT_EQ(strip->Balls().size(), std::min<std::size_t>(index + 1, 9));
    }
    // The tenth ball (75) took the first ball's object, which the eleventh and twelfth moved down.
    ASSERT_EQ(round->BallCalls().Count(), 12);
    EXPECT_EQ(strip->Balls()[2].Get(), first);
    EXPECT_EQ(first->Object().Name(), "BingoBall_75");
    EXPECT_EQ(first->GetTransform().Parent(), strip->_bingoBallsPosition[2].Get());
    EXPECT_EQ(Logged("ERROR", ""), std::vector<std::string>{});
}

TEST_F(RoundInformationOverRoundServiceTest, BingoCallsFillTheWinnersThenCollapseIntoTheStream) {
    Ball(7);
    Bingos(1, 1);
    // Shown at once, in slot 5, behind the hidden placeholder.
    ASSERT_EQ(Winners().Pool().size(), 2u);
    const BingoCallWinnerView* placeholder = Winners().Pool().back().Get();
    EXPECT_FALSE(placeholder->Object().ActiveSelf());
    EXPECT_EQ(SlotOf(*Winners().Pool().front()), 5);
    EXPECT_EQ(WinnerNames(), std::vector<std::string>{"Player 1"});

    // Four in one push come one per 1.0 / 1.5 s, filling slots 4 to 1.
    Bingos(2, 5);
    EXPECT_EQ(info->QueuedCalls(), 4u);
    for (int place = 2; place <= 5; ++place) {
        Advance(0.65);
        EXPECT_EQ(WinnerNames().size(), static_cast<std::size_t>(place - 1)) << place;
        Advance(0.02);
        ASSERT_EQ(WinnerNames().size(), static_cast<std::size_t>(place)) << place;
        EXPECT_EQ(SlotOf(*Winners().Pool().front()), 6 - place);
    }
    EXPECT_FLOAT_EQ(Winners().PanelAnimator()->Speed(), GameInfoView::AnimationSpeed);

    // The sixth scrolls the strip and lands in slot 0 on the placeholder.
    Advance(1);
    Bingos(6, 6);
    EXPECT_EQ(Winners().Pool().front().Get(), placeholder);
    EXPECT_EQ(SlotOf(*placeholder), 0);
    EXPECT_EQ(placeholder->_nameText->Text(), "Player 6");
    EXPECT_EQ(SlotOf(*Winners().Pool().back()), 5);
    driver.Step();
    EXPECT_TRUE(Winners().PanelAnimator()->GetCurrentAnimatorStateInfo(0).IsName("AddBall"));
    // From then on the oldest shown item is reused.
    const BingoCallWinnerView* oldest = Winners().Pool().back().Get();
    Advance(1);
    Bingos(7, 7);
    EXPECT_EQ(Winners().Pool().front().Get(), oldest);
    EXPECT_EQ(oldest->_nameText->Text(), "Player 7");

    // The rest of the top places, pushed a few at a time between balls.
    for (int place = 8; place <= 25; place += 3) {
        Advance(2.5);
        Ball(place + 20);
        Bingos(place, std::min(place + 2, 25));
    }
    Advance(2.5);
    EXPECT_EQ(WinnerNames(), (std::vector<std::string>{"Player 25", "Player 24", "Player 23", "Player 22",
                                                       "Player 21", "Player 20"}));
    EXPECT_FALSE(Winners().IsCollapsed());

    // The 26th collapses the panel under "TOP 25" and shows nowhere; the stream starts 0.75 / 1.5 s later.
    Bingos(26, 31);
    EXPECT_TRUE(Winners().IsCollapsed());
    EXPECT_EQ(Winners()._topNText->Text(), "TOP 25");
    EXPECT_FLOAT_EQ(Winners().PanelAnimator()->Speed(), 1);
    EXPECT_TRUE(Regular().Pool().empty());
    EXPECT_EQ(WinnerNames().front(), "Player 25");
    Advance(0.48);
    EXPECT_TRUE(Regular().Pool().empty());
    Advance(0.03);
    ASSERT_EQ(Regular().Pool().size(), 1u);
    EXPECT_EQ(Regular().Pool()[0]->_placeText->Text(), "27");
    EXPECT_EQ(Regular().Pool()[0]->_nameText->Text(), "Player 27");
    // Then one each 0.25 / 1.5 s.
    Advance(0.15);
    EXPECT_EQ(Regular().Pool().size(), 1u);
    Advance(0.02);
    EXPECT_EQ(Regular().Pool().size(), 2u);
    const BingoCallRegularView* firstRegular = Regular().Pool()[0].Get();
    Advance(1);
    Bingos(32, 37);
    Advance(2);
    // The eleventh item (37) reused the first (27), which moved to the stream's end.
    ASSERT_EQ(Regular().Pool().size(), 10u);
    EXPECT_EQ(Regular().Pool().back().Get(), firstRegular);
    EXPECT_EQ(firstRegular->_placeText->Text(), "37");
    EXPECT_EQ(Regular().Pool().front()->_placeText->Text(), "28");
    // Every item floats at a seeded spot between the markers.
    for (const auto& item : Regular().Pool()) {
        const Engine::Vector3 at = item->GetTransform().LocalPosition();
        EXPECT_GE(at.x, Regular()._leftMarker->LocalPosition().x);
        EXPECT_LE(at.x, Regular()._rightMarker->LocalPosition().x);
        EXPECT_LE(std::abs(at.y), Regular()._dispersion);
    }
    EXPECT_EQ(info->QueuedCalls(), 0u);
    EXPECT_FALSE(info->IsPacing());
    EXPECT_EQ(info->_bingoCallsLeft->_bingosLeftText->Text(), std::to_string(BingoPool - 37));
    EXPECT_EQ(Logged("ERROR", ""), std::vector<std::string>{});
}

// A join into a running round shows its bingos so far at once, each at its place and in its slot, and the
// live ones after them follow on; a join again into the same round replaces what the panel showed.
TEST_F(RoundInformationOverRoundServiceTest, AJoinIntoARunningRoundShowsItsWinnersSoFarInTheirPlaces) {
    struct Case {
        const char* when;
        int joinedWith;
        int pushedAfter;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"a join after three bingos", 3, 0, {"3 Player 3", "2 Player 2", "1 Player 1"}},
        {"a join after three, a fourth pushed",
         3,
         1,
         {"4 Player 4", "3 Player 3", "2 Player 2", "1 Player 1"}},
        {"the same round joined again", 4, 0, {"4 Player 4", "3 Player 3", "2 Player 2", "1 Player 1"}},
        {"a join after seven",
         7,
         0,
         {"7 Player 7", "6 Player 6", "5 Player 5", "4 Player 4", "3 Player 3", "2 Player 2"}},
        {"a join before any bingo, two pushed", 0, 2, {"2 Player 2", "1 Player 1"}},
    };
    for (const Case& c : cases) {
        Api::RoundState state = StateOf("round-1", "round-2", -30);
        state.add_ball_calls(7);
        AddBingos(*state.mutable_bingo_calls(), 1, c.joinedWith);
        state.set_bingo_left(BingoPool - c.joinedWith);
        state.set_bingo_pool(BingoPool - c.joinedWith);
        bingoApi->Join(state);
        driver.Step();
        for (int place = c.joinedWith + 1; place <= c.joinedWith + c.pushedAfter; ++place) {
            Bingos(place, place);
            Advance(1);
        }
        std::vector<std::string> shown;
        for (const auto& item : Winners().Pool()) {
            if (item->Object().ActiveSelf()) {
                shown.push_back(item->_placeText->Text() + " " + item->_nameText->Text());
            }
        }
        EXPECT_EQ(shown, c.shown) << c.when;
        if (!shown.empty() && static_cast<int>(shown.size()) < BingoCallsWinnerView::PanelWinnersCount) {
            EXPECT_EQ(SlotOf(*Winners().Pool().front()), 6 - static_cast<int>(shown.size())) << c.when;
        }
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
