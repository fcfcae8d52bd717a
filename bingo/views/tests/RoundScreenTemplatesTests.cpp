/*
 * Puts the card templates into an asset catalogue, loads them by address, and has the container
 * make live copies of them under the fixture's cards panel. A tap on a copy must then reach the
 * round the container injected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/views/RoundScreenTemplates.h"
#include "bingo/views/tests/CardViewFixture.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient {
namespace {

// The card templates load by address and come out of the container as live, injected copies.
TEST(RoundScreenTemplates, ACardLoadedByAddressIsCopiedAndInjected) {
    Testing::CardViewFixture c;
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets(c.f.driver.Loop(), types);
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    RoundScreenTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    Di::Context& context = *c.context;

    // The two addresses with the cells their cards must have: 5 * 5 and 3 * 3.
    for (auto [address, cells] :
         {std::pair{RoundScreenTemplates::CardView, 25}, std::pair{RoundScreenTemplates::SpeedCardView, 9}}) {
        auto handle = assets.LoadAssetAsync<Engine::SceneTemplate>(address);
        // Loading finishes on the driver's loop, so the loop has to be run before the result can
        // be read.
        ASSERT_TRUE(c.f.driver.RunUntil([&] { return handle.IsDone(); }, 10));
        std::shared_ptr<CardView> card =
            context.Container().InstantiateComponent<CardView>(*handle.Result(), c.screen.cards);
        c.f.driver.Step();
        ASSERT_EQ(static_cast<int>(card->_cardCells.size()), cells);
        // Two levels above a cell must be the copied card itself, which shows that its references
        // point into the copy and not back to the template.
        EXPECT_EQ(&card->Cell(0)->Object().Parent()->Parent()->Transform(), &card->GetTransform());
        c.Tap(*card, 1);  // the copy's own cells, bound to the injected round
        // Looks at the latest daub, since the same round collects the taps of both passes.
        EXPECT_EQ(c.round->daubs.back(), (std::pair<int, int>{0, 1}));
        handle.Release();
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
