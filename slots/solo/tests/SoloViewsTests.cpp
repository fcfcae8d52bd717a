/*
 * Drives the Goldvale and Sunqueen solo games, and some views on their own, in simulated time, and
 * checks what the player would see. Game tests build a package fixture from a template and reel
 * strips, script the fake host (stops, outcomes, free spins, held answers), open or initialize the
 * game, then advance it with Run and read the scene by object path. The host's fields are read
 * when a spin is answered or a view is shown, so a test sets them before that step. Loops that
 * wait for a state are capped, so a game that gets stuck fails an assertion instead of hanging the
 * run. Views tested alone sit in a bare scene whose driver moves the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/testing/PointerPress.h"
#include "slots/solo/SlotGameUtils.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/tests/SoloPackageFixture.h"
#include "slots/solo/tests/SoloSpinFixture.h"
#include "slots/solo/views/FanfareView.h"
#include "slots/solo/views/FreeSpinFanfareView.h"
#include "slots/solo/views/SlotLinesView.h"
#include "slots/solo/views/SoloGameServices.h"
#include "slots/solo/views/SoloGameTemplates.h"
#include "slots/solo/views/SoloSlotControlsView.h"

namespace Tovak::Slots {
namespace {

using Testing::StepperStrip;
using Testing::SunqueenStrips;

// Looks up five reel names and keeps those that exist, in reel order, so one helper serves
// Sunqueen's five reels and Goldvale's three. A missing or renamed reel shortens the list without
// an error, which is why callers that index it assert its size first.
std::vector<SlotReelView*> Reels(const Testing::SoloPackageFixture& game) {
    std::vector<SlotReelView*> reels;
    for (int i = 0; i < 5; ++i) {
        if (auto* reel = game.Find<SlotReelView>("Panel/ReelsWindow/Reel" + std::to_string(i))) {
            reels.push_back(reel);
        }
    }
    return reels;
}

bool IsBlankCell(const ABaseSlotGameService& game, const ParsedSymbol& cell) {
    return SlotGameUtils::IsBlankCell(game, cell);
}

// An opened reel and a landed one read a stop the same way: the stop's cell in the top row, the next below.
TEST(SoloReelViewTest, SunqueensReelsOpenAndLandWithEachStopInTheTopRowWithItsViewsInPlace) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildSunqueen(), SunqueenStrips());
    game.Open();
    const std::vector<SlotReelView*> reels = Reels(game);
    ASSERT_EQ(reels.size(), 5U);
    const std::vector<SlotGameUtils::Strip>& strips = game.game->ParsedReels();
    // The starting cells 12, 5, 12, -1 (the last cell) and 0 in the top visible row.
    const std::vector<int> initial = {12, 5, 12, 19, 0};
    // Kept because the spin replaces what the reels show: the landed rows of a reel that returns
    // to its opening stop are compared with this copy.
    std::vector<std::vector<ParsedSymbol>> opened(reels.size());
    for (std::size_t r = 0; r < reels.size(); ++r) {
        for (int row = 0; row < 3; ++row) {
            // The strip is a ring of 20 cells. Reel 3 opens at 19, so its rows read cells 19, 0
            // and 1; without the remainder, row 1 would index past the end.
            const std::size_t at = static_cast<std::size_t>((initial[r] + row) % 20);
            EXPECT_EQ(reels[r]->VisibleEntry(row), strips[r][at]) << "reel " << r << " row " << row;
            opened[r].push_back(reels[r]->VisibleEntry(row));
        }
    }

    // Reel 3 lands on the stop it opened at.
    game.host->reelStops = {3, 7, 0, 19, 11};
    game.game->Spin(false);
    // Scatters in view put later reels into anticipation, which lengthens their landing.
    for (int step = 0; step < 600 && game.game->SlotGameState() != SlotGameState::Idle; ++step) {
        game.Run(0.1);
    }
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
    for (std::size_t r = 0; r < reels.size(); ++r) {
        const SlotReelView& reel = *reels[r];
        EXPECT_FALSE(reel.IsSpinning());
        // Holds for reel 3 alone (19 and 19); the other stops, 3, 7, 0 and 11, differ from their
        // opening cells 12, 5, 12 and 0. Comparing with the saved rows catches a reel that uses
        // one offset when it opens and another when it lands.
        if (game.host->reelStops[r] == initial[r]) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(reel.VisibleEntry(row), opened[r][static_cast<std::size_t>(row)])
                    << "reel " << r << " row " << row << " landed as it opened";
            }
        }
        for (int row = 0; row < 3; ++row) {
            const std::size_t at = static_cast<std::size_t>((game.host->reelStops[r] + row) % 20);
            EXPECT_EQ(reel.VisibleEntry(row), strips[r][at]) << "reel " << r << " row " << row;
            // The entry is the reel's data and the view is what is drawn. Both are checked,
            // because a reel could report the right cell while a recycled view shows another
            // symbol or rests off its row.
            const SymbolView* view = reel.GetSymbolForVisiblePosition(row);
            ASSERT_NE(view, nullptr) << "reel " << r << " row " << row;
            EXPECT_EQ(view->SymbolHash(), strips[r][at].Hash);
            EXPECT_NEAR(view->GetWorldPosition().y, reel.GetSymbolWorldPosition(row).y, 1e-4);
        }
    }
}

TEST(SoloReelViewTest, GoldvalesReelsKeepSymbolsAndBlanksAlternatingThroughEveryJoinAndLandOnTheirStops) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    game.Open();
    const std::vector<SlotReelView*> reels = Reels(game);
    ASSERT_EQ(reels.size(), 3U);
    // Stops of both parities, so that the joins meet symbol against symbol and blank against blank.
    for (const std::vector<int>& stops :
         {std::vector<int>{1, 4, 7}, std::vector<int>{10, 3, 18}, std::vector<int>{19, 0, 5}}) {
        game.host->reelStops = stops;
        game.game->Spin(false);
        // Gathered over the frames and checked once per spin. One bad pair keeps it false, so a
        // break in a single frame is still reported after the reels have landed.
        bool alternating = true;
        for (int frame = 0; frame < 400 && game.game->SlotGameState() != SlotGameState::Idle; ++frame) {
            // Short frames sample the strip while it moves, so the joins between the old cells,
            // the passing ones and the landing ones come into view. 400 frames of 0.03 s allow 12
            // s for a landing.
            game.Run(0.03);
            for (const SlotReelView* reel : reels) {
                // Compares the pairs (-1, 0), (0, 1) and (1, 2). Slot -1 is the cell just above
                // the top row, so a bad join is seen as it comes in and not only once it is
                // visible.
                for (int slot = -1; slot + 1 < 3; ++slot) {
                    alternating = alternating && IsBlankCell(*game.game, reel->VisibleEntry(slot)) !=
                                                     IsBlankCell(*game.game, reel->VisibleEntry(slot + 1));
                }
            }
        }
        EXPECT_TRUE(alternating) << "stops " << stops[0];
        // Asserted, not just expected, because the next round sets new stops and spins the same
        // game. Going on from an unfinished spin would make the later checks meaningless.
        ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
        for (std::size_t r = 0; r < reels.size(); ++r) {
            EXPECT_EQ(reels[r]->VisibleEntry(0),
                      game.game->ParsedReels()[r][static_cast<std::size_t>(stops[r])])
                << "reel " << r << " stop " << stops[r];
        }
    }
}

// Before the first spin each reel shows a symbol on the line (the third of five visible rows, two cells after
// the starting cell in the top row), whatever its random starting cell.
TEST(SoloReelViewTest, GoldvalesReelsOpenWithASymbolOnTheLine) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    game.Open();
    const std::vector<SlotReelView*> reels = Reels(game);
    ASSERT_EQ(reels.size(), 3U);
    for (std::size_t r = 0; r < reels.size(); ++r) {
        EXPECT_FALSE(IsBlankCell(*game.game, reels[r]->VisibleEntry(2))) << "reel " << r;
        EXPECT_TRUE(IsBlankCell(*game.game, reels[r]->VisibleEntry(1))) << "reel " << r;
        const int reel = static_cast<int>(r);
        // The starting cell is random, so the opened reels alone could pass by luck. Forty further
        // draws per reel make it very unlikely that a draw ignoring the blank cells goes
        // unnoticed.
        for (int draw = 0; draw < 40; ++draw) {
            const int position = game.game->GetInitialReelPosition(reel);
            EXPECT_FALSE(IsBlankCell(
                *game.game, SlotGameUtils::SymbolAtPosition(game.game->ParsedReels()[r], position + 2)))
                << "reel " << r << " position " << position;
        }
    }
}

TEST(SoloOutcomeAnimationTest, TheWinningCellsPlayOnViewsLaidOverTheirSymbolsInTurnUntilTheNextSpin) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    // On this strip the odd entries are blanks. Stop 1 puts blank entry 1 in row 0 and the symbol
    // of entry 2 in row 1, so the win's cells in row 1 hold symbols and cell {0, 0} is a blank.
    game.host->reelStops = {1, 1, 1};
    const std::vector<SlotCell> line = {{0, 1}, {1, 1}, {2, 1}};
    auto win = Testing::LineWin(0, &line);
    win->combination = line;
    // A cell outside the reels and a blank cell are left out.
    win->combination.push_back({7, 1});
    // The combination now has five cells. {7, 1} names a reel that a three-reel game lacks and {0,
    // 0} is blank, which leaves the three animated cells expected below.
    win->combination.push_back({0, 0});
    game.host->outcomes = {win};
    game.Open();
    game.game->Spin(false);
    for (int step = 0; step < 300 && game.game->SlotGameState() != SlotGameState::Idle; ++step) {
        game.Run(0.1);
    }
    // The fixture holds the game by its base type. This unchecked cast relies on the Goldvale
    // template having built it; with another template it would be undefined behaviour.
    auto& flow = static_cast<GoldvaleSlotGameService&>(*game.game);
    ASSERT_EQ(flow.OutcomeAnimation().AnimatedCells(), 3);
    EXPECT_TRUE(flow.OutcomeAnimation().IsRunning())
        << "a manual spin's wins play in turn until the next spin";
    std::vector<SymbolView*> symbols;
    for (const SlotReelView* reel : Reels(game)) {
        symbols.push_back(reel->GetSymbolForVisiblePosition(1));
        ASSERT_NE(symbols.back(), nullptr);
    }
    // Some frame of the cycle shows each winning symbol hidden under its animation view.
    bool swapped = false;
    // Stops at the first frame in which reel 0's symbol is hidden, within 3 s. The next spin
    // therefore starts with that symbol still swapped out, which gives the final check that it is
    // shown again something to prove.
    for (int frame = 0; frame < 60 && !swapped; ++frame) {
        game.Run(0.05);
        swapped = !symbols[0]->Object().ActiveSelf();
    }
    EXPECT_TRUE(swapped);
    EXPECT_EQ(game.root->Find("Panel/ReelsWindow/Lines")->Children().size(), 1U);

    // With no outcomes left, the second spin brings no new win, so nothing can start the animation
    // again and blur the checks that follow.
    game.host->outcomes.clear();
    game.game->Spin(false);
    // No time passes between Spin and these checks: starting a spin has to stop the cycle and
    // bring the hidden symbols back within the call itself, before a reel moves.
    EXPECT_EQ(flow.OutcomeAnimation().AnimatedCells(), 0);
    EXPECT_FALSE(flow.OutcomeAnimation().IsRunning());
    for (const SymbolView* symbol : symbols) {
        EXPECT_TRUE(symbol->Object().ActiveSelf());
    }
}

// Goldvale's line is the outcomes' row 2, two cells after each stop: the middle of the reels' window, where
// the win marks the paid symbols and draws its line.
TEST(SoloOutcomeAnimationTest, GoldvalesLineWinMarksTheSymbolsTwoCellsAfterTheStopsAcrossTheWindowsMiddle) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    // Entries 2, 6 and 10 (Low1, Low2, Low3) are on the line; the top rows and the bottom rows hold symbols
    // too, the rows between blanks.
    game.host->reelStops = {0, 4, 8};
    // Row 2 holds stop + 2, so stops 0, 4 and 8 pay entries 2, 6 and 10. The three symbols differ,
    // so a view taken from the wrong row or reel is caught by its hash.
    const std::vector<SlotCell> line = {{0, 2}, {1, 2}, {2, 2}};
    auto win = Testing::LineWin(0, &line);
    win->combination = line;
    game.host->outcomes = {win};
    game.Open();
    game.game->Spin(false);
    for (int step = 0; step < 300 && game.game->SlotGameState() != SlotGameState::Idle; ++step) {
        game.Run(0.1);
    }
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
    auto& flow = static_cast<GoldvaleSlotGameService&>(*game.game);
    ASSERT_EQ(flow.OutcomeAnimation().AnimatedCells(), 3);
    const auto* window = game.root->Find("Panel/ReelsWindow")->GetComponent<Engine::RectTransform>();
    ASSERT_NE(window, nullptr);
    // Taken from the window's own rectangle, not from a reel, so the symbols and the dots are
    // measured against a reference that does not depend on how the reels place their rows.
    const float middle = window->WorldCenter().y;
    const std::vector<SlotReelView*> reels = Reels(game);
    std::vector<SymbolView*> paid;
    for (std::size_t r = 0; r < reels.size(); ++r) {
        const int stop = game.host->reelStops[r];
        SymbolView* symbol = reels[r]->GetSymbolForVisiblePosition(2);
        ASSERT_NE(symbol, nullptr) << "reel " << r;
        EXPECT_EQ(symbol->SymbolHash(), game.game->ParsedReels()[r][static_cast<std::size_t>(stop + 2)].Hash)
            << "reel " << r;
        EXPECT_NEAR(symbol->GetWorldPosition().y, middle, 1e-3) << "reel " << r;
        paid.push_back(symbol);
    }
    // The cycle hides each paid symbol under its animation view, and no other.
    std::vector<bool> hidden(paid.size(), false);
    for (int frame = 0; frame < 80; ++frame) {
        game.Run(0.05);
        for (std::size_t r = 0; r < paid.size(); ++r) {
            hidden[r] = hidden[r] || !paid[r]->Object().ActiveSelf();
            // Rows 0 and 4 are the other rows with symbols: on reel 0 they show entries 0 and 4,
            // while rows 1 and 3 show blanks. A win applied two rows too high or too low would
            // hide one of them.
            for (int row : {0, 4}) {
                if (const SymbolView* other = reels[r]->GetSymbolForVisiblePosition(row)) {
                    EXPECT_TRUE(other->Object().ActiveSelf()) << "reel " << r << " row " << row;
                }
            }
        }
    }
    EXPECT_EQ(hidden, std::vector<bool>(paid.size(), true));
    // The line's dots sit on the window's middle row.
    const Engine::SceneObject* drawn = game.root->Find("Panel/ReelsWindow/Lines/Line");
    ASSERT_NE(drawn, nullptr);
    for (const Engine::SceneObject* part : drawn->Children()) {
        // A drawn line also has bars between its cells, so the dots are picked out by name before
        // their height is measured.
        if (part->Name() == "Dot") {
            EXPECT_NEAR(part->GetComponent<Engine::RectTransform>()->WorldCenter().y, middle, 1e-3);
        }
    }
}

// A symbol view on its own: with or without an animation player, a sound and the mute flag.
struct SymbolCase {
    const char* name;
    bool animated;
    bool sound;
    bool mute;
    // Seconds until Animate's stream ends; the sound is held until 1 s.
    double endsAfter;
    bool soundPlayed;
};

// Each case gets its own scene and audio fake, so a recorded call can only come from that case's
// view.
TEST(SoloSymbolViewTest, AnimateEndsWithTheAnimationAndTheSoundUnlessMuted) {
    const SymbolCase cases[] = {
        {"bare", false, false, false, 0, false},
        {"animated", true, false, false, 0.6, false},
        {"sound", false, true, false, 1, true},
        {"muted", false, true, true, 0, false},
        {"animated with sound", true, true, false, 1, true},
    };
    for (const SymbolCase& c : cases) {
        Engine::Testing::SceneFixture f;
        auto audio = std::make_shared<Framework::FakeAudioService>();
        Rx::Subject<Rx::Unit> soundEnded;
        // The fake hands out this stream for a played sound, so the sound ends when the test
        // raises it and not after the length of the clip created below.
        audio->soundStream = soundEnded.AsObservable();
        Engine::SceneObject& object = f.scene.CreateObject("Symbol");
        // The object stays inactive until its fields are set and Init has given it the audio
        // service, so whatever activation sets off finds a complete view.
        object.SetActive(false);
        auto& view = object.AddComponent<SymbolView>();
        if (c.animated) {
            auto clip = std::make_shared<Engine::AnimationClip>("Win");
            // The last key at 0.6 s gives the clip its length, and with it the end expected of the
            // animated case without a sound.
            clip->SetCurve("", "localScale.x", Engine::AnimationCurve({{0, 1}, {0.6F, 1.2F}}));
            auto& animation = object.AddComponent<Engine::Animation>();
            // Otherwise the clip could start when the object is activated, and its end would no
            // longer be measured from the call to Animate.
            animation.SetPlayAutomatically(false);
            animation.SetClip(clip);
            view._animation = &animation;
        }
        if (c.sound) {
            view._animationSound = Engine::AudioClip::Create("Win", 1, 8000, {0, 0});
        }
        view.Init(std::static_pointer_cast<Framework::IAudioService>(audio));
        object.SetActive(true);
        // -1 means not ended yet. Both variables are set before Subscribe because a stream with
        // nothing to wait for may end inside that call, which records 0 and skips the loop.
        double endedAt = -1;
        double now = 0;
        Rx::Disposable subscription = view.Animate(c.mute).Subscribe([&](Rx::Unit) { endedAt = now; });
        for (int step = 0; step < 20 && endedAt < 0; ++step) {
            // Ten additions of 0.1 give slightly less than 1 in a double, so the sound is ended
            // one step later, at about 1.1.
            if (now >= 1) {
                soundEnded.OnNext(Rx::Unit());
            }
            if (endedAt >= 0) {
                break;
            }
            f.driver.RunFor(Core::TimeSpan::FromSeconds(0.1));
            now += 0.1;
        }
        // The tolerance is a little over one step. It covers the sound's end recorded at about 1.1
        // instead of 1, and an animation that ends inside RunFor, before the clock is advanced,
        // and so may be recorded as 0.5 instead of 0.6.
        EXPECT_NEAR(endedAt, c.endsAfter, 0.11) << c.name;
        EXPECT_EQ(!audio->calls.empty(), c.soundPlayed) << c.name;
        subscription.Dispose();
    }
}

TEST(SoloSymbolViewTest, ADespawnedViewRefusesItsPositionAndIgnoresActivation) {
    Engine::Testing::SceneFixture f;
    auto& view = f.scene.CreateObject("Symbol").AddComponent<SymbolView>();
    // Sets the flag while the object stays active in the scene, so the refusals below come from
    // the flag and not from a missing or hidden object. Clearing it makes the same two calls work
    // again.
    view.SetDespawned(true);
    EXPECT_THROW((void)view.GetWorldPosition(), std::logic_error);
    view.SetSymbolViewActive(false);
    EXPECT_TRUE(view.Object().ActiveSelf());
    view.SetDespawned(false);
    view.Object().Transform().SetPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(view.GetWorldPosition().y, 2);
    view.SetSymbolViewActive(false);
    EXPECT_FALSE(view.Object().ActiveSelf());
}

TEST(SoloFanfareViewTest, AFanfareEndsOnceByItsAnimationByItsFinishOrWhenHiddenEarlyAndDropsItsHandlers) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("FanfareBigWin");
    auto& fanfare = object.AddComponent<FanfareView>();
    fanfare._animationDuration = 1;
    // One step lets the view run its start-up, which hides the object. It is set active again by
    // Activate.
    f.driver.Step();
    EXPECT_FALSE(object.ActiveSelf()) << "every fanfare starts hidden";
    EXPECT_EQ(fanfare.Name(), "FanfareBigWin");

    int ended = 0;
    // This subscription is not disposed until the end of the test. If the count stays at 1 through
    // the later showings, the view itself has dropped the handler.
    Rx::Disposable first = fanfare.AnimationFinished().Subscribe([&](Rx::Unit) { ++ended; });
    fanfare.Activate();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(ended, 0);
    // Brings the showing to 1.1 s, just past the 1 s duration; the check at 0.5 s shows that it
    // did not end early.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(object.ActiveSelf()) << "the animation's end hides it";

    // The first handler is gone: a second showing, deactivated early, reaches only its own.
    int second = 0;
    Rx::Disposable next = fanfare.AnimationFinished().Subscribe([&](Rx::Unit) { ++second; });
    fanfare.Activate();
    f.driver.Step();
    fanfare.Deactivate();
    // The first call hides the fanfare and raises its end. This one finds it already hidden and
    // must raise nothing, or a caller waiting for the end would go on twice.
    fanfare.Deactivate();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ended, 1);

    // FinishAnimation ends it and leaves it shown; hiding it afterwards raises nothing more.
    int third = 0;
    Rx::Disposable last = fanfare.AnimationFinished().Subscribe([&](Rx::Unit) { ++third; });
    fanfare.Activate();
    fanfare.FinishAnimation();
    EXPECT_TRUE(object.ActiveSelf());
    fanfare.Deactivate();
    EXPECT_EQ(third, 1);
    first.Dispose();
    next.Dispose();
    last.Dispose();
}

// The host's free-spin state and the form the pop-up shows with its text.
struct FreeSpinCase {
    const char* name;
    bool restore;
    int done;
    int left;
    int reSpins;
    const char* shown;
    const char* text;
};

// The number shown depends on the form. The trigger shows the spins left (10, or 7 on a restore
// after 3 are done), the retrigger shows the re-spins added (+1, not the 12 left), and completion,
// with none left, shows the winnings of 1500 with a thousands separator.
TEST(SoloFreeSpinFanfareViewTest, ThePopUpShowsOneFormForTheHostsStateAndItsButtonEndsIt) {
    const FreeSpinCase cases[] = {
        {"trigger", false, 0, 10, 0, "Trigger", "10 FREE SPINS"},
        {"restore", true, 3, 7, 0, "Trigger", "7 FREE SPINS"},
        {"retrigger", false, 4, 12, 1, "Retrigger", "+1 FREE SPINS"},
        {"complete", false, 10, 0, 0, "Complete", "1,500"},
    };
    for (const FreeSpinCase& c : cases) {
        Testing::SoloPackageFixture game(SoloGameTemplates::BuildSunqueen(), SunqueenStrips());
        game.host->freeSpinsDone = c.done;
        game.host->freeSpinsLeft = c.left;
        game.host->freeSpinsReSpins = c.reSpins;
        game.host->freeSpinsWinnings = 1500;
        auto* view = game.Find<FreeSpinFanfareView>("Panel/FreeSpinFanfare");
        ASSERT_NE(view, nullptr);
        int finished = 0;
        Rx::Disposable subscription = view->AnimationFinished().Subscribe([&](Rx::Unit) { ++finished; });
        view->Show(c.restore);
        game.Run(0.1);
        // Checks the two other forms as well, since a form left visible from an earlier state
        // would overlap the right one.
        for (const char* form : {"Trigger", "Retrigger", "Complete"}) {
            EXPECT_EQ(view->Object().Find(form)->ActiveSelf(), std::string(form) == c.shown)
                << c.name << form;
        }
        EXPECT_EQ(
            game.Find<Engine::Label>(std::string("Panel/FreeSpinFanfare/") + c.shown + "/TMP_Text")->Text(),
            c.text)
            << c.name;
        // The button's handler has to end the fanfare within the click: no time runs before the
        // end is counted and the view is found hidden.
        game.Find<Engine::Button>(std::string("Panel/FreeSpinFanfare/") + c.shown + "/BTN_Continue")
            ->OnClick()
            .Raise();
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_FALSE(view->Object().ActiveSelf()) << c.name;
        subscription.Dispose();
    }
}

TEST(SoloLinesViewTest, ALineDrawsABarBetweenNeighbouringCellsAndADotOnEachAndGoesWithTheRest) {
    Engine::Testing::SceneFixture f;
    auto& lines = f.scene.CreateObject<Engine::RectTransform>("Lines").Object().AddComponent<SlotLinesView>();
    // Called before the first line is drawn, as the view's setup step.
    lines.Prepare(30);
    lines.DrawLine(2, {{0, 0}, {1, 1}, {2, 2}});
    lines.DrawLine(7, {{0, 1}});
    ASSERT_EQ(lines.DrawnCount(), 2);
    const std::vector<Engine::SceneObject*> drawn = lines.Object().Children();
    // Three cells give three dots and two bars between neighbours, five parts in all. The single
    // cell of the second line has no neighbour, so it gives one dot and no bar.
    EXPECT_EQ(drawn[0]->Children().size(), 5U);
    EXPECT_EQ(drawn[1]->Children().size(), 1U);
    lines.DrawLine(3, {});
    EXPECT_EQ(lines.DrawnCount(), 2) << "a line without cells draws nothing";
    lines.RemoveAllLines();
    EXPECT_EQ(lines.DrawnCount(), 0);
}

TEST(SoloControlsViewTest, SpinAndTheBetAreUsableInIdleAndStopOnlyWhileTheSpinCanBeStopped) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    game.host->reelStops = {2, 4, 6};
    // The host keeps the spin's answer until AnswerSpin, which holds the game in the waiting phase
    // long enough to check the controls there.
    game.host->holdSpins = true;
    game.Open();
    auto* spin = game.Find<Engine::Button>("Panel/Controls/BTN_Spin");
    auto* stop = game.Find<Engine::Button>("Panel/Controls/BTN_Stop");
    auto* up = game.Find<Engine::Button>("Panel/Controls/BTN_BetUp");
    auto* bet = game.Find<Engine::Label>("Panel/Controls/TMP_Bet");
    ASSERT_TRUE(spin && stop && up && bet);
    EXPECT_TRUE(spin->Interactable());
    EXPECT_TRUE(up->Interactable());
    EXPECT_EQ(bet->Text(), "10");
    up->OnClick().Raise();
    EXPECT_EQ(bet->Text(), "20");

    // SPIN is worked by a press and a release, because it tells a tap from a hold. The other
    // buttons here act on a plain click, so raising OnClick is enough for them.
    SlotClient::Testing::Pointer(*spin, true);
    SlotClient::Testing::Pointer(*spin, false);
    game.Run(0.1);
    EXPECT_FALSE(spin->Object().ActiveSelf());
    // STOP takes SPIN's place as soon as the spin is asked for, but it becomes usable only once
    // the host has answered and the state is SpinCanBeStopped.
    EXPECT_TRUE(stop->Object().ActiveSelf());
    EXPECT_FALSE(up->Interactable());
    ASSERT_TRUE(game.host->IsSpinHeld());
    game.host->AnswerSpin();
    game.Run(0.05);
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::SpinCanBeStopped);
    EXPECT_TRUE(stop->Interactable());
    stop->OnClick().Raise();
    game.Run(0.05);
    EXPECT_FALSE(stop->Interactable()) << "a spin stops once";
    game.Run(10);
    EXPECT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_TRUE(spin->Object().ActiveSelf());
    EXPECT_TRUE(spin->Interactable());
}

// A tap spins once on its release; a hold of the press time starts auto-spin while the finger is down, and
// its release sends nothing; a second press starts the hold time again.
TEST(SoloControlsViewTest, ATapSpinsOnItsReleaseAndAHoldStartsAutoSpinAsItsTimeElapses) {
    // Each entry of pressesApart is the wait before a press, and held is the time from the last
    // press to the release. In the third case the release comes 1.2 s after the first press but
    // 0.6 s after the second, so auto-spin would start if the second press did not restart the
    // count.
    struct Case {
        const char* name;
        std::vector<double> pressesApart;
        double held;
        bool autoSpin;
    };
    for (const Case& c : {Case{"a tap", {0}, 0.9, false}, Case{"a hold", {0}, 1.05, true},
                          Case{"a hold pressed again", {0, 0.6}, 0.6, false}}) {
        Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                         {StepperStrip(), StepperStrip(), StepperStrip()});
        game.host->holdSpins = true;
        game.Open();
        auto* spin = game.Find<Engine::Button>("Panel/Controls/BTN_Spin");
        ASSERT_NE(spin, nullptr);
        for (const double apart : c.pressesApart) {
            game.Run(apart);
            SlotClient::Testing::Pointer(*spin, true);
        }
        game.Run(c.held);
        // Checked with the finger still down: a hold has already left Idle, while a tap has sent
        // nothing yet.
        EXPECT_EQ(game.game->SlotGameState() != SlotGameState::Idle, c.autoSpin) << c.name;
        SlotClient::Testing::Pointer(*spin, false);
        // Longer than the hold time, so a timer that outlived the release would fire here and turn
        // a tap into auto-spin.
        game.Run(1.5);
        // The host still holds the answer, so the game cannot have returned to Idle and a spin
        // that was started remains visible.
        EXPECT_NE(game.game->SlotGameState(), SlotGameState::Idle) << c.name;
        EXPECT_EQ(game.game->IsAutoSpin(), c.autoSpin) << c.name;
        // Exactly one request in each case. For a hold, this shows that the release did not add a
        // second spin to the one auto-spin sent.
        EXPECT_EQ(std::count(game.calls->begin(), game.calls->end(), "Spin(0)"), 1) << c.name;
    }
}

TEST(SoloControlsViewTest, TheWinCountsTheSeriesWinningsBesideTheRollingPayoutDuringFreeSpins) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    game.host->freeSpinsWinnings = 1500;
    game.host->reelStops = {1, 1, 1};
    auto win = Testing::LineWin(0, nullptr);
    // Paid on the opening bet of 10, a multiplier of 20 gives the payout of 200 asserted below.
    win->multiplier = 20;
    game.host->outcomes = {win};
    game.Open();
    auto* controls = game.Find<SoloSlotControlsView>("Panel/Controls");
    auto* text = game.Find<Engine::Label>("Panel/Controls/TMP_Win");
    ASSERT_TRUE(controls && text);
    EXPECT_EQ(text->Text(), "1,500") << "a series under way shows its winnings from the start";
    game.game->Spin(false);
    for (int step = 0; step < 300 && game.game->SlotGameState() != SlotGameState::Idle; ++step) {
        game.Run(0.1);
    }
    ASSERT_EQ(game.game->Payout(), 200);
    // Winnings 1500 with this spin's 200 rolling at 120: 1,420; with no series the rolling payout alone.
    EXPECT_EQ(controls->WinText(120), "1,420");
    // With no series there is nothing to take the payout from; the same sum would give 0 - 200 +
    // 120 = -80, so the rolling amount stands alone.
    game.host->freeSpinsWinnings = 0;
    EXPECT_EQ(controls->WinText(120), "120");
}

// The badge on SPIN shows the experience each spin reports ("+25" over the button, hidden after its rise);
// 0, or any value while the game loads, shows nothing.
TEST(SoloControlsViewTest, TheBadgeOnSpinShowsTheExperienceOfASpinOutsideLoading) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    game.host->reelStops = {2, 4, 6};
    game.host->holdSpins = true;
    // Initialize with a short run leaves the game in Loading, the state this test needs to look at
    // before Idle.
    game.game->Initialize();
    game.Run(0.05);
    Engine::SceneObject* badge = game.root->Find("Panel/Controls/XP_Reward");
    auto* text = game.Find<Engine::Label>("Panel/Controls/XP_Reward/TMP_Xp");
    ASSERT_TRUE(badge && text);
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Loading);
    game.host->xpReward.SetValueAndForceNotify(25);
    EXPECT_FALSE(badge->ActiveSelf()) << "no badge while loading";
    game.Run(0.6);
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
    // The 25 reported while loading is dropped, not saved up: reaching Idle does not bring the
    // badge out late.
    EXPECT_FALSE(badge->ActiveSelf());

    game.game->Spin(false);
    game.Run(0.1);
    game.host->AnswerSpin();
    // Short enough to catch the badge during its rise; the 1.5 s run further down goes past the
    // end of it.
    game.Run(0.3);
    EXPECT_TRUE(badge->ActiveSelf()) << "the spin's answer reports its experience";
    EXPECT_EQ(text->Text(), "+25");
    game.Shoot("solo-goldvale-xp-badge");
    game.Run(1.5);
    EXPECT_FALSE(badge->ActiveSelf()) << "the badge hides after its rise";
    game.host->xpReward.SetValueAndForceNotify(0);
    EXPECT_FALSE(badge->ActiveSelf()) << "no experience, no badge";
}

// Sunqueen's counter of free spins left shows over the title from the first free spin's start with the count
// then left, and hides at the first landing or Idle with none left.
TEST(SoloFreeSpinViewTest, TheCounterShowsThroughASeriesAndHidesWhenNoneAreLeft) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildSunqueen(), SunqueenStrips());
    game.host->holdSpins = true;
    game.Open();
    Engine::SceneObject* panel = game.root->Find("Panel/FreeSpinCounter/Panel");
    auto* count = game.Find<Engine::Label>("Panel/FreeSpinCounter/Panel/TMP_Left");
    ASSERT_TRUE(panel && count);
    EXPECT_FALSE(panel->ActiveSelf()) << "nothing before a series";
    game.game->Spin(false);
    game.Run(0.1);
    EXPECT_FALSE(panel->ActiveSelf()) << "a paid spin shows no counter";
    // The answer opens a series: its first free spin starts by itself.
    game.host->freeSpinsLeft = 3;
    game.host->AnswerSpin();
    // The paid spin has to land before the free spin starts, so this waits for the panel for up to
    // 10 s instead of relying on a fixed delay.
    for (int step = 0; step < 100 && !panel->ActiveSelf(); ++step) {
        game.Run(0.1);
    }
    EXPECT_TRUE(panel->ActiveSelf());
    // The test called Spin once and that spin was answered, so a held spin here is the free spin
    // that the game sent by itself.
    EXPECT_TRUE(game.host->IsSpinHeld());
    EXPECT_EQ(count->Text(), "3");
    game.Shoot("solo-sunqueen-free-spin-counter");
    game.host->freeSpinsLeft = 0;
    game.host->AnswerSpin();
    game.Run(6);
    EXPECT_FALSE(panel->ActiveSelf()) << "the series is over";
}

// The paytable is the framework's pop-up: its button opens it (scaled in) outside Loading, its own close
// button closes it (scaled out).
TEST(SoloPaytableTest, ThePaytableButtonIsUsableOutsideLoadingAndOpensAndClosesThePaytable) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    // Initialize without a run keeps the game in Loading, so the button can be checked before it
    // becomes usable.
    game.game->Initialize();
    auto* button = game.Find<Engine::Button>("Panel/BTN_Paytable");
    auto* paytable = game.Find<Framework::GenericPopUpView>("Panel/Paytable");
    ASSERT_TRUE(button && paytable);
    // Reads the scale afresh at each call. The pop-up's x scale is 0 when closed and 1 when open,
    // so exact values after a run also show that the scaling has finished.
    const auto scale = [paytable] { return paytable->GetTransform().LocalScale().x; };
    EXPECT_FALSE(button->Interactable()) << "not while the game opens";
    game.Run(0.6);
    ASSERT_EQ(game.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(paytable->IsClosed());
    EXPECT_FLOAT_EQ(scale(), 0);
    button->OnClick().Raise();
    game.Run(0.4);
    EXPECT_FALSE(paytable->IsClosed());
    EXPECT_FLOAT_EQ(scale(), 1);
    game.Shoot("solo-goldvale-paytable");
    // Closes it through the pop-up's own button, so the wiring of that button is tested along with
    // the closing.
    game.Find<Engine::Button>("Panel/Paytable/BTN_ClosePaytable")->OnClick().Raise();
    game.Run(0.4);
    EXPECT_TRUE(paytable->IsClosed());
    EXPECT_FLOAT_EQ(scale(), 0);
}

}  // namespace
}  // namespace Tovak::Slots
