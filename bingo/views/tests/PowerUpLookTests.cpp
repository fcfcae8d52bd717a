#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/views/RoundScreenSprites.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {
namespace {

using Engine::Color;

// The disc's colour left of the mark, and the mark's at the middle.
struct Look {
    Color disc;
    Color mark;
};

Look LookOf(const std::shared_ptr<Engine::Sprite>& sprite) {
    const int size = sprite->Texture()->Width();
    return {sprite->Texture()->GetPixel(size / 8, size / 2), sprite->Texture()->GetPixel(size / 2, size / 2)};
}

// One power-up looks the same on every screen: the room's booster bar and the store draw each booster with
// its shared item icon's disc and mark.
TEST(PowerUpLookTest, TheBoosterBarAndTheStoreDrawEachPowerUpAsItsItemIcon) {
    struct Case {
        Api::ItemId item;
        const char* barSprite;
    };
    const Case cases[] = {
        {Api::SingleDaubBooster, "Items/SingleDaub"},
        {Api::DoubleDaubBooster, "Items/DoubleDaub"},
        {Api::TripleDaubBooster, "Items/TripleDaub"},
        {Api::InstantWinBooster, "Items/InstantWin"},
        {Api::CoinBooster, "Items/Coins"},
        {Api::LuckyRocketBooster, "Items/Rocket"},
    };
    const Look experience = LookOf(Framework::DefaultAssetCollections::DrawItemIcon(Api::Xp));
    for (const Case& test : cases) {
        SCOPED_TRACE(Api::ItemId_Name(test.item));
        const std::shared_ptr<Engine::Sprite> icon =
            Framework::DefaultAssetCollections::DrawItemIcon(test.item);
        const Look shared = LookOf(icon);
        const Look bar = LookOf(RoundScreenSprites::Load(test.barSprite));
        EXPECT_EQ(bar.disc, shared.disc) << "the booster bar's disc";
        EXPECT_EQ(bar.mark, shared.mark) << "the booster bar's mark";
        EXPECT_EQ(Application::Views::RewardItemIcon(test.item)->Texture()->Pixels(),
                  icon->Texture()->Pixels())
            << "the store's picture";
        EXPECT_NE(shared.disc, experience.disc) << "on the experience star's disc";
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
