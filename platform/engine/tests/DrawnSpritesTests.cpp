// The sprites the program draws where no picture exists, and the lookup that prefers pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/testing/RenderTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::Close;
using Testing::Rgb;
using Testing::ToRgb;

Color Centre(const Sprite& sprite) {
    return sprite.Texture()->GetPixel(sprite.Texture()->Width() / 2, sprite.Texture()->Height() / 2);
}

// Pixels whose alpha is above a half.
int Covered(const Texture& texture) {
    // The strict comparison gives a soft, half-transparent edge pixel to the clear side when its
    // alpha is exactly 0.5, so the count follows the visible outline.
    int covered = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            covered += texture.GetPixel(x, y).a > 0.5f ? 1 : 0;
        }
    }
    return covered;
}

// Walks the style table itself, so a style added there is checked here without a new case. Each
// style must therefore meet the bounds on covered pixels and the clear corner below.
TEST(DrawnSpritesTests, EveryStyleOfTheTableDrawsASpriteOfItsSizeAndBorder) {
    for (const SpriteStyle& style : DrawnSprites::Styles()) {
        SCOPED_TRACE(std::string(style.name));
        const std::shared_ptr<Sprite> sprite = DrawnSprites::Find(style.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name(), style.name);
        EXPECT_EQ(sprite->Rect().Size(),
                  Vector2(static_cast<float>(style.width), static_cast<float>(style.height)));
        EXPECT_EQ(sprite->Border().x, static_cast<float>(style.border));
        EXPECT_EQ(sprite->Border().w, static_cast<float>(style.border));
        // Something is drawn, and the corners stay clear of round shapes.
        const int covered = Covered(*sprite->Texture());
        // The floor is a fortieth of the area in whole numbers: a 128 x 128 style must cover more
        // than 16384 / 40 = 409 pixels. It is low enough for thin outlines and still catches an
        // empty picture.
        EXPECT_GT(covered, style.width * style.height / 40);
        EXPECT_LT(sprite->Texture()->GetPixel(0, 0).a, 0.5f);
        // Comparing shared pointers compares identity, not pixels: a second lookup must hand out
        // the same object while the first is alive.
        EXPECT_EQ(DrawnSprites::Find(style.name), sprite);
    }
    EXPECT_EQ(DrawnSprites::Find("UI/NoSuchShape"), nullptr);
}

TEST(DrawnSpritesTests, ShapesAreFilledOrOutlinedAsTheirStyleSays) {
    struct Case {
        const char* name;
        bool centreCovered;
        // The share of the picture covered, roughly.
        float least;
        float most;
    };
    // The bounds leave room for soft edges. A disc that touches all four sides covers pi / 4,
    // about 0.785 of its square, which is why the circle must land between 0.75 and 0.8.
    const Case cases[] = {
        {"UI/Panel", true, 0.9f, 1.0f},   {"UI/Frame", false, 0.12f, 0.25f}, {"UI/Circle", true, 0.75f, 0.8f},
        {"UI/Ring", false, 0.18f, 0.26f}, {"UI/Pill", true, 0.8f, 0.93f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sprite = DrawnSprites::Find(c.name);
        const Texture& texture = *sprite->Texture();
        EXPECT_EQ(Centre(*sprite).a > 0.5f, c.centreCovered);
        // Both counts become floats before the division; whole numbers would give a share of 0 for
        // anything short of full cover.
        const float share =
            static_cast<float>(Covered(texture)) / static_cast<float>(texture.Width() * texture.Height());
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

TEST(DrawnSpritesTests, BallsShowTheirNumberInTheirColumnsColour) {
    struct Case {
        int number;
        char letter;
        Rgb colour;
    };
    // Most numbers sit at the edge of a column, where an off-by-one would show: 15 is still B and
    // 16 already I, 60 is still G and 61 already O.
    const Case cases[] = {
        {1, 'B', {0x1E, 0x88, 0xE5}},  {15, 'B', {0x1E, 0x88, 0xE5}}, {16, 'I', {0xE5, 0x39, 0x35}},
        {38, 'N', {0x8E, 0x24, 0xAA}}, {60, 'G', {0x43, 0xA0, 0x47}}, {61, 'O', {0xFB, 0x8C, 0x00}},
        {75, 'O', {0xFB, 0x8C, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(DrawnSprites::ColumnLetter(c.number), c.letter);
        const auto ball = DrawnSprites::Find("Balls/" + std::to_string(c.number));
        ASSERT_NE(ball, nullptr);
        // The name and the number are two ways to one shared object, not to two equal pictures.
        EXPECT_EQ(ball, DrawnSprites::Ball(c.number));
        const Texture& texture = *ball->Texture();
        // The rim in the column's colour, the face white where no text is.
        EXPECT_TRUE(Close(ToRgb(texture.GetPixel(texture.Width() / 2, 6)), c.colour));
        EXPECT_TRUE(
            Close(ToRgb(texture.GetPixel(texture.Width() / 2 - 42, texture.Height() / 2)), {255, 255, 255}));
    }
    // The numbers differ, so the pictures do.
    EXPECT_NE(DrawnSprites::Ball(12)->Texture()->Pixels(), DrawnSprites::Ball(13)->Texture()->Pixels());
    // Just outside the range on both sides, no number at all, a number with a tail, and leading
    // zeros. The last would otherwise give ball 7 a second name.
    for (const char* name : {"Balls/0", "Balls/76", "Balls/", "Balls/1x", "Balls/007"}) {
        EXPECT_EQ(DrawnSprites::Find(name), nullptr) << name;
    }
}

TEST(DrawnSpritesTests, IconsAreGlyphsOfTheFont) {
    // A glyph inks part of its picture and leaves the rest clear; a disc icon covers its disc.
    const auto close = DrawnSprites::Find("Icons/Close");
    const int inked = Covered(*close->Texture());
    // These bounds tell a glyph from a blank picture and from a filled one: more than 300 and
    // fewer than 8192 of the 16384 pixels.
    EXPECT_GT(inked, 300);
    EXPECT_LT(inked, 128 * 128 / 2);
    const auto coin = DrawnSprites::Find("Icons/Coin");
    // Evaluated from the left, this is 16384 * 3 / 4 = 12288. A full disc covers about 12868
    // pixels, so the bound sits just below it.
    EXPECT_GT(Covered(*coin->Texture()), 128 * 128 * 3 / 4);
    EXPECT_NE(DrawnSprites::Find("Icons/Star")->Texture()->Pixels(),
              DrawnSprites::Find("Icons/Heart")->Texture()->Pixels());
}

TEST(DrawnSpritesTests, APictureInTheAssetsFolderWinsOverTheDrawnSprite) {
    Core::TempDirectory assets;
    auto types = std::make_shared<AssetTypeRegistry>();
    // The registry is shared with the resources, and the graphics types are put into it before
    // anything is loaded.
    RegisterGraphicsAssets(*types);
    Resources resources(types, assets.Path());
    // The odd size of 3 x 5 serves as a mark: the size check below can then tell the file's
    // picture from the drawn panel.
    auto picture = Texture::Create(3, 5);
    picture->Fill(Color::Red());
    std::filesystem::create_directories(assets / "UI");
    Files::WriteAllBytes(assets / "UI" / "Panel.png", picture->EncodeToPNG());

    SpriteLibrary sprites(resources);
    const auto panel = sprites.Load("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Rect().Size(), Vector2(3, 5));
    EXPECT_EQ(sprites.Load("UI/Panel"), panel);
    // No file exists for this name, so the library falls back to the drawn sprite and passes on
    // the shared object itself, not a copy.
    EXPECT_EQ(sprites.Load("UI/Circle"), DrawnSprites::Find("UI/Circle"));
    EXPECT_EQ(sprites.Load("Balls/9"), DrawnSprites::Ball(9));
    EXPECT_EQ(sprites.Load("Nowhere/Nothing"), nullptr);

    // A drawn sprite someone destroyed is drawn again.
    DrawnSprites::Find("UI/Ring")->Destroy();
    // The lookup hands out shared objects, so the destroyed ring is the very one this load would
    // otherwise return.
    const auto ring = sprites.Load("UI/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->IsDestroyed());
}

TEST(DrawnSpritesTests, PicturesKeptInTheCacheFolderAreReadBackAndABadOneIsDrawnAgain) {
    Core::TempDirectory cache;
    // The folder is a setting of the whole class, not of one sprite, so each test that sets it
    // clears it again at its end.
    DrawnSprites::SetCacheFolder(cache.Path());
    const SpriteStyle& style = DrawnSprites::Styles().front();
    // Reading the pixels is what makes the sprite paint and write its file; drawing alone would
    // leave the folder empty.
    const std::vector<std::uint8_t> painted = DrawnSprites::Draw(style)->Texture()->Pixels();
    std::vector<std::filesystem::path> kept;
    // The search is recursive because the file lies one folder down, in the one whose name is
    // checked below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.Path())) {
        if (entry.is_regular_file()) {
            kept.push_back(entry.path());
        }
    }
    // Stops the test here if nothing was kept, since front() of an empty vector is undefined.
    ASSERT_EQ(kept.size(), 1u);
    // Named after the table's version, so another table never reads it.
    EXPECT_EQ(kept.front().parent_path().filename().string().rfind("sprites-", 0), 0u);

    // Read back: the same pixels. A file of the wrong size is reported and the sprite painted again.
    EXPECT_EQ(DrawnSprites::Draw(style)->Texture()->Pixels(), painted);
    Files::WriteAllBytes(kept.front(), std::vector<std::uint8_t>{1, 2, 3});
    {
        // The capture covers only the draw from the spoilt file, so the single warning must come
        // from that read.
        Core::ConsoleCapture console;
        EXPECT_EQ(DrawnSprites::Draw(style)->Texture()->Pixels(), painted);
        ASSERT_EQ(console.Lines().size(), 1u);
        EXPECT_EQ(console.Lines().front().level, Core::ConsoleLevel::Warning);
    }
    // The repaint also replaced the three bad bytes: the file again holds the pixels and eight
    // bytes more.
    EXPECT_EQ(Files::ReadAllBytes(kept.front()).size(), painted.size() + 8);
    DrawnSprites::SetCacheFolder({});
}

// A drawn sprite costs nothing until something reads its pixels: only then is it painted and kept.
TEST(DrawnSpritesTests, ASpriteIsPaintedAndKeptOnlyWhenItsPixelsAreFirstUsed) {
    Core::TempDirectory cache;
    DrawnSprites::SetCacheFolder(cache.Path());
    // Counts afresh on each call, so the same lambda serves before and after the painting.
    const auto keptFiles = [&cache] {
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.Path())) {
            files += entry.is_regular_file() ? 1 : 0;
        }
        return files;
    };
    const SpriteStyle style{"Card/Mark", SpriteShape::Disc, 24, 24};
    const std::shared_ptr<Sprite> sprite = DrawnSprites::Draw(style);
    // Asking for the size must not trigger the painting, which the count of files on the next line
    // confirms.
    EXPECT_EQ(sprite->Texture()->Width(), 24);
    EXPECT_EQ(keptFiles(), 0u);
    // Four bytes a pixel: 24 * 24 * 4 = 2304. This read is the first use of the pixels, so the
    // order of these four checks matters.
    EXPECT_EQ(sprite->Texture()->Pixels().size(), 24u * 24 * 4);
    EXPECT_EQ(keptFiles(), 1u);
    DrawnSprites::SetCacheFolder({});
}

TEST(DrawnSpritesTests, AStyleFromOutsideTheTableChangedUnderItsNameIsPaintedAnew) {
    Core::TempDirectory cache;
    DrawnSprites::SetCacheFolder(cache.Path());
    SpriteStyle disc{"Card/Daub", SpriteShape::Disc, 32, 32};
    // Shares the name and the size with the disc, so neither can be what tells the two kept
    // pictures apart.
    SpriteStyle ring{"Card/Daub", SpriteShape::Ring, 32, 32, 0, 4};
    const std::vector<std::uint8_t> discPixels = DrawnSprites::Draw(disc)->Texture()->Pixels();
    const std::vector<std::uint8_t> ringPixels = DrawnSprites::Draw(ring)->Texture()->Pixels();
    EXPECT_NE(ringPixels, discPixels);  // not the disc kept under the same name and size
    // Going back to the first style must not return the ring that was painted last.
    EXPECT_EQ(DrawnSprites::Draw(disc)->Texture()->Pixels(), discPixels);
    EXPECT_EQ(DrawnSprites::Draw(ring)->Name(), "Card/Daub");
    DrawnSprites::SetCacheFolder({});
}

}  // namespace
}  // namespace Tovak::Engine
