// Every contract, null object and fake compiles on its own include line; the null pop-ups complete at once.
#include "bingo/contracts/AutoDaubType.h"
#include "bingo/contracts/BoosterState.h"
#include "bingo/contracts/GameState.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ICardViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IGameViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeAutoBuyService.h"
#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "bingo/contracts/testing/FakeBingoBuddyViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeBoostersViewModel.h"
#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/contracts/testing/FakeContainerViewModel.h"
#include "bingo/contracts/testing/FakeGameViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/contracts/testing/FakeLuckyDaubViewModel.h"
#include "bingo/contracts/testing/FakeMultiplierCardsService.h"
#include "bingo/contracts/testing/FakePowerUpsStore.h"
#include "bingo/contracts/testing/FakeRoundCompanions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

// Subscribes to five pop-ups and counts what arrives, while the callbacks passed to two of them
// record whether they were run.
TEST(BingoContractsTest, TheNullPopUpsCompleteAtOnceAndCallNoAction) {
    NullBingoPopUpViewModel popUps;
    bool called = false;
    int values = 0;
    // The braced list needs one common type, so each call here must return the same kind of
    // observable. A pop-up added to the list also raises the count expected below.
    for (const auto& shown : {popUps.WaitForAllPopUps(), popUps.ShowWaitForNextRoundPopUp(),
                              popUps.ShowRateUsPopup([&] { called = true; }),
                              popUps.ShowLateRoundJoinConfirmationPopUp([&](bool, bool) { called = true; }),
                              popUps.ShowSpeedBingoPopUp(30, true)}) {
        // The subscription is dropped straight away, so a value that came later would be missed.
        // The count therefore proves that each value arrives during Subscribe.
        shown.Subscribe([&](Rx::Unit) { ++values; }).Dispose();
    }
    EXPECT_EQ(values, 5);
    // Completing must not pass for an answer: neither the rating callback nor the late-join
    // confirmation may have run.
    EXPECT_FALSE(called);
}

// Schedules two watchdogs and stops one, to show that a handle ends only its own watchdog and that
// schedules and disposals share one log in call order.
TEST(BingoContractsTest, AWatchdogHandleStopsItOnce) {
    FakeContainerViewModel container;
    Rx::Disposable first = container.ScheduleNextBallCallDue(Core::TimeSpan::FromSeconds(9));
    // The half second checks that fractions survive in the log text, next to the whole 9 of the
    // first watchdog.
    Rx::Disposable second = container.ScheduleNextBallCallDue(Core::TimeSpan::FromSeconds(29.5));
    first.Dispose();
    // Repeated on purpose: it must add nothing, so the log below holds a single
    // "DisposeNextBallCallDue(9s)".
    first.Dispose();
    // Read while second is still undisposed; once it is disposed too, the list would be empty.
    EXPECT_THAT(container.RunningWatchdogs(), ::testing::ElementsAre(Core::TimeSpan::FromSeconds(29.5)));
    EXPECT_THAT(*container.calls,
                ::testing::ElementsAre("ScheduleNextBallCallDue(9s)", "ScheduleNextBallCallDue(29.5s)",
                                       "DisposeNextBallCallDue(9s)"));
    // Comes after the log check, because this disposal adds a fourth entry,
    // "DisposeNextBallCallDue(29.5s)".
    second.Dispose();
}

// Reads the multiplier before and after the hard set, so the 5 is known to come from the call and
// not from the starting entry, which has 1.
TEST(BingoContractsTest, TheFakeMultiplierServiceHardSetsTheCurrentValue) {
    FakeMultiplierCardsService multipliers;
    EXPECT_EQ(multipliers.CurrentMultiplier().multiplier(), 1);
    multipliers.MultiplierHardSet(5);
    multipliers.SetDisabledMultipliers({2, 3});
    EXPECT_EQ(multipliers.CurrentMultiplier().multiplier(), 5);
    // ElementsAre checks the number of entries as well as their order, so this also shows that
    // reading CurrentMultiplier is not logged.
    EXPECT_THAT(*multipliers.calls,
                ::testing::ElementsAre("MultiplierHardSet(5)", "SetDisabledMultipliers(2,3)"));
}

// Joins two fakes on one log, so that the order of actions across the round and its pop-ups can be
// checked, which two separate logs could not show.
TEST(BingoContractsTest, TheFakeRoundRecordsThePlayersActionsInOneLog) {
    FakeBingoViewModel round;
    FakeBingoPopUpViewModel popUps;
    // Has to come before the first pop-up is shown: an entry made earlier would sit in the pop-up
    // fake's own log and be missing from the round's.
    popUps.calls = round.calls;
    round.DaubCell(1, 7);
    round.CallBingo(1, false);
    popUps.ShowSpeedBingoPopUp(30, true).Subscribe().Dispose();
    round.PurchaseCardPackage(2, true, false, false).Subscribe().Dispose();
    // The pop-up's entry must stand between the round's own entries, third of four, exactly where
    // it was called.
    EXPECT_THAT(*round.calls, ::testing::ElementsAre("DaubCell(1, 7)", "CallBingo(1, false)",
                                                     "ShowSpeedBingoPopUp(30, true)",
                                                     "PurchaseCardPackage(2, true, false, false)"));
}

// Takes the switch on and then off, and checks that the trigger names given with each call reach
// the log.
TEST(BingoContractsTest, TheFakeAutoBuySwitchMovesAndRecordsItsTriggers) {
    FakeAutoBuyService autoBuy;
    autoBuy.EnableAutoBuy("manually");
    // Checked between the two calls, because the final state alone could not show that the switch
    // had ever been on.
    EXPECT_TRUE(autoBuy.IsAutoBuyActive());
    autoBuy.DisableAutoBuy("credits", true);
    autoBuy.ResetAutoBuyCountdown();
    // Read after the countdown reset, so it also shows that the reset does not turn the switch
    // back on.
    EXPECT_FALSE(autoBuy.IsAutoBuyActive());
    EXPECT_THAT(*autoBuy.calls,
                ::testing::ElementsAre("EnableAutoBuy(manually)", "DisableAutoBuy(credits, true)",
                                       "ResetAutoBuyCountdown"));
    // The store fake keeps a counter and no log, so it is checked by its number of openings.
    FakePowerUpsStore store;
    store.OpenPowerUpsStore();
    EXPECT_EQ(store.openings, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
