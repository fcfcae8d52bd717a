/*
 * Plays the end of a round on the pop-up fixture and takes two pictures, one of the winners' list
 * and one with the winner pop-up open. Balls and winners enter through the round fake, the pop-up
 * through the service, and the driver runs between the steps so that the views can follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerView.h"
#include "framework/Config.h"
#include "framework/layout/DeviceAspectRatio.h"
#include "platform/core/Random.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The id is built from the name, and the pop-up's winners below use the same form, so one id
// stands for one player in both.
Api::BingoCall WinnerCall(const std::string& name, int place, int level) {
    Api::BingoCall call;
    call.set_display_name(name);
    call.set_place(place);
    call.set_player_level(level);
    call.set_player_id("player-" + name);
    return call;
}

// A finished round as the player sees it: the last balls, the balls drifting behind, the round's winners
// in the cards' room, then the winner pop-up over it all.
TEST(RoundScreenScreenshots, AFinishedRoundWithItsWinners) {
    // The random source is shared by the process; a fixed seed gives the same sequence of values
    // on each run.
    Core::Random::Shared().Reseed(11);
    Framework::DeviceAspectRatio::ResetForTests();
    Testing::BingoPopUpFixture s;
    Testing::RoundScreenShot shot(s.f);
    BackgroundBallsTemplate background = s.screen.AddBackground();
    EXPECT_EQ(s.screen.root->Find("GRP_Background"), background.root);

    Engine::SceneObject& balls = s.screen.info->CreateChild("GRP_BallCalls");
    balls.Transform().SetLocalPosition({0, 1.25f, 0});
    BuildBallCallsHistory(balls);
    // These objects are built directly and not by the container, so they have to be injected by
    // hand, before the first frames run.
    s.context->Container().InjectSceneObject(balls);
    WinnerView& winners = s.screen.AddWinners(s.canvas);
    s.context->Container().InjectSceneObject(winners.Object());
    s.Frames(2);
    EXPECT_EQ(s.canvas.Find("GRP_Winners"), &winners.Object());

    for (int number : {9, 27, 38, 52, 66, 3, 18, 44, 71}) {
        // New balls go in at the front, so after the loop 71 is first and 9 last.
        s.round->ballCalls.Insert(0, number);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.3), 30);
    }
    const char* names[] = {"Rosa", "Kai", "Mila", "Theo", "<b>Ivy", "Noor", "Eli", "Sam", "Ada"};
    for (int place = 1; place <= 9; ++place) {
        // Places count from 1 and names from 0. Levels rise by three, from 2 + 1 * 3 = 5 to 2 + 9
        // * 3 = 29.
        s.round->bingoCallAdded.Raise(WinnerCall(names[place - 1], place, 2 + place * 3));
    }
    s.f.driver.RunFor(TimeSpan::FromSeconds(2), 30);
    shot.Shoot("finished-round-winners");
    EXPECT_EQ(winners._lastWinnerList->Data->Count(), 9);

    // Makes the second winner the local player, whose id matches an entry of the list below.
    Framework::Config::SetPlayerId("player-Kai");
    std::vector<Api::RewardWinner> rewarded;
    for (int place = 1; place <= 4; ++place) {
        Api::RewardWinner& winner = rewarded.emplace_back();
        winner.set_display_name(names[place - 1]);
        winner.set_place(place);
        // Whole-number division: 12500, 6250, 4166 and 3125.
        winner.set_amount(12500 / place);
        winner.set_player_id(std::string("player-") + names[place - 1]);
    }
    Testing::Answers answer;
    answer.Watch(s.service->ShowWinnerPopUp(rewarded, true));
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.6), 30);
    shot.Shoot("finished-round-winner-popup");
    EXPECT_TRUE(s.IsOpen("WinnerPopUp"));
    // The player id is static configuration, so it is cleared for the tests that follow.
    Framework::Config::SetPlayerId("");
}

}  // namespace
}  // namespace Tovak::BingoClient
