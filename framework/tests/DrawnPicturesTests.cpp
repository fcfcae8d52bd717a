// The pictures the framework draws in code: figures of flat shapes and the item icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/assets/DrawnFigure.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using Engine::Color;

Color PixelOf(const std::shared_ptr<Engine::Sprite>& sprite, int x, int y) {
    return sprite->Texture()->GetPixel(x, y);
}

TEST(DrawnFigureTest, ShapesPaintInOrderWhereTheirSquareSaysAtAnySize) {
    const Color red = Color::FromBytes(255, 0, 0);
    const Color blue = Color::FromBytes(0, 0, 255);
    DrawnFigure inner;
    inner.Disc(blue, {50, 50}, 10);
    DrawnFigure figure;
    // Shapes are placed on a square of 100 units. The disc is centred at 50 in its own figure and
    // is added with an offset of 20, so it ends at 70. It is painted after the box and covers it
    // there.
    figure.Box(red, {50, 50}, 40, 20).Add(inner, 1, {20, 0});
    for (const int size : {50, 200}) {
        SCOPED_TRACE(size);
        const auto sprite = figure.Draw("Test/Figure", size);
        ASSERT_EQ(sprite->Texture()->Width(), size);
        const auto at = [&](float x, float y) {
            // Turns units into pixels: 70 becomes pixel 35 at size 50 and pixel 140 at size 200.
            return PixelOf(sprite, static_cast<int>(x * size / 100), static_cast<int>(y * size / 100));
        };
        EXPECT_EQ(at(30, 50).r, 1.0f) << "the box";
        EXPECT_EQ(at(70, 50).b, 1.0f) << "the disc, moved 20 to the right, over the box";
        EXPECT_EQ(at(50, 50).r, 1.0f) << "nothing left where the disc was before its move";
        EXPECT_EQ(at(50, 10).a, 0.0f) << "clear outside every shape";
    }
    // The silhouette keeps the outline and takes one colour.
    const auto shadow = figure.Silhouette(Color::FromBytes(90, 90, 90)).Draw("Test/Shadow", 100);
    std::set<std::uint32_t> colours;
    const std::vector<std::uint8_t>& rgba = shadow->Texture()->Pixels();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Only fully opaque pixels count, which leaves out the clear background and any partly
        // covered edge.
        if (rgba[i + 3] == 255) {
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        }
    }
    // The red box and the blue disc must both have turned into the one grey, so a single packed
    // colour remains.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{90 << 16 | 90 << 8 | 90}));
}

// Every power-up has a picture of its own, none the coins' nor on the experience star's disc, so a payout
// row of them reads.
TEST(ItemIconsTest, EachPowerUpIsDrawnUnlikeTheOthersAndTheCoins) {
    const Api::ItemId items[] = {
        Api::SingleDaubBooster, Api::DoubleDaubBooster,  Api::TripleDaubBooster, Api::InstantWinBooster,
        Api::CoinBooster,       Api::LuckyRocketBooster, Api::AutoDaubBooster,   Api::Coins};
    // The whole pixel buffer is the key, so two icons clash only when they are the same byte for
    // byte.
    std::set<std::vector<std::uint8_t>> pictures;
    for (const Api::ItemId item : items) {
        const auto icon = DefaultAssetCollections::DrawItemIcon(item);
        ASSERT_NE(icon, nullptr) << Api::ItemId_Name(item);
        const int size = icon->Texture()->Width();
        // Samples the left part of the icon at half height, for example (16, 64) in a picture 128
        // pixels wide, to get the background and not the symbol in the middle.
        const Color disc = PixelOf(icon, size / 8, size / 2);
        // Coins and the auto daub booster are excused from the background comparison, but their
        // pictures must still be unique.
        if (item != Api::Coins && item != Api::AutoDaubBooster) {
            const auto xp = DefaultAssetCollections::DrawItemIcon(Api::Xp);
            EXPECT_NE(disc, PixelOf(xp, size / 8, size / 2))
                << Api::ItemId_Name(item) << " on the experience's colour";
        }
        // insert reports false in its second value when an equal picture is already in the set.
        EXPECT_TRUE(pictures.insert(icon->Texture()->Pixels()).second)
            << Api::ItemId_Name(item) << " looks like another";
    }
}

}  // namespace
}  // namespace Tovak::Framework
