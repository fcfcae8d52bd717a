/*
 * Checks how the bonus view turns events of the round's view model into what is on screen: the
 * slot, the coins, the wheel, the scratch card and the fanfare. A test sets the fake model's round
 * and card, raises an event, steps the clock and then looks at the child views and at what was
 * written back to the model. The slot's stop leads back to the model as a write of the scheduled
 * flag, and the player's last pick as a cancelled wait. Some effects come at once and others a
 * frame later, so the steps between raising and checking are part of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/AText.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundRunDetails.pb.h"
#include "slots/orchard/ISlotBonusViewModel.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusSlotTemplates.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"

namespace Tovak::SlotClient {
namespace {

// The bonus round's view model as the view meets it: its events are the test's to raise, and each write of
// IsBonusGameScheduled is kept.
class FakeSlotBonusViewModel final : public ISlotBonusViewModel {
public:
    Core::Event<double>& Scheduled() override { return scheduled; }
    Core::Event<const std::vector<int>&>& SlotSpun() override { return slotSpun; }
    Core::Event<const std::vector<int>&, int>& WheelStarted() override { return wheelStarted; }
    Core::Event<const CardDetails&, int>& ScratchStarted() override { return scratchStarted; }
    Core::Event<const Reward&>& RewardsStarted() override { return rewardsStarted; }
    Core::Event<>& Finished() override { return finished; }
    // Returns what the test last stored, so the round and the card must be in place before the
    // event whose handling reads them.
    RunDetails BonusRoundDetails() const override { return details; }
    CardDetails BonusRoundCardDetails() const override { return card; }
    void SetIsBonusGameScheduled(bool value) override { scheduledWrites.push_back(value); }
    void CancelBonusRewardsDelay() override { ++cancels; }

    Core::Event<double> scheduled;
    Core::Event<const std::vector<int>&> slotSpun;
    Core::Event<const std::vector<int>&, int> wheelStarted;
    Core::Event<const CardDetails&, int> scratchStarted;
    Core::Event<const Reward&> rewardsStarted;
    Core::Event<> finished;
    RunDetails details;
    CardDetails card;
    // Keeps every write in order, repeats included. Comparing the whole list therefore also proves
    // how often the flag was written.
    std::vector<bool> scheduledWrites;
    int cancels = 0;
};

// Builds the slot and the bonus view in one scene. Without phases the title, wheel, scratch and
// fanfare views are left unassigned, which is enough for tests of the slot, its bar and the coins;
// tests that raise wheel, scratch or rewards events pass true.
struct BonusViewFixture {
    explicit BonusViewFixture(bool phases = false) {
        Engine::SceneObject& root = render.scene.CreateObject("Room");
        slot = &OrchardBonusSlotTemplates::Build(root, Engine::Vector3(0, 1, 0));
        slot->Init(Di::Optional<Framework::IAudioService>(audio));
        Engine::SceneObject& bonus = root.CreateChild("OrchardBonus");
        view = &bonus.AddComponent<OrchardBonusView>();
        if (phases) {
            view->_titleView = &OrchardBonusRoundTemplates::Title(bonus);
            view->_wheelView = &OrchardBonusRoundTemplates::Wheel(bonus);
            view->_scratchView = &OrchardBonusRoundTemplates::Scratch(bonus);
            // The scratch view works with the room's model, while the bonus view below is given
            // the round's. Daubs go to the first, round events come from the second.
            view->_scratchView->InitScratch(room, {});
            view->_fanfareView = &OrchardBonusRoundTemplates::Fanfare(bonus);
        }
        view->_slotView = slot;
        view->_slotAnticipation = &bonus.CreateChild("SlotAnticipation");
        view->_coinsTransition = &bonus.CreateChild("CoinsTransition");
        view->_getReadyAlert = &bonus.CreateChild("GetReadyAlert");
        view->_bonusCoinsSound = Engine::AudioClip::Create("Coins", 1, 8000, {0, 0});
        // All child views and the coin sound are assigned before the view is initialised and
        // before it is given the model whose events it will handle.
        view->Init(Di::Optional<Framework::IAudioService>(audio));
        view->InitBonus(nullptr, model);
        render.driver.Step();
    }
    void Run(double seconds) { render.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Steps once before looking at the state and returns false if the slot is still not Idle after
    // 1800 frames, 30 s at 60 frames a second.
    bool RunUntilSlotIdle() {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            render.driver.Step();
            if (slot->SlotGameState() == SlotGameState::Idle) {
                return true;
            }
        }
        return false;
    }
    OrchardBonusSlotProgressView& Bar() { return *slot->_progressView.Get(); }

    Engine::Testing::RenderFixture render;
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeSlotBonusViewModel> model = std::make_shared<FakeSlotBonusViewModel>();
    std::shared_ptr<FakeSlotViewModel> room = std::make_shared<FakeSlotViewModel>();
    OrchardBonusSlotView* slot = nullptr;
    OrchardBonusView* view = nullptr;
};

// Each full hundred is a level and the rest is the way to the next: 250 gives x2 and half a bar.
// An exact hundred shows the level just reached with a full bar, so 300 is x3 at full width and
// not x3 at zero. Below 100 the badge is off, and a negative number looks like 0.
TEST(OrchardBonusViewTest, TheQualificationNumberIsTheLevelsReachedAndTheWayToTheNext) {
    struct Case {
        int value;
        const char* multiplier;  // the completed badge's text, or none when it is off
        float share;             // of the bar's full width
    };
    const Case cases[] = {{50, nullptr, 0.5f}, {100, "x1", 1},  {250, "x2", 0.5f},
                          {300, "x3", 1},      {0, nullptr, 0}, {-50, nullptr, 0}};
    BonusViewFixture f;
    const float full = f.Bar().ProgressFullWidth();
    // One view serves all the cases, so the bar both grows and shrinks between them; the 0.6 s
    // lets it settle before it is measured.
    for (const Case& c : cases) {
        f.view->SetQualificationProgress(c.value);
        f.Run(0.6);
        EXPECT_NEAR(f.Bar()._progressRenderer->Size().x, full * c.share, 0.01) << c.value;
        EXPECT_EQ(f.Bar()._unlockedCompletedState->ActiveSelf(), c.multiplier != nullptr) << c.value;
        if (c.multiplier != nullptr) {
            EXPECT_EQ(f.Bar()._unlockedMultiplierText->Text(), c.multiplier) << c.value;
        }
    }
}

TEST(OrchardBonusViewTest, AStopWithEveryLetterOfAScheduledRoundWithACardSchedulesTheBonusGame) {
    for (const bool all : {true, false}) {
        BonusViewFixture f;
        // Round and card are present in both passes, so the missing fifth letter is the sole
        // difference between them.
        f.model->details = std::make_shared<Api::SlotRoomBonusRoundRunDetails>();
        f.model->card = std::make_shared<Api::SlotRoomBonusRoundCardDetails>();
        f.model->slotSpun.Raise(all ? std::vector<int>{1, 1, 1, 1, 1} : std::vector<int>{1, 1, 1, 1, 0});
        ASSERT_TRUE(f.RunUntilSlotIdle());
        // One element in the list means one write: a stop without all the letters still writes,
        // with false.
        EXPECT_EQ(f.model->scheduledWrites, std::vector<bool>{all});
        EXPECT_EQ(f.slot->Object().ActiveSelf(), !all);
        EXPECT_EQ(f.view->_slotAnticipation->ActiveSelf(), all);
    }
}

// The join's four letters still land (their anticipation runs seconds) when the round's five come: the
// latest state that found the slot spinning is spun to at its stop, and only that stop counts.
TEST(OrchardBonusViewTest, TheLatestStateThatFindsTheSlotSpinningIsSpunToAtItsStop) {
    struct Case {
        std::vector<std::vector<int>> whileSpinning;
        std::vector<int> landed;
        std::vector<bool> scheduled;
    };
    const Case cases[] = {
        {{{1, 1, 1, 1, 1}}, {1, 1, 1, 1, 1}, {true}},
        {{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}, {1, 1, 1, 1, 1}, {true}},
        {{{1, 1, 1, 1, 1}, {1, 1, 0, 0, 0}}, {1, 1, 0, 0, 0}, {false}},
        {{}, {1, 1, 1, 1, 0}, {false}},
    };
    for (const Case& c : cases) {
        BonusViewFixture f;
        f.model->details = std::make_shared<Api::SlotRoomBonusRoundRunDetails>();
        f.model->card = std::make_shared<Api::SlotRoomBonusRoundCardDetails>();
        int spins = 0;
        const Core::EventConnection counted = f.slot->OnStartSpin().Connect([&spins] { ++spins; });
        // Four letters make both last reels anticipated, which keeps this spin going for about 17
        // s. The states raised 1 and 2 s later therefore find the slot still spinning.
        f.model->slotSpun.Raise({1, 1, 1, 1, 0});
        for (const std::vector<int>& stops : c.whileSpinning) {
            f.Run(1);
            f.model->slotSpun.Raise(stops);
        }
        // Two anticipated landings run past the fixture's 30 s.
        ASSERT_TRUE(f.RunUntilSlotIdle() || f.RunUntilSlotIdle());
        // However many states arrive during the first spin, one more spin follows. In the third
        // case the five letters are replaced by 1, 1, 0, 0, 0 before the stop and are never spun
        // to.
        EXPECT_EQ(spins, c.whileSpinning.empty() ? 1 : 2);
        EXPECT_EQ(f.slot->ReelStops(), c.landed);
        // The list has a single entry even after two spins, so the first stop, which is followed
        // straight away by the waiting state, writes nothing.
        EXPECT_EQ(f.model->scheduledWrites, c.scheduled) << c.whileSpinning.size();
        EXPECT_EQ(f.slot->Object().ActiveSelf(), !c.scheduled.back());
    }
}

TEST(OrchardBonusViewTest, TheBonusStartPlaysTheCoinsBeforeTheWheelOrMarksTheSlotInProgress) {
    BonusViewFixture f;
    f.model->scheduled.Raise(4);
    // The event's number is the delay in seconds. The checks at 3.9 and 4.1 s bracket the start of
    // the coins, those at 6.9 and 7.1 s their end, so they show for about 3 s.
    f.Run(3.9);
    EXPECT_FALSE(f.view->_coinsTransition->ActiveSelf());
    f.Run(0.2);
    EXPECT_TRUE(f.view->_coinsTransition->ActiveSelf());
    f.Run(2.8);
    EXPECT_TRUE(f.view->_coinsTransition->ActiveSelf());
    f.Run(0.2);
    EXPECT_FALSE(f.view->_coinsTransition->ActiveSelf());

    // Without a card (or a wheel less than a second away) the idle slot shows the round in progress at once;
    // the round's end spins it back to five empty letters.
    f.model->scheduled.Raise(-1);
    EXPECT_TRUE(f.Bar()._inProgressState->ActiveSelf());
    f.model->finished.Raise();
    EXPECT_FALSE(f.Bar()._inProgressState->ActiveSelf());
    // The end of the round starts a spin, so the slot is not Idle here although its stops already
    // read as five zeros.
    EXPECT_NE(f.slot->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(f.slot->ReelStops(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(OrchardBonusViewTest, EachPhaseTakesOverOneFrameAfterItsEventAndANewerOneEndsAPendingSwitch) {
    BonusViewFixture f(true);
    const std::vector<int> wedges{5, 3, 4, 6, 3, 5, 4, 3, 6, 4, 5, 10};
    f.model->wheelStarted.Raise(wedges, 3);
    // The title changes while the event is being raised, whereas the slot is still visible until
    // the steps below have run.
    EXPECT_EQ(f.view->_titleView->_animator->GetInteger("state"), 1);
    EXPECT_TRUE(f.slot->Object().ActiveSelf());
    f.render.driver.Step();
    f.render.driver.Step();
    EXPECT_FALSE(f.slot->Object().ActiveSelf());
    EXPECT_EQ(f.view->_wheelView->SpinIndex(), 3);

    // A card event before the wheel's switch ran: the wheel is never shown, the card is.
    BonusViewFixture g(true);
    auto card =
        std::make_shared<const Api::SlotRoomBonusRoundCardDetails>(*Testing::BonusRoundFixture::Card(false));
    // Both events are raised with no frame between them, so the wheel's switch is still pending
    // when the card's event replaces it.
    g.model->wheelStarted.Raise(wedges, 3);
    g.model->scratchStarted.Raise(card, 30);
    g.Run(1);
    // The index is still -1, so this wheel has not been spun; in the first half of the test it
    // took the index from the event.
    EXPECT_EQ(g.view->_wheelView->SpinIndex(), -1);
    // Compares pointers: the scratch view holds the very card that was raised, not a copy of it.
    EXPECT_EQ(g.view->_scratchView->Card(), card);
    EXPECT_EQ(g.view->_scratchView->_animator->GetInteger("state"), 1);
}

TEST(OrchardBonusViewTest, ThePlayersLastPickEndsTheWaitForTheRewardsOnce) {
    BonusViewFixture f(true);
    auto card =
        std::make_shared<Api::SlotRoomBonusRoundCardDetails>(*Testing::BonusRoundFixture::Card(false));
    // With a single player number left, the first tap is also the player's last pick. The card is
    // a copy made for this test, so cutting it down affects no other.
    while (card->player_numbers_size() > 1) {
        card->mutable_player_numbers()->RemoveLast();
    }
    f.model->scratchStarted.Raise(card, 30);
    f.Run(3);
    ASSERT_TRUE(f.view->_scratchView->IsInputAllowed());
    f.view->_scratchView->_cardView->Cell(3)->_daubButton->Press();
    // This second tap comes after the card is used up and must not cancel the wait again, which
    // the count of 1 confirms.
    f.view->_scratchView->_cardView->Cell(4)->_daubButton->Press();
    f.render.driver.Step();
    EXPECT_EQ(f.model->cancels, 1);
}

TEST(OrchardBonusViewTest, TheRewardsReplayThePlayersCardOrOnlyHideItWithoutAReward) {
    for (const bool withReward : {true, false}) {
        BonusViewFixture f(true);
        auto card =
            std::make_shared<Api::SlotRoomBonusRoundCardDetails>(*Testing::BonusRoundFixture::Card(false));
        // The rewards event carries just the reward, so the card has to be available from the
        // model as well.
        f.model->card = card;
        f.model->scratchStarted.Raise(card, 30);
        f.Run(3);
        // One pick of several, so the card is still unfinished when the rewards arrive.
        f.view->_scratchView->_cardView->Cell(8)->_daubButton->Press();
        f.render.driver.Step();
        auto reward = std::make_shared<Api::BonusReward>();
        reward->set_reward_id("r-1");
        // A null reward still ends the card phase: the title and the scratch view go back to state
        // 0 in both passes, but the fanfare stays without a reward and in state 0.
        f.model->rewardsStarted.Raise(withReward ? reward : nullptr);
        EXPECT_EQ(f.view->_titleView->_animator->GetInteger("state"), 0);
        f.render.driver.Step();
        f.render.driver.Step();
        EXPECT_EQ(f.view->_scratchView->_animator->GetInteger("state"), 0);
        OrchardBonusFanfareView& fanfare = *f.view->_fanfareView;
        EXPECT_EQ(fanfare.BonusReward() != nullptr, withReward);
        EXPECT_EQ(fanfare.Object().GetComponent<Engine::Animator>()->GetInteger("state"), withReward ? 1 : 0);
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
