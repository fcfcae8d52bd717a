/*
 * Drives the room's fanfare, free-spin and jackpot views through SlotViewsFixture and checks their
 * panels, texts, sounds and finish events. A test fills the fake game and model first, then shows
 * a template, triggers the view, and moves time with Frame or Pass before it looks at the result.
 * The order matters, since the views take their values from that shared state. The last test
 * builds whole machines with MachineFixture and shoots pictures of them in place of checking
 * texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Subject.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "slots/room/tests/SlotViewsFixture.h"
#include "slots/room/views/FanfareView.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/FreeSpinView.h"
#include "slots/room/views/JackpotFanfareView.h"
#include "slots/room/views/JackpotView.h"
#include "slots/room/views/PayoutView.h"
#include "slots/room/views/SlotControlTemplates.h"
#include "slots/room/views/SlotFanfareTemplates.h"
#include "slots/room/views/SlotPayoutTemplates.h"

namespace Tovak::SlotClient {
namespace {

namespace Templates = SlotFanfareTemplates;
using State = SlotGameState;

// Counter and target default to 0 for the callers that care only about the amount.
std::shared_ptr<const Api::SlotRoomJackpotBalance> Balance(Api::SlotRoomJackpotType type, std::int64_t amount,
                                                           int counter = 0, int target = 0) {
    auto balance = std::make_shared<Api::SlotRoomJackpotBalance>();
    balance->set_type(type);
    balance->set_current_balance(amount);
    balance->set_collected_counter(counter);
    balance->set_collected_target(target);
    return balance;
}

bool PanelShown(const Engine::SceneObject& fanfare) {
    // Reads the panel's own flag, so the result does not depend on whether its parents are active.
    // The fanfare needs a child named Panel, since the pointer is used unchecked.
    return fanfare.Find("Panel")->ActiveSelf();
}

// Follows one fanfare through show, collect and hide, then shows it again to prove that the first
// subscriber is no longer called.
TEST(FanfareViewTest, StaysUntilCollectedThenSendsTheWinOnceHidesAndFinishes) {
    Testing::SlotViewsFixture f;
    f.game->totalPayout = 0;
    Engine::SceneObject& object = f.Show(Templates::Fanfare("BIG WIN"));
    FanfareView& view = *object.GetComponent<FanfareView>();
    EXPECT_FALSE(PanelShown(object));
    int finished = 0;
    const Core::EventHandlerId handler = view.AnimationFinished().Add([&] { ++finished; });
    (void)handler;
    Rx::Subject<Rx::Unit> volley;
    // A volley the test completes by hand opens a gap between the press and the end of the
    // collect, in which the double tap and the unfinished state can be checked.
    f.tokens->volley = volley.AsObservable();

    view.Show();
    f.Pass(10);
    EXPECT_TRUE(PanelShown(object)) << "nothing but a collect ends a fanfare";
    EXPECT_EQ(finished, 0);

    view._collectButton->Press();
    view._collectButton->Press();
    // The two entries belong to a single volley, so a second press that got through would make the
    // list longer.
    EXPECT_EQ(f.tokens->calls.size(), 2u) << "one volley for a double tap";
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"}));
    EXPECT_EQ(finished, 0) << "hidden when the last token has left";
    volley.OnNext(Rx::Unit{});
    EXPECT_EQ(finished, 1);
    // The finish event arrives with the volley's emission, but the panel is looked at only after a
    // frame has run.
    f.Frame();
    EXPECT_FALSE(PanelShown(object));

    // The handlers went with the hide: the next show finishes for its own subscribers only.
    f.tokens->volley.reset();
    view.Show();
    f.Frame();
    view._collectButton->Press();
    EXPECT_EQ(finished, 1);
}

// The order of the wins must not matter: minor listed before mini shows Minor, and major listed
// after mini shows Major. A grand win alone, like no win, leaves all three titles hidden.
TEST(JackpotFanfareViewTest, ShowsTheHighestPotWonBelowGrand) {
    struct Case {
        std::vector<Api::SlotRoomJackpotType> won;
        const char* shown;
    };
    const Case cases[] = {{{Api::minor_jackpot, Api::mini_jackpot}, "TMP_Minor"},
                          {{Api::mini_jackpot, Api::major_jackpot}, "TMP_Major"},
                          {{Api::mini_jackpot}, "TMP_Mini"},
                          {{Api::grand_jackpot}, nullptr},
                          {{}, nullptr}};
    for (const Case& c : cases) {
        // A new fixture for each case keeps the pots won in one case out of the next one's model.
        Testing::SlotViewsFixture f;
        for (Api::SlotRoomJackpotType type : c.won) {
            f.model->jackpotPayouts.push_back(Balance(type, 5000));
        }
        Engine::SceneObject& object = f.Show(Templates::JackpotFanfare());
        object.GetComponent<JackpotFanfareView>()->Show();
        f.Frame();
        for (const char* title : {"TMP_Mini", "TMP_Minor", "TMP_Major"}) {
            // The null test comes first because a std::string must not be built from a null
            // pointer. For a case with no title it makes the expected value false for all three
            // names.
            EXPECT_EQ(object.Find(std::string("Panel/") + title)->ActiveSelf(),
                      c.shown != nullptr && std::string(c.shown) == title)
                << title << " for " << c.won.size() << " pots won";
        }
    }
}

// Checks which of three panels the model's free-spin numbers select. The second and fourth rows
// hold the same numbers, 4 done, 10 left and 1 re-spin; only restore differs, and it turns
// Retrigger into Trigger.
TEST(FreeSpinFanfareViewTest, ShowsThePanelOfTheFreeSpinsStateWithItsTexts) {
    struct Case {
        bool restore;
        int done;
        int left;
        int reSpins;
        int winnings;
        const char* panel;
        const char* text;
    };
    const Case cases[] = {
        {false, 0, 10, 0, 0, "Trigger", "10 FREE SPINS"},
        {false, 4, 10, 1, 800, "Retrigger", "2"},
        {false, 12, 0, 0, 3500, "Complete", "3,500"},
        {true, 4, 10, 1, 800, "Trigger", "10 FREE SPINS"},
        // Exactly one form for every state: a series going on with nothing added shows its trigger form,
        // an end that also reports re-spins its complete form.
        {false, 4, 6, 0, 800, "Trigger", "6 FREE SPINS"},
        {false, 12, 0, 2, 3500, "Complete", "3,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Testing::SlotViewsFixture f;
        f.model->freeSpinsDone = c.done;
        f.model->freeSpinsLeft = c.left;
        f.model->freeSpinsReSpins = c.reSpins;
        f.model->freeSpinsWinnings = c.winnings;
        Engine::SceneObject& object = f.Show(Templates::FreeSpinFanfare());
        FreeSpinFanfareView& view = *object.GetComponent<FreeSpinFanfareView>();
        // Here the root object itself is inactive until Show, whereas FanfareView's tests look at
        // a Panel child.
        EXPECT_FALSE(object.ActiveSelf());
        view.Show(c.restore);
        EXPECT_TRUE(object.ActiveSelf());
        for (const char* panel : {"Trigger", "Retrigger", "Complete"}) {
            // Checking all three names proves that the expected panel is on and also that the
            // other two are off.
            EXPECT_EQ(object.Find(panel)->ActiveSelf(), std::string(panel) == c.panel) << panel;
        }
        const std::string shown = std::string(c.panel) == "Trigger"     ? view._triggerText->Text()
                                  : std::string(c.panel) == "Retrigger" ? view._retriggerText->Text()
                                                                        : view._completeWinText->Text();
        EXPECT_EQ(shown, c.text);
        // Only the complete form has this second line. Both rows that reach it have 12 spins done,
        // which is why the text can be fixed.
        if (std::string(c.panel) == "Complete") {
            EXPECT_EQ(view._completeText->Text(), "IN 12 FREE SPINS!");
        }
    }
}

// The counterpart of the FanfareView test: there a subscriber is dropped with the hide, here it
// must survive it.
TEST(FreeSpinFanfareViewTest, AButtonFinishesAndHidesAndItsHandlersStay) {
    Testing::SlotViewsFixture f;
    f.model->freeSpinsLeft = 10;
    Engine::SceneObject& object = f.Show(Templates::FreeSpinFanfare());
    FreeSpinFanfareView& view = *object.GetComponent<FreeSpinFanfareView>();
    int finished = 0;
    // Added once, outside the loop. A count of 2 after the second round therefore shows that the
    // handler was kept, while a dropped one would leave it at 1.
    const Core::EventHandlerId handler = view.AnimationFinished().Add([&] { ++finished; });
    (void)handler;
    for (int round = 1; round <= 2; ++round) {
        view.Show(false);
        f.Frame();
        view._triggerButton->Press();
        EXPECT_EQ(finished, round);
        // Checked straight after the press, with no frame in between: this fanfare hides at once
        // and waits for no volley.
        EXPECT_FALSE(object.ActiveSelf());
    }
    EXPECT_EQ(f.Sounds(), std::vector<std::string>(2, "PlaySound(ButtonTap, 0, 1)"));
}

// Visibility follows changes of game state, not the model's number alone, so each step changes the
// number or the state and then checks what the counter did.
TEST(FreeSpinViewTest, ShowsAtTheFirstSpinWithFreeSpinsLeftAndHidesWhenNoneAreLeft) {
    Testing::SlotViewsFixture f;
    f.model->freeSpinsLeft = 5;
    Engine::SceneObject& object = f.Show(Templates::FreeSpinCounter());
    FreeSpinView& view = *object.GetComponent<FreeSpinView>();
    f.Pass(0.5);
    EXPECT_TRUE(view.IsHidden()) << "nothing before the first change of state";
    EXPECT_FALSE(object.Find("Panel")->ActiveSelf());

    f.Set(State::SpinStarted);
    f.Pass(0.5);
    EXPECT_FALSE(view.IsHidden());
    EXPECT_TRUE(object.Find("Panel")->ActiveSelf());
    EXPECT_EQ(view._freeSpinText->Text(), "5");

    f.model->freeSpinsLeft = 0;
    f.Set(State::SpinCanBeStopped);
    // With 0 left the counter is still up, because neither the number nor SpinCanBeStopped hides
    // it. The landing does.
    EXPECT_FALSE(view.IsHidden());
    f.Set(State::SpinLanding);
    f.Pass(0.5);
    EXPECT_TRUE(view.IsHidden());
    EXPECT_FALSE(object.Find("Panel")->ActiveSelf());
    f.Set(State::SpinStarted);
    // A new spin with none left refreshes the text to 0 but must not bring the counter back.
    EXPECT_TRUE(view.IsHidden());
    EXPECT_EQ(view._freeSpinText->Text(), "0");
}

// Walks one pot through a count up, another pot's update, a count down that is cut short, and its
// collected counter.
TEST(JackpotViewTest, CountsItsOwnPotFromWhatWasShown) {
    Testing::SlotViewsFixture f;
    Engine::SceneObject& row = f.Show(Templates::Jackpots());
    JackpotView& minor = *row.Find("MINOR")->GetComponent<JackpotView>();
    EXPECT_EQ(minor.JackpotId(), Api::minor_jackpot);

    minor.UpdateJackpotBalance(*Balance(Api::minor_jackpot, 10'000));
    f.Frame();
    EXPECT_NE(minor._rollingPayoutText->Text(), "10,000") << "the first balance counts up from 0";
    // 1.2 s is long enough for the count to end, so the text must now be exactly the balance.
    f.Pass(1.2);
    EXPECT_EQ(minor._rollingPayoutText->Text(), "10,000");

    minor.UpdateJackpotBalance(*Balance(Api::major_jackpot, 99'000));
    // Waiting as long as a full count takes would let a wrongly accepted major balance reach the
    // text before the check.
    f.Pass(1.2);
    EXPECT_EQ(minor._rollingPayoutText->Text(), "10,000");

    // A pot won and reset counts down; disabled midway, the new balance stays shown.
    minor.UpdateJackpotBalance(*Balance(Api::minor_jackpot, 2'000));
    // Stops inside the count: the text must have left 10,000 without having reached 2,000, so that
    // the disabling below really interrupts it.
    f.Pass(0.4);
    EXPECT_NE(minor._rollingPayoutText->Text(), "10,000");
    EXPECT_NE(minor._rollingPayoutText->Text(), "2,000");
    minor.Object().SetActive(false);
    EXPECT_EQ(minor._rollingPayoutText->Text(), "2,000");

    minor.UpdateJackpotCounter(*Balance(Api::minor_jackpot, 0, 3, 10));
    EXPECT_EQ(minor._counterText->Text(), "3/10");
}

// Of the three combinations tried, the counter shows only when both flags are true. An eligible
// bet with the second flag false still hides it, and the overlay depends on the first flag.
TEST(JackpotViewTest, ABetBelowThePotShowsTheOverlayAndHidesTheCounter) {
    Testing::SlotViewsFixture f;
    JackpotView& grand = *f.Show(Templates::Jackpots()).Find("GRAND")->GetComponent<JackpotView>();
    grand.SetEligibleBet(false, true);
    EXPECT_TRUE(grand._nonEligibleBetState->ActiveSelf());
    EXPECT_FALSE(grand._counterText->Object().ActiveSelf());
    grand.SetEligibleBet(true, true);
    EXPECT_FALSE(grand._nonEligibleBetState->ActiveSelf());
    EXPECT_TRUE(grand._counterText->Object().ActiveSelf());
    grand.SetEligibleBet(true, false);
    EXPECT_FALSE(grand._counterText->Object().ActiveSelf());
}

// The machine with its pots, win box and controls, the jackpots fed and the bet qualifying up to major.
struct MachineFixture : Testing::SlotViewsFixture {
    // Everything the views read is set before the templates are shown. Bet index 2 selects 50 a
    // line from the fake's default bets.
    MachineFixture() : SlotViewsFixture(true) {
        game->state = State::Idle;
        game->betIndex = 2;
        game->rollingPayout.SetValue(0);
        Engine::SceneObject& row = Show(Templates::Jackpots(), Engine::Vector3(0, 6.3f, 0));
        // Indexed by the jackpot type's enum value, so each pot's type has to lie between 0 and 3.
        const std::int64_t balances[] = {52'400, 184'950, 1'265'000, 9'870'500};
        for (JackpotView* pot : row.GetComponentsInChildren<JackpotView>()) {
            const auto type = pot->JackpotId();
            // The counters differ by pot, which makes a mix-up visible in a picture: type 0 reads
            // 3/10 and type 3 reads 6/10.
            pot->UpdateJackpotBalance(*Balance(type, balances[type], 3 + type, 10));
            pot->UpdateJackpotCounter(*Balance(type, balances[type], 3 + type, 10));
            pot->SetEligibleBet(type != Api::grand_jackpot, true);
        }
        Show(SlotPayoutTemplates::WinPanel(), Engine::Vector3(0, 3.85f, 0));
        Show(SlotControlTemplates::Controls(), Engine::Vector3(0, -6.35f, 0));
        // Lets the balances finish counting up, the same 1.2 s as in JackpotViewTest, so pictures
        // do not catch a half-way amount.
        Pass(1.2);
    }
};

// Each picture has its own block and its own machine, so the fixture is destroyed before the next
// is built and no panel or model value carries over.
TEST(SlotFanfarePicturesTest, TheFanfaresPotsAndFreeSpinPanelsOverTheMachine) {
    {
        MachineFixture f;
        // An assertion that ends the test, so no picture is taken of a machine whose reels have
        // not landed.
        ASSERT_TRUE(f.landed);
        f.Shoot("jackpots-eligible-below-grand");
    }
    {
        MachineFixture f;
        f.game->totalPayout = 48'750;
        FanfareView& view = *f.Show(Templates::Fanfare("BIG WIN")).GetComponent<FanfareView>();
        view.Show();
        f.Pass(2);
        f.Shoot("fanfare-big-win");
    }
    {
        MachineFixture f;
        f.game->totalPayout = 184'950;
        // The fanfare picks its title from the model's payouts, so the pot is added before the
        // view is shown.
        f.model->jackpotPayouts.push_back(Balance(Api::minor_jackpot, 184'950));
        JackpotFanfareView& view = *f.Show(Templates::JackpotFanfare()).GetComponent<JackpotFanfareView>();
        view.Show();
        f.Pass(2);
        f.Shoot("fanfare-jackpot-minor");
    }
    struct Panel {
        const char* name;
        int done;
        int left;
        int reSpins;
        int winnings;
    };
    // These are the first three rows of the panel test above, again with restore false, so the
    // pictures show the forms whose texts are checked there.
    for (const Panel& p :
         {Panel{"free-spins-trigger", 0, 10, 0, 0}, Panel{"free-spins-retrigger", 4, 10, 1, 800},
          Panel{"free-spins-complete", 12, 0, 0, 3500}}) {
        MachineFixture f;
        f.model->freeSpinsDone = p.done;
        f.model->freeSpinsLeft = p.left;
        f.model->freeSpinsReSpins = p.reSpins;
        f.model->freeSpinsWinnings = p.winnings;
        f.Show(Templates::FreeSpinFanfare()).GetComponent<FreeSpinFanfareView>()->Show(false);
        f.Frame();
        f.Shoot(p.name);
    }
    {
        MachineFixture f;
        f.model->freeSpinsLeft = 7;
        f.model->freeSpinsWinnings = 1'500;
        f.game->isFreeSpin = true;
        f.Show(Templates::FreeSpinCounter(), Engine::Vector3(0, -3.5f, 0));
        // The counter stays hidden until a state change, so having 7 spins left would not show it
        // without this.
        f.Set(State::SpinStarted);
        // Set after the spin's start, because during free spins the win box keeps its old amount
        // at the start and follows the roll from then on.
        f.game->rollingPayout.SetValue(120);
        f.Pass(0.5);
        f.Shoot("free-spin-counter");
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
