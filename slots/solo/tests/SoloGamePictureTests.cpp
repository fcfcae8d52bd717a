#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/ui/Label.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/tests/SoloLogCapture.h"
#include "slots/solo/tests/SoloPackageFixture.h"
#include "slots/solo/tests/SoloSpinFixture.h"
#include "slots/solo/views/FreeSpinFanfareView.h"
#include "slots/solo/views/SlotReelView.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Slots {
namespace {

using Testing::StepperStrip;
using Testing::SunqueenStrips;

// Runs until the fanfare of that name shows (at most 15 s).
bool RunUntilShown(Testing::SoloPackageFixture& game, const std::string& path) {
    for (int step = 0; step < 150; ++step) {
        game.Run(0.1);
        if (Engine::SceneObject* object = game.root->Find(path); object != nullptr && object->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

TEST(SoloGamePictureTest, GoldvaleOpenAndWinningOnItsLine) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    // The line, two cells after each stop, shows entries 12, 8 and 4.
    game.host->reelStops = {10, 6, 2};
    game.Open();
    game.Shoot("solo-goldvale");
    const std::vector<SlotCell> line = {{0, 2}, {1, 2}, {2, 2}};
    auto win = Testing::LineWin(0, &line);
    win->multiplier = 20;
    win->combination = line;
    game.host->outcomes = {win};
    game.game->Spin(false);
    ASSERT_TRUE(RunUntilShown(game, "Panel/FanfareBigWin"));
    game.Run(0.4);
    game.Shoot("solo-goldvale-win");
}

// Goldvale's reels start at random cells and its blanks are filled at random: two openings of the package
// from the fixture's seed draw the same picture, so its pictures compare from run to run.
TEST(SoloGamePictureTest, TwoOpeningsFromOneSeedDrawTheSamePicture) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int run = 0; run < 2; ++run) {
        Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                         {StepperStrip(), StepperStrip(), StepperStrip()});
        game.Open();
        pictures.push_back(game.Pixels());
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the two pictures differ";
}

// The host initialises a copied package inside the frame that copies it, and that frame is drawn before any
// view of the package has started: it must already show the symbols the opened game shows (the strip's blank
// cells show none) and its total bet.
TEST(SoloGamePictureTest, TheFrameThatOpensTheGameShowsItsStartingSymbols) {
    Testing::SoloLogCapture log;
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildGoldvale(),
                                     {StepperStrip(), StepperStrip(), StepperStrip()});
    const auto shown = [&game] {
        std::vector<const SymbolView*> views;
        for (int r = 0; r < 3; ++r) {
            const auto* reel = game.Find<SlotReelView>("Panel/ReelsWindow/Reel" + std::to_string(r));
            for (int row = 0; row < 3 && reel != nullptr; ++row) {
                views.push_back(reel->GetSymbolForVisiblePosition(row));
            }
        }
        return views;
    };
    game.game->Initialize();
    const std::vector<const SymbolView*> first = shown();
    const auto* bet = game.Find<Engine::Label>("Panel/Controls/TMP_Bet");
    ASSERT_NE(bet, nullptr);
    const std::string firstBet = bet->Text();
    EXPECT_FALSE(firstBet.empty()) << "no total bet on the first frame";
    game.Shoot("solo-goldvale-first-frame");
    ASSERT_EQ(first.size(), 9U);
    EXPECT_LT(std::count(first.begin(), first.end(), nullptr), 9) << "no symbol on the first frame";
    game.Run(0.6);
    EXPECT_EQ(shown(), first) << "the opened game shows other symbols than its first frame";
    EXPECT_EQ(bet->Text(), firstBet);
    EXPECT_EQ(log.Errors(), std::vector<std::string>()) << "no view's step failed while the game opened";
}

TEST(SoloGamePictureTest, SunqueenOpenAndItsFreeSpinsPopUp) {
    Testing::SoloPackageFixture game(SoloGameTemplates::BuildSunqueen(), SunqueenStrips());
    game.Open();
    game.Shoot("solo-sunqueen");
    game.host->freeSpinsLeft = 10;
    game.Find<FreeSpinFanfareView>("Panel/FreeSpinFanfare")->Show(false);
    game.Run(0.1);
    game.Shoot("solo-sunqueen-free-spins");
}

}  // namespace
}  // namespace Tovak::Slots
