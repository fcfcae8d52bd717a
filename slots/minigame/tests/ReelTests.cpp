/*
 * Checks the reel's arithmetic and movement, the dressing of its cells, and the parsing and
 * validation of the data behind them. The reel tests build a real reel in a test scene, hand it an
 * entry count and a setter, and compare the entry each cell was last given. A cell's entry follows
 * from the reel's index and its distance from the win line, wrapped round the entry count; the
 * shift moves the cells between two indices.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/storage/JsonSerializer.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"
#include "slots/minigame/MiniGameReelData.h"
#include "slots/minigame/MiniGameTemplates.h"
#include "slots/minigame/ReelItemView.h"
#include "slots/minigame/ReelView.h"

namespace Tovak::MiniGame {
namespace {

// A reel of five cells (win line at cell 2) started over `entries` entries; the setter records the entry each
// cell shows.
struct ReelFixture {
    // The speed is set and the scene stepped once before the items are given, so the reel has
    // started by the time it dresses its cells. The setter captures this fixture, which therefore
    // has to stay where it was built.
    explicit ReelFixture(int entries, float speed = 12) {
        reel = &MiniGameTemplates::BuildReel(f.scene.CreateObject("World"), "Reel", 0, 5, 2);
        reel->_speed = speed;
        f.driver.Step();
        reel->SetReelItems(entries, [this](ReelItemView& cell, int index) { shown[&cell] = index; });
    }
    std::vector<int> Shown() const {
        std::vector<int> entries;
        for (const auto& cell : reel->_reelItemViews) {
            // Throws if a cell was never dressed, so a gap can't pass for entry 0.
            entries.push_back(shown.at(cell.Get()));
        }
        return entries;
    }

    Engine::Testing::SceneFixture f;
    ReelView* reel = nullptr;
    std::map<const ReelItemView*, int> shown;
};

TEST(ReelViewTest, TheWinLineCellShowsTheIndexWithTheFollowingEntriesAboveIt) {
    ReelFixture r(10);
    r.reel->UpdateReel(0, 0, true);
    // Cell k shows (index + k - 2) modulo 10: at index 0 the first cell gets -2, which wraps to 8.
    // At index 9 the fourth cell gets 10, which wraps to 0.
    EXPECT_EQ(r.Shown(), (std::vector<int>{8, 9, 0, 1, 2}));
    r.reel->UpdateReel(9, 0, false);
    EXPECT_EQ(r.Shown(), (std::vector<int>{7, 8, 9, 0, 1}));
}

TEST(ReelViewTest, ASpinTakesTheWholeTurnsNearestItsSpeedAndLandsOnItsTarget) {
    // Ten entries of 1.5 units: a turn is 15 units.
    struct Case {
        const char* name;
        float speed;
        int from;
        int to;
        float duration;
        float distance;
    };
    // Speed times duration gives the wished travel, which is fitted to whole turns: 15 * 2.5 =
    // 37.5 units is 2.5 turns, rounded to 2, so 30; 15 * 3.5 = 52.5 is 3.5 turns, rounded to 4, so
    // 60. At speed 1 the wish is 1 unit, or no turn. Going back from 3 to 1 is 2 * 1.5 = 3 units
    // plus one turn of 15, with the sign of the speed.
    for (const Case& c : {Case{"half a turn rounds down to even", 15, 0, 0, 2.5f, 30},
                          Case{"three and a half turns round up to even", 15, 0, 0, 3.5f, 60},
                          Case{"below half a turn: no travel", 1, 4, 4, 1, 0},
                          Case{"backwards: two cells plus whole turns", -15, 3, 1, 1, -(3 + 15)}}) {
        SCOPED_TRACE(c.name);
        ReelFixture r(10, c.speed);
        r.reel->UpdateReel(c.from, 0, true);
        EXPECT_FLOAT_EQ(r.reel->SpinDistance(c.to, c.duration), c.distance);
        bool landed = false;
        auto landing = r.reel->Spin(c.to, c.duration).Subscribe([&](Rx::Unit) { landed = true; });
        // Stops at 90% and then at 110% of the duration, so the landing must fall between them.
        // This holds for the case without travel too: it still takes its full time.
        r.f.driver.RunFor(Core::TimeSpan::FromSeconds(c.duration * 0.9));
        EXPECT_FALSE(landed);
        r.f.driver.RunFor(Core::TimeSpan::FromSeconds(c.duration * 0.2));
        EXPECT_TRUE(landed);
        EXPECT_EQ(r.reel->ReelIndexPosition(), c.to);
        EXPECT_FLOAT_EQ(r.reel->ReelShift(), 0);
        EXPECT_EQ(r.Shown()[2], c.to);
        landing.Dispose();
    }
}

TEST(ReelViewTest, ASecondSpinAbandonsTheFirstWhichNeverLands) {
    ReelFixture r(10);
    int firstLandings = 0;
    int secondLandings = 0;
    auto first = r.reel->Spin(3, 1).Subscribe([&](Rx::Unit) { ++firstLandings; });
    r.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    auto second = r.reel->Spin(7, 1).Subscribe([&](Rx::Unit) { ++secondLandings; });
    // The first spin would have landed at 1.0 second, inside this run. The second, begun at 0.5,
    // lands at 1.5, before the run ends at 1.7.
    r.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    EXPECT_EQ(secondLandings, 1);
    // The first stream hears the landing of the spin that replaced it: it took the next landing.
    EXPECT_LE(firstLandings, 1);
    // Resting on 7 rather than 3 proves that the abandoned spin no longer moves the reel.
    EXPECT_EQ(r.reel->ReelIndexPosition(), 7);
    first.Dispose();
    second.Dispose();
}

TEST(ReelViewTest, TheWinLineCellIsClampedIntoTheCellsAtTheStart) {
    for (const auto& [given, clamped] : std::vector<std::pair<int, int>>{{-1, 0}, {5, 4}, {2, 2}}) {
        Engine::Testing::SceneFixture f;
        ReelView& reel = MiniGameTemplates::BuildReel(f.scene.CreateObject("World"), "Reel", 0, 5, 2);
        // Has to be set before the first step, because the clamp is applied when the reel starts.
        // Five cells allow 0 to 4, so 5 becomes 4.
        reel._reelLandingZeroShift = given;
        f.driver.Step();
        EXPECT_EQ(reel.GetZeroReelItemView(), reel._reelItemViews[static_cast<std::size_t>(clamped)].Get());
    }
}

TEST(ReelViewTest, AnEmptyReelDrawsNoStartEntryAndDressesNoCell) {
    ReelFixture r(0);
    EXPECT_TRUE(r.shown.empty());
    // With no entries there is nothing to wrap around, so any index falls back to 0.
    EXPECT_EQ(r.reel->NormalizeIndexPosition(5), 0);
}

TEST(ReelViewTest, ACellsTextShowsOnlyWhileWhollyInsideTheWindowAndItsSpritesInsideTheMask) {
    Engine::Testing::SceneFixture f;
    // The room's reel: three cells of 1.5 units, the middle one on the window's middle (4.8 units high).
    ReelView& reel = MiniGameTemplates::BuildReel(f.scene.CreateObject("World"), "Reel", 0);
    f.driver.Step();
    reel.SetReelItems(10, [](ReelItemView& /*cell*/, int /*index*/) {});
    struct Case {
        float shift;
        std::vector<bool> shown;
    };
    // Cells at -1.5, 0 and 1.5 less the shift; a text reaches 0.35 above and below its cell's middle.
    for (const Case& c : {Case{0, {true, true, true}}, Case{0.5F, {true, true, true}},
                          Case{0.6F, {false, true, true}}, Case{1.2F, {false, true, true}}}) {
        // The window reaches 2.4 units either way from its middle. At shift 0.5 the lowest cell
        // sits at -2.0 and its text ends at -2.35, still inside; at 0.6 the text ends at -2.45 and
        // is hidden whole.
        reel.UpdateReel(0, c.shift, false);
        std::vector<bool> shown;
        for (const auto& cell : reel._reelItemViews) {
            shown.push_back(cell->_text->Enabled());
        }
        EXPECT_EQ(shown, c.shown) << "shift " << c.shift;
    }
    for (const auto& cell : reel._reelItemViews) {
        // Unlike the text, which switches on or off as a whole, the sprites are cut at the mask's
        // edge and so stay partly visible.
        EXPECT_EQ(cell->_background->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(cell->_mainIcon->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
}

TEST(ReelItemViewTest, ARewardCellShowsTheAmountBesideTheIconFromTwo) {
    struct Case {
        int amount;
        const char* visual;
        bool side;
        std::string text;
        bool background;
    };
    // An amount of 1 shows the main icon without a number; from 2 on, the side icon takes its
    // place beside the text. "Huge" names no visual type and reads as Small, which has no
    // background.
    for (const Case& c : {Case{1, "Small", false, "", false}, Case{2, "Medium", true, "2", true},
                          Case{1500, "Big", true, "1,500", true}, Case{3, "Huge", true, "3", false}}) {
        SCOPED_TRACE(c.amount);
        ReelFixture r(1);
        ReelItemView& cell = *r.reel->_reelItemViews[0].Get();
        cell.SetReward(nullptr, c.amount, ParseVisualType(c.visual));
        EXPECT_EQ(cell._sideIcon->Object().ActiveSelf(), c.side);
        EXPECT_EQ(cell._mainIcon->Object().ActiveSelf(), !c.side);
        EXPECT_EQ(cell.ShownText(), c.text);
        EXPECT_EQ(cell._background->Object().ActiveSelf(), c.background);
    }
}

TEST(ReelItemViewTest, AMultiplierCellShowsTheServersTextEscaped) {
    ReelFixture r(1);
    ReelItemView& cell = *r.reel->_reelItemViews[0].Get();
    cell.SetMultiplier("X2", ReelItemVisualType::Big);
    // The raw text carries the cell's own size and colour tags in front of the server's.
    EXPECT_EQ(cell._text->Text(), "<size=9><color=\"white\">X2");
    EXPECT_FALSE(cell._mainIcon->Object().ActiveSelf());
    cell.SetMultiplier("<size=90>X", ParseVisualType("nothing"));
    // A tag inside the server's text must appear as plain characters and not change the size of
    // the label.
    EXPECT_EQ(cell.ShownText(), "<size=90>X");
    EXPECT_FALSE(cell._background->Object().ActiveSelf());
}

TEST(MiniGameReelDataTest, RawTextsThatNameNoValueReadAsTheDefaults) {
    EXPECT_EQ(ParseMultiplier("X3"), 3);
    EXPECT_EQ(ParseMultiplier("X6"), 0);
    // An unknown multiplier gives 0, not 1, so a reward multiplied by it would come to nothing.
    EXPECT_EQ(ParseMultiplier(""), 0);
    EXPECT_EQ(ParseReward("SingleDaubBooster"), Api::SingleDaubBooster);
    EXPECT_EQ(ParseReward("Gold"), Api::None);
    EXPECT_EQ(ParseVisualType("Big"), ReelItemVisualType::Big);
    // Names match by exact case: "big" isn't "Big" and falls back to Small.
    EXPECT_EQ(ParseVisualType("big"), ReelItemVisualType::Small);
}

TEST(MiniGameReelDataTest, TheValidatingConstructorsRefuseWhatTheJsonRoadTakes) {
    const std::vector<Net::MultiplierReelData> multipliers;
    const std::vector<Net::RewardReelData> rewards;
    // Turns the outcome into a string, so a call that wrongly succeeds fails the comparison with
    // "accepted" instead of passing unnoticed.
    auto message = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    // Empty lists are enough, since each of these calls is refused over another argument. The
    // messages are compared character for character, so rewording one in the code breaks the test.
    EXPECT_EQ(message([&] { MakeConfiguration(0, &multipliers, &rewards); }),
              "bet: Bet must be grater than 0");
    EXPECT_EQ(message([&] { MakeConfiguration(5, nullptr, &rewards); }), "multiplierReelDatas");
    EXPECT_EQ(message([&] { MakeConfiguration(5, &multipliers, nullptr); }), "rewardReelDatas");
    EXPECT_EQ(message([] { MakeMultiplierReelData(MiniGameMultiplier::X2, 0, ReelItemVisualType::Small); }),
              "weight: Slot weight must be greater than 0");
    EXPECT_EQ(message([] { MakeRewardReelData(Api::Coins, 0, 1, ReelItemVisualType::Small); }),
              "amount: Reward amount should be greater than 0");
    // The reward is kept as its name, the same form that ParseReward reads back.
    EXPECT_EQ(MakeRewardReelData(Api::Coins, 5, 1, ReelItemVisualType::Big).RewardRaw, "Coins");

    Framework::JsonSerializer json;
    const auto config =
        json.DeserializeFromJson<Net::MiniGameConfiguration>(R"({"bet":0,"AutoSpinCount":3})");
    // The bet of 0 that MakeConfiguration refuses above comes through JSON unchanged, so code
    // reading a loaded configuration can't rely on a positive bet.
    EXPECT_EQ(config.Bet, 0);
    EXPECT_EQ(config.AutoSpinCount, 3);
}

}  // namespace
}  // namespace Tovak::MiniGame
