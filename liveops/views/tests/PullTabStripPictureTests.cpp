// The practice card's rows drawn with their paper strips, one torn open, one curling mid-drag, one closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabStripPicture.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::Testing {
namespace {

namespace Kit = Framework::ViewKit;
using Tovak::Views::PullTabBoneController;
using Tovak::Views::PullTabConfig;
using Tovak::Views::PullTabStripPicture;

constexpr Engine::Color Strip = Engine::Color::FromBytes(0xF2, 0x9B, 0x38);
constexpr Engine::Color CreditsColour = Engine::Color::FromBytes(0x1E, 0x88, 0xE5);
constexpr Engine::Color CoinsColour = Engine::Color::FromBytes(0xFF, 0xC1, 0x07);
constexpr Engine::Color TokensColour = Engine::Color::FromBytes(0xE9, 0x1E, 0x63);

struct Symbol {
    int amount;
    const char* name;
    Engine::Color colour;
};

// EventViewsFixture supplies the canvas and the picture helpers, while ::testing::Test is the base
// that TEST_F requires.
class PullTabStripPictureTest : public EventViewsFixture, public ::testing::Test {
protected:
    // A row of the card with its three symbols, at `top` in the card.
    Engine::RectTransform& Row(Engine::SceneObject& card, int index, float top,
                               const std::vector<Symbol>& symbols) {
        Engine::RectTransform& row =
            Kit::PlaceFromTop(card, "GRP_Row_" + std::to_string(index), {0, top}, {780, 230});
        Kit::AddImage(row, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
        // Tile centres fall at -250, 0 and 250. At 220 wide they leave gaps of 30 and span -360 to
        // 360, inside the row's -390 to 390; a fourth symbol would land at 500, outside the row.
        float x = -250;
        for (const Symbol& symbol : symbols) {
            Engine::RectTransform& tile =
                Kit::Place(row.Object(), std::string("GRP_Symbol_") + symbol.name, {0.5F, 0.5F}, {0.5F, 0.5F},
                           {0.5F, 0.5F}, {x, 0}, {220, 200});
            // The disc ends 116 below the tile's top (6 + 110), which leaves 10 before the name at
            // 126; the name ends at 176 of the tile's 200.
            Engine::RectTransform& disc = Kit::PlaceFromTop(tile.Object(), "IMG_Icon", {0, 6}, {110, 110});
            Kit::AddImage(disc, "UI/Circle", symbol.colour, Engine::ImageType::Simple)
                .SetRaycastTarget(false);
            Kit::AddLabel(Kit::Centred(disc.Object(), "TMP_Amount", {100, 60}), std::to_string(symbol.amount),
                          40, Engine::Color::White());
            Kit::AddLabel(Kit::PlaceFromTop(tile.Object(), "TMP_Name", {0, 126}, {210, 50}), symbol.name, 30,
                          Kit::Palette::Ink);
            x += 250;
        }
        return row;
    }
};

TEST_F(PullTabStripPictureTest, ThePracticeCardMidTear) {
    Backdrop("PULL-TAB PARTY");
    Engine::RectTransform& card = Kit::PlaceFromTop(canvas, "IMG_Card", {0, 300}, {900, 1180});
    Kit::AddImage(card, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Title", {0, 40}, {800, 80}), "PRACTICE CARD", 56,
                  Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Hint", {0, 130}, {800, 60}),
                  "Drag a strip to the left to tear it", 36, Kit::Palette::Soft);
    // Only the third row holds three of a kind, and it is the one whose strip stays closed. The
    // first two mix credits and coins.
    const std::vector<std::vector<Symbol>> rows = {
        {{10, "CREDITS", CreditsColour}, {5, "COINS", CoinsColour}, {10, "CREDITS", CreditsColour}},
        {{15, "COINS", CoinsColour}, {20, "CREDITS", CreditsColour}, {15, "COINS", CoinsColour}},
        {{120, "TOKENS", TokensColour}, {120, "TOKENS", TokensColour}, {120, "TOKENS", TokensColour}}};
    // Both lists keep their objects alive until the picture is taken. The benders work on bones
    // obtained from the strips, so they are declared second and destroyed first.
    std::vector<std::unique_ptr<PullTabStripPicture>> strips;
    std::vector<std::unique_ptr<PullTabBoneController>> benders;
    // One progress per row, in the order of the rows above: torn off, curling, closed.
    const float progress[] = {1.0F, 0.45F, 0.0F};
    // Rows start at 230, 520 and 810 and are 230 high, so 60 lies between them. The last ends at
    // 1040, above the rule's label at 1090.
    for (int index = 0; index < 3; ++index) {
        Engine::RectTransform& row = Row(card.Object(), index + 1, 230 + 290 * static_cast<float>(index),
                                         rows[static_cast<std::size_t>(index)]);
        // The strip's holder is added after the symbols and has no inset, so it covers the whole
        // row on top of them.
        Engine::RectTransform& over = Kit::Inset(row.Object(), "GRP_Strip", 0);
        auto strip = std::make_unique<PullTabStripPicture>(over, 8, Strip);
        PullTabConfig config;
        config.Bones = strip->Bones();
        auto bender = std::make_unique<PullTabBoneController>(std::move(config));
        // The test makes these calls by hand, and the progress is set only after OnCreated and
        // Start.
        bender->OnCreated();
        bender->Start();
        bender->SetProgress(progress[index]);
        // A strip at full progress is hidden, so the first row shows its symbols bare; 0.45 and 0
        // stay visible.
        strip->SetVisible(progress[index] < 1);
        // Moving the pointer leaves the strip where it is in memory, so the bones given to the
        // bender remain valid.
        strips.push_back(std::move(strip));
        benders.push_back(std::move(bender));
    }
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Rule", {0, 1090}, {800, 60}), "THREE OF A KIND WINS",
                  36, Kit::Palette::Soft);
    Start();
    Wait(0.1);
    // StepCount is left at its default here, and the cache of the curling row must hold at most 20
    // steps.
    EXPECT_LT(benders[1]->Config().CachedSteps.size(), 21u);
    Shoot("pull-tab-tearing");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
