/*
 * Checks the row of controls under the machine: the spin and stop button, the bet stepper and the
 * max bet button. The fixture shows a template and keeps pointers to its views; a test then sets
 * the fake game's state, presses buttons and lets time pass. What the views ask of the game is
 * read through Calls, and what they play through Sounds. Reading either list empties it, so an
 * expectation covers what happened since the previous read. Flags such as isAutoSpin are set
 * before the state change that should take them into account.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/views/XpRewardView.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/di/Context.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/room/tests/FakeRoomGameService.h"
#include "slots/room/tests/SlotViewsFixture.h"
#include "slots/room/views/BetPerLineView.h"
#include "slots/room/views/MaxBetButtonView.h"
#include "slots/room/views/SlotControlTemplates.h"
#include "slots/room/views/SpinButtonView.h"

namespace Tovak::SlotClient {
namespace {

using Testing::FakeRoomGameService;
using State = SlotGameState;

using Testing::Pointer;

// The controls' row under the machine.
struct ControlsFixture : Testing::SlotViewsFixture {
    using SlotViewsFixture::SlotViewsFixture;

    // Hides the base fixture's Show to place the template at the controls' position and look up
    // the views. The three pointers are null before this call, and a template without bet
    // controls, such as UiSpinButton, is used through spin alone.
    void Show(const std::shared_ptr<Engine::SceneTemplate>& source = SlotControlTemplates::Controls()) {
        Engine::SceneObject& root = SlotViewsFixture::Show(source, Engine::Vector3(0, -6.35f, 0));
        spin = root.GetComponentInChildren<SpinButtonView>(true);
        bet = root.GetComponentInChildren<BetPerLineView>(true);
        max = root.GetComponentInChildren<MaxBetButtonView>(true);
    }

    SpinButtonView* spin = nullptr;
    BetPerLineView* bet = nullptr;
    MaxBetButtonView* max = nullptr;
};

TEST(SpinButtonViewTest, ATapSpinsOnReleaseAndAHoldStartsAutoSpinOnceAsTheHoldTimeElapses) {
    ControlsFixture f;
    f.Show();
    f.Set(State::Idle);
    auto& button = *f.spin->_spinSpriteButton;

    Pointer(button, true);
    // 0.9 s is still short of the hold time, so the press sends nothing until the release turns it
    // into a plain spin.
    f.Pass(0.9);
    EXPECT_TRUE(f.Calls().empty());
    Pointer(button, false);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"Spin(false)"}));
    f.Pass(1.5);
    EXPECT_TRUE(f.Calls().empty()) << "the released tap's timer is cancelled";

    Pointer(button, true);
    // The hold time has elapsed by 1.05 s, and the auto-spin is sent while the button is still
    // down.
    f.Pass(1.05);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"Spin(true)"}));
    Pointer(button, false);
    f.Pass(1.5);
    EXPECT_TRUE(f.Calls().empty()) << "the release after an auto-spin start sends nothing";

    // A second press restarts the hold time.
    Pointer(button, true);
    // Two waits of 0.6 s make 1.2 s since the first press, which would be enough for an auto-spin
    // if the second press had not restarted the count. The further 0.45 s bring it to 1.05 s since
    // the second press.
    f.Pass(0.6);
    Pointer(button, true);
    f.Pass(0.6);
    EXPECT_TRUE(f.Calls().empty());
    f.Pass(0.45);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"Spin(true)"}));
}

TEST(SpinButtonViewTest, FollowsTheStateTable) {
    // The first four fields are the input and the last three the expected buttons. Spin and stop
    // are never shown together, so stopShown gives the state of both.
    struct Case {
        State state;
        bool autoSpin;
        bool freeSpin;
        bool stopped;
        bool stopShown;
        bool spinInteractable;
        bool stopInteractable;
    };
    // During SpinStarted the stop button works for an auto-spin that is neither free nor stopped
    // already. In SpinCanBeStopped it works without auto-spin too, but not for a free spin. In
    // SpinLanding a free spin no longer blocks it, while an earlier stop still does.
    const Case cases[] = {
        {State::Loading, false, false, false, false, false, false},
        {State::Bonus, false, false, false, false, false, false},
        {State::Idle, false, false, false, false, true, false},
        {State::SpinStarted, false, false, false, true, false, false},
        {State::SpinStarted, true, false, false, true, false, true},
        {State::SpinStarted, true, true, false, true, false, false},
        {State::SpinStarted, true, false, true, true, false, false},
        {State::SpinCanBeStopped, false, false, false, true, false, true},
        {State::SpinCanBeStopped, false, true, false, true, false, false},
        {State::SpinCanBeStopped, false, false, true, true, false, false},
        {State::SpinLanding, false, true, false, true, false, true},
        {State::SpinLanding, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(c.state) << " auto " << c.autoSpin
                                          << " free " << c.freeSpin << " stopped " << c.stopped);
        // A new fixture for each row keeps the buttons' state from one case out of the next. The
        // view is shown in Idle first and then moved to the state under test.
        ControlsFixture f;
        f.game->isAutoSpin = c.autoSpin;
        f.game->isFreeSpin = c.freeSpin;
        f.game->wasSpinStopped = c.stopped;
        f.game->state = State::Idle;
        f.Show();
        f.Set(c.state);
        SpinButtonView& view = *f.spin;
        EXPECT_EQ(view._spinSpriteButton->Object().ActiveSelf(), !c.stopShown);
        EXPECT_EQ(view._stopSpriteButton->Object().ActiveSelf(), c.stopShown);
        EXPECT_EQ(view._spinSpriteButton->interactable(), c.spinInteractable);
        EXPECT_EQ(view._stopSpriteButton->interactable(), c.stopInteractable);
    }
}

TEST(SpinButtonViewTest, AStopTapStopsOnceAndDisablesTheStopButton) {
    ControlsFixture f;
    // Without auto-spin the stop button would not be interactable in SpinStarted, and the test
    // could not press it.
    f.game->isAutoSpin = true;
    f.Show();
    f.Set(State::SpinStarted);
    ASSERT_TRUE(f.spin->_stopSpriteButton->interactable());
    // Drops what was recorded so far, so the next read holds the stop tap alone.
    f.Sounds();
    f.spin->_stopSpriteButton->Press();
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"StopSpin"}));
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));
    EXPECT_FALSE(f.spin->_stopSpriteButton->interactable());
    // The button is disabled by now, so a second press must not send another StopSpin.
    f.spin->_stopSpriteButton->Press();
    EXPECT_TRUE(f.Calls().empty());
}

TEST(SpinButtonViewTest, TheBadgeShowsTheExperienceOfASpinOutsideLoading) {
    ControlsFixture f;
    f.Show();
    Engine::SceneObject& badge = f.spin->_spinXpReward->Object();
    f.model->xpReward.SetValueAndForceNotify(40);
    EXPECT_FALSE(badge.ActiveSelf()) << "no badge while loading";
    f.Set(State::Idle);
    // A value of 0 shows no badge, so the player never sees +0.
    f.model->xpReward.SetValueAndForceNotify(0);
    EXPECT_FALSE(badge.ActiveSelf());
    f.model->xpReward.SetValueAndForceNotify(25);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(f.spin->_spinXpReward->_text->Text(), "+25");
    f.Pass(1.5);
    EXPECT_FALSE(badge.ActiveSelf()) << "the badge hides after its clip";
}

// A spin button of UI buttons only: no badge, no sprite press sound.
std::shared_ptr<Engine::SceneTemplate> UiSpinButton() {
    return Engine::SceneTemplate::Build("UiSpin", [](Engine::SceneObject& root) {
        auto& view = root.AddComponent<SpinButtonView>();
        // The sprite buttons and the badge are left unset, so the view has to work with its UI
        // buttons alone.
        view._spinButton = &root.CreateChild("BTN_Spin").AddComponent<Engine::Button>();
        Engine::SceneObject& stop = root.CreateChild("BTN_Stop");
        view._stopButton = &stop.AddComponent<Engine::Button>();
        // The stop button starts hidden; the test below expects the view to swap the two when the
        // spin starts.
        stop.SetActive(false);
    });
}

TEST(SpinButtonViewTest, UiButtonsAloneSpinAndStopWithTheSoundsOfAutoSpinAndStopOnly) {
    ControlsFixture f;
    f.Show(UiSpinButton());
    f.Set(State::Idle);
    Engine::Button& spin = *f.spin->_spinButton;
    Pointer(spin, true);
    Pointer(spin, false);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"Spin(false)"}));
    // A plain tap on the UI button is silent, whereas the start of an auto-spin below plays the
    // tap sound.
    EXPECT_TRUE(f.Sounds().empty());

    Pointer(spin, true);
    f.Pass(1.05);
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"Spin(true)"}));
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));

    f.game->isAutoSpin = true;
    f.Set(State::SpinStarted);
    EXPECT_FALSE(spin.Object().ActiveSelf());
    ASSERT_TRUE(f.spin->_stopButton->Object().ActiveSelf());
    f.spin->_stopButton->Press();
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"StopSpin"}));
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));
}

TEST(SpinButtonViewTest, ASpriteButtonPressSoundsOnlyWhileInteractable) {
    ControlsFixture f;
    f.Show();
    f.Set(State::Bonus);
    Pointer(*f.spin->_spinSpriteButton, true);
    EXPECT_TRUE(f.Sounds().empty());
    // The press is released before the state changes, so the next one starts afresh and is not the
    // rest of this one.
    Pointer(*f.spin->_spinSpriteButton, false);
    f.Set(State::Idle);
    Pointer(*f.spin->_spinSpriteButton, true);
    // Read while the button is still down: the sound belongs to the press and does not wait for
    // the release.
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));
}

TEST(BetPerLineViewTest, StepsTheBetBetweenItsEndsAndShowsTheTotalBet) {
    ControlsFixture f;
    f.Show();
    EXPECT_EQ(f.bet->_betPerLineText->Text(), "") << "no text while loading";
    f.Set(State::Idle);
    BetPerLineView& bet = *f.bet;
    // This is the lowest bet, so the decrease button is off. Four steps up lead to 17,500 at the
    // top, and one step back gives 3,500.
    EXPECT_EQ(bet._betPerLineText->Text(), "350");
    EXPECT_FALSE(bet._decreaseBetSpriteButton->interactable());
    EXPECT_TRUE(bet._increaseBetSpriteButton->interactable());

    for (int i = 0; i < 4; ++i) {
        bet._increaseBetSpriteButton->Press();
    }
    EXPECT_EQ(f.Calls(), std::vector<std::string>(4, "IncreaseBetPerLine"));
    EXPECT_EQ(bet._betPerLineText->Text(), "17,500");
    EXPECT_FALSE(bet._increaseBetSpriteButton->interactable());
    EXPECT_TRUE(bet._decreaseBetSpriteButton->interactable());
    bet._decreaseBetSpriteButton->Press();
    EXPECT_EQ(bet._betPerLineText->Text(), "3,500");
    // Four increases and one decrease, with one sound for each press.
    EXPECT_EQ(f.Sounds(), std::vector<std::string>(5, "PlaySound(ButtonTap, 0, 1)"));

    // Here the bet is 3,500, between the two ends, so it is the running spin that disables both
    // buttons.
    f.Set(State::SpinStarted);
    EXPECT_FALSE(bet._increaseBetSpriteButton->interactable());
    EXPECT_FALSE(bet._decreaseBetSpriteButton->interactable());
}

TEST(MaxBetButtonViewTest, SetsTheHighestBetAndSpinsInOneTap) {
    ControlsFixture f;
    f.Show();
    f.Set(State::Idle);
    MaxBetButtonView& max = *f.max;
    EXPECT_EQ(max._betPerLineText->Text(), "350");
    max._maxBetSpriteButton->Press();
    // The order counts: the bet is raised before the spin is sent, so that the spin is played at
    // the new bet.
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"SetMaxBetPerLine", "Spin(false)"}));
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));
    EXPECT_EQ(max._betPerLineText->Text(), "17,500");
    f.Set(State::SpinStarted);
    EXPECT_FALSE(max._maxBetSpriteButton->interactable());
}

TEST(SlotControlsTest, FreeSpinsLeftDisableTheBetControlsInIdle) {
    ControlsFixture f;
    f.model->freeSpinsLeft = 3;
    // Index 2 lies between the lowest and the highest bet, where both buttons would normally work.
    // That leaves the free spins as the reason they are disabled.
    f.game->betIndex = 2;
    f.Show();
    f.Set(State::Idle);
    EXPECT_FALSE(f.bet->_increaseBetSpriteButton->interactable());
    EXPECT_FALSE(f.bet->_decreaseBetSpriteButton->interactable());
    EXPECT_FALSE(f.max->_maxBetSpriteButton->interactable());
    // The spin button stays usable, as it is what plays the free spins that are left.
    EXPECT_TRUE(f.spin->_spinSpriteButton->interactable());
    EXPECT_EQ(f.bet->_betPerLineText->Text(), "1,750");
}

// Each picture has a block of its own, so one fixture is destroyed before the next is built.
TEST(SlotControlsTest, PicturesOfTheControlsInEachState) {
    {
        ControlsFixture f(true);
        ASSERT_TRUE(f.landed);
        f.game->betIndex = 2;
        f.Show();
        f.Set(State::Idle);
        f.Shoot("controls-idle");
    }
    {
        ControlsFixture f(true);
        f.game->isAutoSpin = true;
        f.Show();
        // The state leaves loading before the experience arrives, because a value that comes while
        // loading shows no badge.
        f.Set(State::Idle);
        f.model->xpReward.SetValueAndForceNotify(25);
        f.Set(State::SpinStarted);
        f.Pass(0.3);
        f.Shoot("controls-auto-spin");
    }
    {
        ControlsFixture f(true);
        f.model->freeSpinsLeft = 7;
        // Index 4 is the top bet, the one that four steps up from the lowest reach in the
        // stepper's test.
        f.game->betIndex = 4;
        f.Show();
        f.Set(State::Idle);
        f.Shoot("controls-free-spins");
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
