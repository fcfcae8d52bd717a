/*
 * Plays the part of a slot game against its host container, with no game on screen: tests pay for
 * a spin, have the request answered, roll the payout and finish, calling the container directly.
 * HostFixture hands the container a played game and fakes for the spin request, the inventory, the
 * pop-ups and the coin counter. The counter reads the same inventory the container changes, so a
 * test can compare the balance with the amount on show. The payout calls keep one order:
 * PayForSpin, StartPayoutRoll, RollPayout for each increment, FinalizePayoutRoll, then
 * FinalizeSpin where the test goes that far.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "net/IBingoSlotApiService.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Subject.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotFreeSpinsState.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotOutcome.pb.h"
#include "protocol/common/SlotOutcomeSymbol.pb.h"
#include "protocol/common/SlotPayline.pb.h"
#include "protocol/common/SlotReel.pb.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::Application {
namespace {

// "slots/spin" answered by the test: each spin waits for Reply or Fail; the requests are recorded.
class ScriptedSlotApi final : public Net::IBingoSlotApiService {
public:
    // Records the request as "id@bet", then hands out a new subject. The caller's reply and
    // `pending` share that subject, so emitting on `pending` answers the caller. A second spin
    // replaces `pending`, after which the first can no longer be answered through it.
    Net::ApiReply<Api::SlotGameSpinResponse> Spin(Api::SlotGameId id, int betPerLine) override {
        asked.push_back(std::to_string(static_cast<int>(id)) + "@" + std::to_string(betPerLine));
        // A subject that has completed emits nothing more, so each request needs its own.
        pending = Rx::Subject<std::shared_ptr<Api::SlotGameSpinResponse>>();
        return pending;
    }
    // Useful only after Spin has been called; emitting earlier reaches no spin.
    Rx::Subject<std::shared_ptr<Api::SlotGameSpinResponse>> pending;
    std::vector<std::string> asked;
};

// The top bar's coin counter as the host drives it: set from the inventory at the roll's start, counted up
// by the roll, and back on the inventory's balance once released; the highest amount it showed is kept.
class ShownCoins final : public Framework::IFlyingTokenViewModel {
public:
    explicit ShownCoins(const Framework::FakeInventoryViewModel& inventory) : inventory_(inventory) {}

    void SetStartValues() override { Show(inventory_.coins.Value()); }
    // Completes at once and leaves the counter alone, so a caller waiting for the volley is not
    // held up.
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId, Engine::Vector2, int, int, float, float, float,
                                                 float, float) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float) override {}
    // Adds to the amount on show, not to the inventory. An increment granted on top of a balance
    // that already holds the win therefore overshoots and stays visible in `highest`.
    void GrantCoins(int amount) override { Show(shown + amount); }
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}
    // Only recorded: a held counter still follows Show, so tests read `held` to learn whether the
    // hold was given back.
    void RetainCoins() override { held = true; }
    // Jumps back to the inventory's balance, which would hide an overshoot in `shown`; `highest`
    // still keeps it.
    void ReleaseCoins() override {
        held = false;
        Show(inventory_.coins.Value());
    }

    // Stays 0 until the first Show, whatever the inventory holds.
    std::int64_t shown = 0;
    std::int64_t highest = 0;
    bool held = false;

private:
    // Every change of the amount passes through here, so `highest` misses none.
    void Show(std::int64_t amount) {
        shown = amount;
        highest = std::max(highest, amount);
    }

    // A reference keeps nothing alive: the inventory must outlast the counter's use.
    const Framework::FakeInventoryViewModel& inventory_;
};

// The container playing Goldvale (bets per line 1, 2 and 5) with the free-spin state given.
struct HostFixture {
    // Both counts at zero mean no free spins are waiting and no series is under way.
    explicit HostFixture(int freeSpinsLeft = 0, int freeSpinsDone = 0) {
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        container =
            &SlotContainerTemplates::Build(canvas.CreateChild<Engine::RectTransform>("Lobby").Object(),
                                           canvas.CreateChild<Engine::RectTransform>("Controls").Object());
        container->Init(roundEngine, api, {}, {}, {}, {}, {}, {}, {},
                        std::shared_ptr<Framework::IInventoryViewModel>(inventory),
                        std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps),
                        std::shared_ptr<Net::IBingoSlotApiService>(slotApi),
                        std::shared_ptr<Framework::IFlyingTokenViewModel>(tokens));
        container->Initialize();
        // The game is described by hand and given to SetPlayedGame, so these tests load no
        // package.
        auto game = std::make_shared<Api::SlotGameConfig>();
        game->set_id(Api::goldvale);
        for (const int bet : {1, 2, 5}) {
            game->add_bets_per_line(bet);
        }
        // Three strips of three symbols, so 0 to 2 are the valid stops; FreeSpinsReply uses 2, 0
        // and 1.
        for (int reel = 0; reel < 3; ++reel) {
            Api::SlotReel& strip = *game->add_reels();
            for (const char* code : {"A", "B", "Wild"}) {
                strip.add_reel_symbols(code);
            }
        }
        game->mutable_free_spins_state()->set_free_spins_left(freeSpinsLeft);
        game->mutable_free_spins_state()->set_free_spins_done(freeSpinsDone);
        container->SetPlayedGame(game);
        // The starting balance of 100; tests needing another overwrite it before they pay.
        inventory->coins.SetValue(100);
    }
    // The body runs before the members are destroyed, so the container is disposed while the scene
    // still stands.
    ~HostFixture() { container->Dispose(); }

    // A reply with one free-spins outcome, on reel 1 at position 2, and no payline set. Only the
    // spins left vary; the 3 done and the 4 XP are fixed, and the retrigger test expects exactly
    // these.
    static std::shared_ptr<Api::SlotGameSpinResponse> FreeSpinsReply(int left) {
        auto reply = std::make_shared<Api::SlotGameSpinResponse>();
        for (const int stop : {2, 0, 1}) {
            reply->add_reel_stops(stop);
        }
        Api::SlotOutcome& outcome = *reply->add_outcomes();
        outcome.set_type(Api::SlotOutcomeType::free_spins);
        outcome.set_free_spins(10);
        Api::SlotOutcomeSymbol& cell = *outcome.add_combination();
        cell.set_reel_index(1);
        cell.set_reel_position(2);
        reply->mutable_free_spins_state()->set_free_spins_left(left);
        reply->mutable_free_spins_state()->set_free_spins_done(3);
        reply->set_xp(4);
        return reply;
    }

    Engine::Testing::SceneFixture f;
    SlotContainerService* container = nullptr;
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<ScriptedSlotApi> slotApi = std::make_shared<ScriptedSlotApi>();
    // Must stay declared after `inventory`: members are initialised in declaration order, and this
    // one dereferences it.
    std::shared_ptr<ShownCoins> tokens = std::make_shared<ShownCoins>(*inventory);
};

TEST(SlotHostingTest, APaidSpinTakesItsBetUnderAHoldAndAFreeOneTakesNothing) {
    struct Case {
        const char* name;
        std::int64_t coins;
        bool free;
        bool paid;
        std::int64_t left;
    };
    // At a price of 30, 100 coins leave 70, while 20 coins are too few and stay untouched. The
    // free spin goes through on an empty balance.
    for (const Case& c : {Case{"paid", 100, false, true, 70}, Case{"short", 20, false, false, 20},
                          Case{"free with no coins", 0, true, true, 0}}) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.inventory->coins.SetValue(c.coins);
        EXPECT_EQ(host.container->PayForSpin(30, c.free), c.paid);
        EXPECT_EQ(host.inventory->coins.Value(), c.left);
        // A free spin takes the hold as well, though it costs nothing; a refused one takes none.
        EXPECT_EQ(host.inventory->holds, c.paid ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST(SlotHostingTest, ARetriggerDuringASeriesCountsTheFreeSpinsItAdded) {
    struct Case {
        const char* name;
        int left;
        int done;
        int reSpins;
    };
    // The reply leaves 12 spins where 5 were left, so 7 were added. With none done yet the same
    // rise opens a series instead of extending it, and counts 0.
    for (const Case& c : {Case{"in a series", 5, 2, 7}, Case{"outside a series", 5, 0, 0}}) {
        SCOPED_TRACE(c.name);
        HostFixture host(c.left, c.done);
        int xpSeen = 0;
        auto xp = host.container->XpReward().Subscribe([&](int) { ++xpSeen; });
        bool spun = false;
        // The argument is an index into the bets 1, 2 and 5, so 2 asks for 5 per line; the 1
        // before the "@" is Goldvale's id.
        auto spin = host.container->Spin(2).Subscribe([&](Rx::Unit) { spun = true; });
        EXPECT_EQ(host.slotApi->asked, (std::vector<std::string>{"1@5"}));
        host.slotApi->pending.EmitAndComplete(HostFixture::FreeSpinsReply(12));
        // The reply is handled inside the emit, so no frame has to pass before the results are
        // read.
        EXPECT_TRUE(spun);
        EXPECT_EQ(host.container->FreeSpinsReSpins(), c.reSpins);
        EXPECT_EQ(host.container->FreeSpinsLeft(), 12);
        EXPECT_EQ(host.container->FreeSpinsDone(), 3);
        EXPECT_EQ(host.container->ReelStops(), (std::vector<int>{2, 0, 1}));
        ASSERT_EQ(host.container->Outcomes().size(), 1u);
        const Slots::ISlotOutcome& outcome = *host.container->Outcomes()[0];
        EXPECT_EQ(outcome.SlotOutcomeType(), Slots::SlotOutcomeType::FreeSpins);
        EXPECT_FALSE(outcome.Payline().has_value());
        EXPECT_EQ(outcome.Combination(), (std::vector<Slots::SlotCell>{{1, 2}}));
        EXPECT_EQ(host.container->XpReward().Value(), 4);
        // A lower bound, so a repeated notification does not fail the test.
        EXPECT_GE(xpSeen, 2);
        xp.Dispose();
        spin.Dispose();
    }
}

TEST(SlotHostingTest, AFailedSpinFailsOnlyOnceItsPopUpIsClosed) {
    HostFixture host;
    Rx::Subject<Rx::Unit> closed;
    // The pop-up's result is this subject, which lets the test decide when the player closes it.
    host.popUps->result = closed;
    bool requestError = false;
    auto spin = host.container->Spin(0).Subscribe([](Rx::Unit) {},
                                                  [&](std::exception_ptr error) {
                                                      // An exception_ptr shows its type only when
                                                      // rethrown. Any other type is swallowed and leaves
                                                      // the flag false, so the last expectation fails.
                                                      try {
                                                          std::rethrow_exception(error);
                                                      } catch (const SlotClient::SpinRequestErrorException&) {
                                                          requestError = true;
                                                      } catch (...) {
                                                      }
                                                  },
                                                  [] {});
    host.slotApi->pending.OnError(std::make_exception_ptr(std::runtime_error("network down")));
    EXPECT_EQ(
        host.popUps->errorIds,
        (std::vector<Framework::GenericErrorPopupId>{Framework::GenericErrorPopupId::SomethingWentWrong}));
    // The pop-up is open by now, yet the spin must not have failed: the error waits for the
    // closing.
    EXPECT_FALSE(requestError);
    closed.EmitAndComplete(Rx::Unit{});
    EXPECT_TRUE(requestError);
    spin.Dispose();
}

TEST(SlotHostingTest, TheWinIsAddedLocallyAndTheSpinEndsReadingTheServersInventory) {
    HostFixture host;
    ASSERT_TRUE(host.container->PayForSpin(30, false));
    host.container->StartPayoutRoll();
    host.container->RollPayout(100);
    host.container->FinalizePayoutRoll(250);
    // The balance ends at 320: the 100 rolled is part of the 250 won and only moves the counter.
    EXPECT_EQ(host.inventory->coins.Value(), 100 - 30 + 250);
    bool finalized = false;
    auto end = host.container->FinalizeSpin().Subscribe([&](Rx::Unit) { finalized = true; });
    EXPECT_TRUE(finalized);
    // The hold taken by the payment has been released by the end of the spin.
    EXPECT_EQ(host.inventory->holds, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.inventory->updates.size(), 1u);
    end.Dispose();
}

// The server credits a win with the spin, so a refresh of the inventory while the spin plays already holds
// it: before the roll, during it, or not at all. The win is credited once and the counter never shows more
// than the player has.
TEST(SlotHostingTest, AWinTheServersBalanceAlreadyHoldsIsNotCreditedOrCountedAgain) {
    struct Case {
        const char* name;
        int refreshAfterSteps;  // -1: no refresh while the spin plays
    };
    // 9,500 less the bet of 100 is 9,400; the win of 2,000 brings it to 11,400.
    const std::int64_t paid = 9'400;
    const std::int64_t won = 11'400;
    for (const Case& c : {Case{"refreshed as the spin lands", 0}, Case{"refreshed during the roll", 2},
                          Case{"not refreshed", -1}}) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.inventory->coins.SetValue(9'500);
        // Skip(1) drops the balance current at subscription, so the journal starts with the
        // payment.
        std::vector<std::int64_t> balances;
        auto journal =
            host.inventory->coins.Skip(1).Subscribe([&](std::int64_t v) { balances.push_back(v); });
        ASSERT_TRUE(host.container->PayForSpin(100, false));
        // Step 0 falls before the roll and step n after the nth increment; -1 matches none of
        // them.
        const auto refresh = [&](int step) {
            if (step == c.refreshAfterSteps) {
                host.inventory->coins.SetValue(won);
            }
        };
        refresh(0);
        host.container->StartPayoutRoll();
        for (int step = 1; step <= 4; ++step) {
            // Four increments of 500 make up the 2,000. Were one added to an already refreshed
            // 11,400, the counter would show 11,900.
            host.container->RollPayout(500);
            EXPECT_LE(host.tokens->shown, won) << "step " << step;
            refresh(step);
        }
        host.container->FinalizePayoutRoll(2'000);
        EXPECT_FALSE(host.tokens->held);
        EXPECT_EQ(host.inventory->coins.Value(), won);
        EXPECT_EQ(host.tokens->shown, won);
        // The release has already put `shown` right, so only the highest amount can reveal an
        // overshoot during the roll.
        EXPECT_LE(host.tokens->highest, won);
        // Exactly two changes: crediting the win again after a refresh would add a third entry,
        // 13,400.
        EXPECT_EQ(balances, (std::vector<std::int64_t>{paid, won}));
        journal.Dispose();
    }
}

// Without a refresh the counter counts the whole payout up from the paid balance.
TEST(SlotHostingTest, TheRollCountsTheWinUpFromThePaidBalance) {
    HostFixture host;
    host.inventory->coins.SetValue(9'500);
    ASSERT_TRUE(host.container->PayForSpin(100, false));
    host.container->StartPayoutRoll();
    std::vector<std::int64_t> shown{host.tokens->shown};
    // Uneven increments that sum to 2,000: 9,400 + 825 is 10,225, + 1,063 is 11,288, + 112 is
    // 11,400.
    for (const int increment : {825, 1'063, 112}) {
        host.container->RollPayout(increment);
        shown.push_back(host.tokens->shown);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{9'400, 10'225, 11'288, 11'400}));
    host.container->FinalizePayoutRoll(2'000);
    EXPECT_EQ(host.inventory->coins.Value(), 11'400);
}

}  // namespace
}  // namespace Tovak::Application
