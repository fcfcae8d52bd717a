#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/BuyCardsPlayerData.h"
#include "bingo/views/PullTabTokensView.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {
namespace {

TEST(PurchasePanelPartsTests, PullTabTicketsShowTheIconWithThePartyAndTheCountWhenAny) {
    struct Case {
        int amount;
        bool active;
        bool iconShown;
        bool countShown;
        bool lit;
    };
    const std::vector<Case> cases = {
        {3, true, true, true, true}, {0, true, true, false, false}, {3, false, false, false, false}};
    for (const Case& row : cases) {
        Engine::Testing::SceneFixture f;
        Engine::SceneObject& root = f.scene.CreateObject("PullTab");
        auto& view = root.AddComponent<PullTabTokensView>();
        Engine::SceneObject& icon = root.CreateChild("Icon");
        view._iconImage = &icon.AddComponent<Engine::SpriteRenderer>();
        Engine::SceneObject& holder = root.CreateChild("Count");
        view._textParent = &holder;
        view._countText = &holder.AddComponent<Engine::WorldText>();
        view.Set(row.amount, row.active);
        const std::string label = std::to_string(row.amount) + (row.active ? " active" : " inactive");
        EXPECT_EQ(icon.ActiveSelf(), row.iconShown) << label;
        EXPECT_EQ(holder.ActiveSelf(), row.countShown) << label;
        EXPECT_EQ(view._countText->Text(), std::to_string(row.amount)) << label;
        EXPECT_EQ(view._iconImage->Color() == Engine::Color::White(), row.lit) << label;
    }
}

TEST(PurchasePanelPartsTests, TheStoredPackageChoiceKeepsItsFieldNamesAndDefaults) {
    BuyCardsPlayerData data;
    data.LastDefaltBoughtIndex = 2;
    EXPECT_EQ(nlohmann::json(data).dump(), R"({"LastDefaltBoughtIndex":2,"LastSpeedBingoBoughtIndex":-1})");
    const auto read = nlohmann::json::parse(R"({"LastSpeedBingoBoughtIndex":1})").get<BuyCardsPlayerData>();
    EXPECT_EQ(read.LastDefaltBoughtIndex, -1);
    EXPECT_EQ(read.LastSpeedBingoBoughtIndex, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
