/*
 * Checks how the bingo pop-up service queues, shows and closes its pop-ups, and what callers hear
 * of it. Requests are made on the service, open some frames later and one at a time, and end
 * through a button, a close, a forced close or a change in the round. A caller is told in two
 * ways: the stream, counted by Answers, and for some pop-ups an action passed with the request.
 * Many checks come straight after a Close with no frame between, since answers are given at the
 * close and not at the end of its animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/Config.h"

namespace Tovak::BingoClient {
namespace {

using Testing::Answers;
using Testing::BingoPopUpFixture;

// Pop-ups are found by the name of their scene object, so these must match the names the service
// gives them.
constexpr const char* Boosters = "NotEnoughBoostersPopUp";
constexpr const char* LateJoin = "LateRoundJoinConfirmationPopUp";

// Shows the not-enough-boosters pop-up at a round end and closes whatever opened.
bool RoundEndShowsBoostersPopUp(BingoPopUpFixture& s) {
    Answers answer;
    answer.Watch(s.service->ShowNotEnoughBoostersPopUp());
    // Two frames are enough for the pop-up to open if it is going to.
    s.Frames(2);
    const bool shown = s.IsOpen(Boosters);
    if (shown) {
        s.Find(Boosters)->Close();
        // The close animation has to end before the next call, or the old pop-up would still hold
        // back the new request.
        s.FinishClosing();
    }
    // Exactly one answer is due on both paths: at once when the pop-up is withheld, or from the
    // Close above when it showed.
    EXPECT_EQ(answer.count, 1) << "the stream answers whether or not the pop-up showed";
    return shown;
}

TEST(BingoPopUpServiceTests, TheBackdropCoversTheWholeScreenWhileThePanelScalesIn) {
    // The shapes are 9:16, the wider 3:4 and the taller 9:20, so a backdrop sized for one of them
    // would leave gaps on another.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1440, 1920}, std::pair{1080, 2400}}) {
        Testing::BingoPopUpFixture s;
        s.f.world.SetScreenSize(width, height);
        Testing::Answers answer;
        answer.Watch(s.service->ShowRateUsPopup({}));
        // Enough frames to open the pop-up but too few to finish its scaling, which the last check
        // of the loop depends on.
        s.Frames(3);
        Framework::APopUpView* popUp = s.Find("RateUsPopUp");
        ASSERT_NE(popUp, nullptr) << width << "x" << height;
        const auto& screen = s.canvas.TransformAs<Engine::RectTransform>().WorldCorners();
        const auto& backdrop = popUp->Object().Find("Backdrop")->TransformAs<Engine::RectTransform>().WorldCorners();
        // Corners are compared in world space, within half a unit, so scaling on a parent of the
        // backdrop would show up as a difference.
        for (std::size_t corner = 0; corner < screen.size(); ++corner) {
            EXPECT_NEAR(backdrop[corner].x, screen[corner].x, 0.5f) << width << "x" << height << " " << corner;
            EXPECT_NEAR(backdrop[corner].y, screen[corner].y, 0.5f) << width << "x" << height << " " << corner;
        }
        // Still opening: the panel has not reached its full size.
        EXPECT_LT(popUp->Object().Find("Rim")->Transform().LocalScale().x, 1) << width << "x" << height;
    }
}

TEST(BingoPopUpServiceTests, NotEnoughBoostersShowsSevenTimesPerInstallOnlyWithoutBoosters) {
    BingoPopUpFixture s;
    // With a booster in hand the pop-up is withheld, and the round end must not use up one of the
    // seven showings.
    s.inventory->boosterQuantity = 1;
    EXPECT_FALSE(RoundEndShowsBoostersPopUp(s));
    EXPECT_EQ(s.preferences->GetInt(BingoPopUpService::NotEnoughBoostersFlagKey, 0), 0)
        << "the count grows only when the pop-up shows";
    s.inventory->boosterQuantity = 0;
    // The count is kept in the key-value storage under the flag key and goes from 0 to 7 here.
    for (int round = 1; round <= 7; ++round) {
        EXPECT_TRUE(RoundEndShowsBoostersPopUp(s)) << "round end " << round;
    }
    for (int round = 8; round <= 10; ++round) {
        EXPECT_FALSE(RoundEndShowsBoostersPopUp(s)) << "round end " << round;
    }
    // Still 7 after ten round ends without boosters, as the three refused ones are not counted.
    EXPECT_EQ(s.preferences->GetInt(BingoPopUpService::NotEnoughBoostersFlagKey, 0), 7);
}

TEST(BingoPopUpServiceTests, ConfirmingNotEnoughBoostersOpensThePowerUpsStore) {
    BingoPopUpFixture s;
    Answers answer;
    answer.Watch(s.service->ShowNotEnoughBoostersPopUp());
    s.Frames(2);
    // Confirming both opens the store and answers the stream within the same call.
    s.Find(Boosters)->Confirm();
    EXPECT_EQ(s.store->openings, 1);
    EXPECT_EQ(answer.count, 1);
}

TEST(BingoPopUpServiceTests, SpeedBingoTextsKeepTheBreakAndTheTrailingBlank) {
    // The ball count goes into the sentence, and blackout adds the second half. Without blackout
    // the text ends in a blank, and the break tag stays in the description as written.
    const std::vector<std::pair<bool, std::string>> cases = {
        {false, "Play 3x3 with 15 balls "},
        {true, "Play 3x3 with 15 balls and Daub <br>All numbers to win bingo"},
    };
    for (const auto& [blackout, text] : cases) {
        BingoPopUpFixture s;
        Answers answer;
        answer.Watch(s.service->ShowSpeedBingoPopUp(15, blackout));
        s.Frames(2);
        EXPECT_EQ(s.Description("SpeedBingoPopUp"), text);
    }
}

TEST(BingoPopUpServiceTests, ASecondRequestOpensOnlyAfterTheFirstHasClosed) {
    BingoPopUpFixture s;
    Answers shape, lucky;
    // Both requests are made before a frame passes, so the second has to wait behind the first.
    shape.Watch(s.service->ShowCustomShapePopup(Api::BitArray(), "Daub the four corners"));
    lucky.Watch(s.service->ShowNotEnoughLuckyCoinsPopUp());
    s.Frames(3);
    EXPECT_TRUE(s.IsOpen("BingoShapePopUp"));
    EXPECT_EQ(s.Description("BingoShapePopUp"), "Daub the four corners");
    EXPECT_EQ(s.Find("NotEnoughLuckyCoinsPopUp"), nullptr);
    s.Find("BingoShapePopUp")->Close();
    // The answer comes with the close itself, while the animation is still to play.
    EXPECT_EQ(shape.count, 1);
    s.FinishClosing();
    EXPECT_TRUE(s.IsOpen("NotEnoughLuckyCoinsPopUp"));
    // Opening is no answer: the second stream stays silent until its pop-up ends.
    EXPECT_EQ(lucky.count, 0);
}

// Through the contract, as a show game holds the round screen's pop-ups: each lock holds a request back
// until the last is let go, and an open pop-up counts until its close animation has ended.
TEST(BingoPopUpServiceTests, LocksTakenThroughTheContractHoldRequestsBackUntilTheLastIsLetGo) {
    BingoPopUpFixture s;
    IBingoPopUpViewModel& popUps = *s.service;
    EXPECT_FALSE(popUps.IsAnyPopupOpened());
    // Locks are counted rather than switched: two taken and one released leave one, and the
    // request opens only when the count is back at zero.
    popUps.SetPopUpsLocked(true);
    popUps.SetPopUpsLocked(true);
    Answers shape;
    shape.Watch(s.service->ShowCustomShapePopup(Api::BitArray(), "Daub the four corners"));
    s.Frames(3);
    popUps.SetPopUpsLocked(false);
    s.Frames(3);
    EXPECT_EQ(s.Find("BingoShapePopUp"), nullptr) << "one lock is still held";
    // A request held back by a lock does not count as an open pop-up.
    EXPECT_FALSE(popUps.IsAnyPopupOpened());
    popUps.SetPopUpsLocked(false);
    s.Frames(3);
    EXPECT_TRUE(s.IsOpen("BingoShapePopUp"));
    EXPECT_TRUE(popUps.IsAnyPopupOpened());
    s.Find("BingoShapePopUp")->Close();
    EXPECT_TRUE(popUps.IsAnyPopupOpened()) << "still closing";
    s.FinishClosing();
    EXPECT_FALSE(popUps.IsAnyPopupOpened());
}

TEST(BingoPopUpServiceTests, CloseActionsRunWhenTheirPopUpCloses) {
    using Show = Rx::Observable<Rx::Unit> (BingoPopUpService::*)(IBingoPopUpViewModel::Action);
    // The six methods share one signature, so a member pointer lets a single loop run them. Each
    // case pairs a method with the name its pop-up is found by.
    const std::vector<std::pair<Show, std::string>> cases = {
        {&BingoPopUpService::ShowLogInPromptPopUp, "LogInPromptPopUp"},
        {&BingoPopUpService::ShowChatPopup, "ChatPopUp"},
        {&BingoPopUpService::ShowBingoBuddyInfoPopup, "BingoBuddyInfoPopUp"},
        {&BingoPopUpService::ShowRateUsPopup, "RateUsPopUp"},
        {&BingoPopUpService::ShowPlaySlotsPopup, "PlaySlotsPopUp"},
        {&BingoPopUpService::ShowChangeNamePopUp, "ChangeNamePopUp"},
    };
    for (const auto& [show, name] : cases) {
        BingoPopUpFixture s;
        int closed = 0;
        Answers answer;
        // The action and the stream are separate signals, and both must fire exactly once at the
        // close.
        answer.Watch((s.service->*show)([&closed] { ++closed; }));
        s.Frames(2);
        ASSERT_TRUE(s.IsOpen(name)) << name;
        EXPECT_EQ(closed, 0) << name;
        s.Find(name)->Close();
        EXPECT_EQ(closed, 1) << name;
        EXPECT_EQ(answer.count, 1) << name;
    }
}

TEST(BingoPopUpServiceTests, ForceCloseClosesTheOpenWaitingFlowPopUpAndForgetsIt) {
    BingoPopUpFixture s;
    // With nothing open the call closes nothing, but it still logs its three entries as null.
    s.service->ForceCloseWaitingFlowPopUps();
    EXPECT_TRUE(s.console.Contains("#waitingflow ForceCloseWaitingFlowPopUps() null, null, null"));

    int rateUsClosed = 0;
    int nameClosed = 0;
    Answers rateUs, name;
    rateUs.Watch(s.service->ShowRateUsPopup([&] { ++rateUsClosed; }));
    name.Watch(s.service->ShowChangeNamePopUp([&] { ++nameClosed; }));
    s.Frames(2);
    // Only an opened pop-up is remembered as active, so the queued change-name request is not yet
    // within reach of a forced close.
    ASSERT_NE(s.service->ActiveRateUsPopUp(), nullptr);
    EXPECT_EQ(s.service->ActiveChangeNamePopUp(), nullptr) << "it waits behind the rate-us pop-up";

    s.service->ForceCloseWaitingFlowPopUps();
    EXPECT_TRUE(s.console.Contains("#waitingflow ForceCloseWaitingFlowPopUps() RateUsPopUp, null, null"));
    EXPECT_EQ(rateUsClosed, 1);
    EXPECT_EQ(rateUs.count, 1);
    // The service forgets the pop-up at once, before its animation has ended, so a second forced
    // close cannot reach it.
    EXPECT_EQ(s.service->ActiveRateUsPopUp(), nullptr);

    // The close animation has to end before the waiting change-name pop-up gets its turn.
    s.FinishClosing();
    ASSERT_NE(s.service->ActiveChangeNamePopUp(), nullptr);
    s.service->ForceCloseWaitingFlowPopUps();
    EXPECT_EQ(nameClosed, 1);
    s.service->ForceCloseWaitingFlowPopUps();
    EXPECT_EQ(nameClosed, 1) << "a closed pop-up is not closed again";
    EXPECT_EQ(rateUsClosed, 1);
}

// One button of the late-join pop-up, named by its object under Rim/Panel, with the two values its
// press must pass to the confirmation callback.
struct LateJoinCase {
    const char* tap;
    bool waitForNextRound;
    bool selectionMade;
};

TEST(BingoPopUpServiceTests, LateJoinButtonsAnswerJoinNowWaitOrNothing) {
    // Joining now passes false for both values and waiting passes true for both.
    const std::vector<LateJoinCase> cases = {{"BTN_Confirm", false, false}, {"BTN_Wait", true, true}};
    for (const LateJoinCase& row : cases) {
        BingoPopUpFixture s;
        s.round->bingoLeft.SetValue(4);
        // With the threshold invalid the pop-up would confirm itself, and the button's own answer
        // could not be told apart.
        s.round->isLateRoundJoinBingoThresholdValid = true;
        std::vector<std::pair<bool, bool>> confirmed;
        Answers answer;
        answer.Watch(s.service->ShowLateRoundJoinConfirmationPopUp(
            [&](bool wait, bool selection) { confirmed.emplace_back(wait, selection); }));
        s.Frames(3);
        auto* view = s.Find<LateRoundJoinConfirmationPopUpView>(LateJoin);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_bingoLeftText->Text(), "4 BINGOS");
        view->Object().Find(std::string("Rim/Panel/") + row.tap)->GetComponent<Engine::Button>()->Press();
        // Asserted before the first entry is read, as an empty list would make that read invalid.
        ASSERT_EQ(confirmed.size(), 1u) << row.tap;
        EXPECT_EQ(confirmed[0], std::make_pair(row.waitForNextRound, row.selectionMade)) << row.tap;
        EXPECT_EQ(answer.count, 1) << row.tap;
    }
    BingoPopUpFixture s;
    s.round->bingoLeft.SetValue(4);
    s.round->isLateRoundJoinBingoThresholdValid = true;
    int confirmations = 0;
    Answers answer;
    answer.Watch(s.service->ShowLateRoundJoinConfirmationPopUp([&](bool, bool) { ++confirmations; }));
    s.Frames(3);
    // The close button ends the request without a choice: the stream answers, but the confirmation
    // callback is not run.
    s.Find(LateJoin)->_closeButton->Press();
    EXPECT_EQ(confirmations, 0) << "closing buys nothing";
    EXPECT_EQ(answer.count, 1);
}

TEST(BingoPopUpServiceTests, LateJoinConfirmsItselfWhenBingosFallBelowTheThreshold) {
    BingoPopUpFixture s;
    s.round->bingoLeft.SetValue(5);
    s.round->isLateRoundJoinBingoThresholdValid = true;
    std::vector<std::pair<bool, bool>> confirmed;
    Answers answer;
    answer.Watch(s.service->ShowLateRoundJoinConfirmationPopUp(
        [&](bool wait, bool selection) { confirmed.emplace_back(wait, selection); }));
    s.Frames(3);
    // The count drops from 5 to 4 with the threshold still valid, so the pop-up stays.
    s.round->bingoLeft.SetValue(4);
    EXPECT_TRUE(confirmed.empty()) << "still above the threshold";
    // The flag is a plain field that notifies nobody; the pop-up reads it when the count changes.
    // It therefore has to be set before the count, or the change to 3 would still find it valid.
    s.round->isLateRoundJoinBingoThresholdValid = false;
    s.round->bingoLeft.SetValue(3);
    ASSERT_EQ(confirmed.size(), 1u);
    // Confirming by itself gives the same values as the join-now button.
    EXPECT_EQ(confirmed[0], std::make_pair(false, false));
    EXPECT_EQ(answer.count, 1);
    s.round->bingoLeft.SetValue(2);
    EXPECT_EQ(confirmed.size(), 1u) << "the closing pop-up no longer watches the round";
}

TEST(BingoPopUpServiceTests, APopUpWhoseRuleIsMetWhenItOpensStillAnswers) {
    // Opened with the rule already met, the pop-up ends a frame later and its caller hears of it.
    BingoPopUpFixture s;
    s.round->bingoLeft.SetValue(2);
    // The threshold is already invalid when the request is made, so no later change of the count
    // is needed to end the pop-up.
    s.round->isLateRoundJoinBingoThresholdValid = false;
    int confirmations = 0;
    Answers lateJoin, wait;
    lateJoin.Watch(s.service->ShowLateRoundJoinConfirmationPopUp([&](bool, bool) { ++confirmations; }));
    s.Frames(4);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(lateJoin.count, 1);

    // The first pop-up must be gone before the second can open. Its rule is a different one: no
    // bingos left, whatever the threshold flag says.
    s.FinishClosing();
    s.round->bingoLeft.SetValue(0);
    wait.Watch(s.service->ShowWaitForNextRoundPopUp());
    s.Frames(4);
    EXPECT_EQ(wait.count, 1);
    EXPECT_FALSE(s.IsOpen("WaitForNextRoundPopUp"));
}

TEST(BingoPopUpServiceTests, WaitForNextRoundCountsBingosAndClosesAtNone) {
    BingoPopUpFixture s;
    s.round->bingoLeft.SetValue(3);
    Answers answer;
    answer.Watch(s.service->ShowWaitForNextRoundPopUp());
    s.Frames(3);
    auto* view = s.Find<WaitForNextRoundPopUpView>("WaitForNextRoundPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_bingoLeftText->Text(), "3 BINGOS");
    s.round->bingoLeft.SetValue(1);
    // The label changes as soon as the value is set, and one bingo takes the singular.
    EXPECT_EQ(view->_bingoLeftText->Text(), "1 BINGO");
    EXPECT_EQ(answer.count, 0);
    s.round->bingoLeft.SetValue(-1);
    // A count below zero is shown as 0, in the singular, and closes the pop-up just as zero does.
    EXPECT_EQ(view->_bingoLeftText->Text(), "0 BINGO");
    EXPECT_EQ(answer.count, 1);
}

// The prompt is a reward pop-up paying the configuration's log-in prompt reward; closing it or a log-in
// button collects nothing, since the reward comes with the log-in.
TEST(BingoPopUpServiceTests, TheLogInPromptShowsTheConfiguredRewardAndClosesWithoutCollecting) {
    Api::ClientConfig config;
    // Calling the mutable accessors makes these two messages present in the configuration even
    // though no field in them is set.
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://game.invalid/");
    Api::RewardItem& credits = *config.add_login_prompt_reward();
    credits.set_item_id(Api::BingoCredits);
    credits.set_amount(40);
    BingoPopUpFixture s;
    // Set before the request, so that the prompt finds the reward of 40 credits when it is built.
    Framework::Config::SetClientConfig(&config);
    int closed = 0;
    Answers answer;
    answer.Watch(s.service->ShowLogInPromptPopUp([&closed] { ++closed; }));
    s.Frames(2);
    // Find returns the base view by default, and the cast also checks that the prompt really is
    // the log-in reward view.
    auto* prompt = dynamic_cast<Application::LogInPromptRewardPopUpView*>(s.Find("LogInPromptPopUp"));
    ASSERT_NE(prompt, nullptr);
    std::vector<std::string> shown;
    for (Application::ARewardItemView* tile : prompt->_rewardView->SortedViews()) {
        // Inactive tiles are left out, so the list holds what a player would see, as name and
        // amount.
        if (tile->Object().ActiveSelf()) {
            shown.push_back(tile->Object().Name() + " " + std::to_string(tile->Amount()));
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Reward_BingoCredits 40"});
    prompt->Close();
    EXPECT_EQ(closed, 1);
    // Neither a collection under way nor a hold in the inventory may remain, which shows that
    // closing granted nothing.
    EXPECT_FALSE(prompt->IsCollecting());
    EXPECT_TRUE(s.inventory->holds.empty());
    // The configuration is reached through static calls and shared by the whole process, so it is
    // put back for the tests that follow.
    Framework::Config::ResetToDefaults();
}

}  // namespace
}  // namespace Tovak::BingoClient
