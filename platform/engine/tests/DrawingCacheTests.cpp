// What the renderer keeps between frames so that a still screen draws fast: pictures in their steady
// colours, and sliced, tiled and scaled images composed at their size. The frames must look the same as
// when everything is drawn afresh.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/ComposedImages.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/FlatStrips.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/PicturesPaintedAhead.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/TextCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {
namespace {

using Testing::Close;
using Testing::RenderFixture;
using Testing::Rgb;
using Testing::ToRgb;
using Testing::UiFixture;

// A rectangle with its lower-left corner at a point of the canvas, in layout units.
RectTransform& PlaceRect(SceneObject& parent, const char* name, Vector2 lowerLeft, Vector2 size) {
    return UiFixture::AddRect(parent, name, {0, 0}, {0, 0}, {0, 0}, lowerLeft, size);
}

std::shared_ptr<Sprite> Plain(Color color, int side = 4) {
    auto texture = Texture::Create(side, side, "Plain");
    texture->Fill(color);
    texture->Apply();
    return Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0.5f, 0.5f});
}

// A sliced panel, a scaled icon and a label, all in one colour that the test moves.
struct Widgets {
    explicit Widgets(RenderFixture& f) {
        RectTransform& panelRect = PlaceRect(f.canvasObject, "Panel", {100, 1000}, {800, 500});
        panel = &panelRect.Object().AddComponent<Image>();
        panel->SetSprite(DrawnSprites::Find("UI/Panel"));
        panel->SetType(ImageType::Sliced);
        icon = &PlaceRect(f.canvasObject, "Icon", {100, 300}, {300, 300}).Object().AddComponent<Image>();
        icon->SetSprite(DrawnSprites::Find("Icons/Star"));
        label =
            &PlaceRect(f.canvasObject, "TMP_Label", {500, 300}, {500, 300}).Object().AddComponent<Label>();
        label->SetFontSize(120);
        label->SetText("<b>Bingo</b>");
    }
    void SetColor(Color color) {
        panel->SetColor(color);
        icon->SetColor(color);
        label->SetColor(color);
    }

    Image* panel;
    Image* icon;
    Label* label;
};

// The largest difference of a channel between two frames of the same size.
int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (std::size_t at = 0; at < a.size() && at < b.size(); ++at) {
        largest = std::max(largest, std::abs(static_cast<int>(a[at]) - static_cast<int>(b[at])));
    }
    return largest;
}

TEST(DrawingCacheTests, SteadyColoursAreCopiedAsTheyAreAndChangingOnesAreTintedAsTheyAreDrawn) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    Widgets widgets(f);
    const Color orange(1, 0.5f, 0, 1);
    widgets.SetColor(orange);
    f.Draw();
    f.Draw();
    const std::vector<std::uint8_t> steady = f.pixels;
    EXPECT_EQ(f.renderer->LastFrame().modulatedCopies, 0u);
    EXPECT_GE(f.renderer->LastFrame().tintedTextures, 2u);
    EXPECT_TRUE(Close(f.At(100, 134), ToRgb(orange)));

    // A fade: a new colour every frame is drawn right in every frame, by modulation.
    for (int frame = 1; frame <= 3; ++frame) {
        const Color faded(1, 0.5f, static_cast<float>(frame) / 4, 1);
        widgets.SetColor(faded);
        f.Draw();
        EXPECT_GE(f.renderer->LastFrame().modulatedCopies, 3u) << frame;
        EXPECT_TRUE(Close(f.At(100, 134), ToRgb(faded))) << frame;
    }

    // Back in the first colour: the modulated frame and the steady one look the same.
    widgets.SetColor(orange);
    f.Draw();
    EXPECT_GE(f.renderer->LastFrame().modulatedCopies, 3u);
    EXPECT_LE(LargestDifference(f.pixels, steady), 2);
    f.Draw();
    EXPECT_EQ(f.renderer->LastFrame().modulatedCopies, 0u);
    EXPECT_LE(LargestDifference(f.pixels, steady), 0);
}

TEST(DrawingCacheTests, AComposedImageIsOneCopyAndFollowsItsSizeSpriteAndPixels) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    RectTransform& rect = PlaceRect(f.canvasObject, "Scaled", {0, 0}, {500, 500});
    auto& image = rect.Object().AddComponent<Image>();
    auto red = Plain(Color::Red());
    image.SetSprite(red);
    f.Draw();
    EXPECT_EQ(f.renderer->LastFrame().composedImages, 1u);
    EXPECT_EQ(f.renderer->LastFrame().copies, 1u);
    // 500 layout units are 100 pixels of the 216 x 384 surface, from its lower-left corner.
    EXPECT_EQ(f.At(50, 330), (Rgb{255, 0, 0}));
    EXPECT_EQ(f.At(150, 330), (Rgb{0, 0, 0}));

    struct Change {
        const char* what;
        std::function<void()> apply;
        int x;
        int y;
        Rgb expected;
    };
    auto green = Plain(Color::Green(), 8);
    const Change changes[] = {
        {"its texture's pixels",
         [&] { red->Texture()->Fill(Color::Blue()), red->Texture()->Apply(); },
         50,
         330,
         {0, 0, 255}},
        {"its size",
         [&] {
             rect.SetSizeDelta({1000, 500});
         },
         150,
         330,
         {0, 0, 255}},
        {"its sprite", [&] { image.SetSprite(green); }, 150, 330, {0, 255, 0}},
        {"its type",
         [&] { image.SetType(ImageType::Filled), image.SetFillAmount(0.5f); },
         150,
         330,
         {0, 0, 0}},
        {"its fill amount", [&] { image.SetFillAmount(1); }, 150, 330, {0, 255, 0}},
    };
    for (const Change& change : changes) {
        change.apply();
        f.Draw();
        EXPECT_EQ(f.At(change.x, change.y), change.expected) << change.what;
    }
}

TEST(DrawingCacheTests, EqualImagesShareOnePictureUntilOneOfThemChanges) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    auto white = Plain(Color::White());
    std::vector<Image*> images;
    // 200 layout units are 40 pixels of the 216 x 384 surface: images at 0 to 40, 60 to 100 and 120 to 160.
    for (const float x : {0.0f, 300.0f, 600.0f}) {
        auto& image = PlaceRect(f.canvasObject, "Button", {x, 0}, {200, 200}).Object().AddComponent<Image>();
        image.SetSprite(white);
        image.SetColor(Color::Red());
        images.push_back(&image);
    }
    f.Draw();
    EXPECT_EQ(f.renderer->LastFrame().composedImages, 1u);
    EXPECT_EQ(f.renderer->LastFrame().copies, 3u);

    // One of them in another colour takes a picture of its own; the others keep theirs.
    images[1]->SetColor(Color::Blue());
    f.Draw();
    f.Draw();
    EXPECT_EQ(f.renderer->LastFrame().composedImages, 2u);
    const int y = 364;
    EXPECT_EQ(f.At(20, y), (Rgb{255, 0, 0}));
    EXPECT_EQ(f.At(50, y), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(80, y), (Rgb{0, 0, 255}));
    EXPECT_EQ(f.At(140, y), (Rgb{255, 0, 0}));

    // The sprite's pixels changing makes every image that shows them draw them anew.
    white->Texture()->Fill(Color(0, 1, 1, 1));
    white->Texture()->Apply();
    f.Draw();
    EXPECT_EQ(f.At(20, y), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.At(80, y), (Rgb{0, 0, 255}));
    EXPECT_EQ(f.At(140, y), (Rgb{0, 0, 0}));
    images[1]->SetColor(Color::Green());
    f.Draw();
    f.Draw();
    EXPECT_EQ(f.At(80, y), (Rgb{0, 255, 0}));
    EXPECT_EQ(f.At(140, y), (Rgb{0, 0, 0}));
    EXPECT_EQ(f.renderer->LastFrame().composedImages, 2u);
}

// SDL's software renderer over a surface in memory, as headless; its textures are padded.
struct SoftwareRenderer {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SoftwareRenderer() = default;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;
    ~SoftwareRenderer() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    // A composed picture's texels: the top left of its texture, which may be larger.
    std::vector<std::uint32_t> Texels(SDL_Texture* picture, int width, int height) const {
        std::vector<std::uint32_t> read(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        int access = 0;
        SDL_QueryTexture(picture, nullptr, &access, nullptr, nullptr);
        if (access == SDL_TEXTUREACCESS_STREAMING) {
            // One the engine composed itself: its texels in place.
            void* words = nullptr;
            int pitch = 0;
            EXPECT_EQ(SDL_LockTexture(picture, nullptr, &words, &pitch), 0);
            for (int y = 0; y < height; ++y) {
                std::memcpy(read.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                            static_cast<const std::uint8_t*>(words) + static_cast<std::ptrdiff_t>(y) * pitch,
                            static_cast<std::size_t>(width) * 4);
            }
            SDL_UnlockTexture(picture);
            return read;
        }
        const SDL_Rect drawn{0, 0, width, height};
        SDL_SetRenderTarget(sdl, picture);
        EXPECT_EQ(SDL_RenderReadPixels(sdl, &drawn, SDL_PIXELFORMAT_ARGB8888, read.data(), width * 4), 0);
        SDL_SetRenderTarget(sdl, nullptr);
        return read;
    }
};

TEST(DrawingCacheTests, APieceOfOneColourIsFilledWithThePixelsAStretchWouldLeave) {
    SoftwareRenderer software;
    SDL_Renderer* sdl = software.sdl;
    ASSERT_NE(sdl, nullptr);
    {
        TextureCache textures(sdl, true);
        // 16 x 16 texels: a border of 4 in changing colours around a middle of one translucent colour.
        auto texture = Texture::Create(16, 16, "Framed");
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool middle = x >= 4 && x < 12 && y >= 4 && y < 12;
                texture->SetPixel(x, y,
                                  middle ? Color(0.2f, 0.6f, 0.9f, 0.7f)
                                         : Color::FromBytes(static_cast<std::uint8_t>(x * 16),
                                                            static_cast<std::uint8_t>(y * 16), 200, 255));
            }
        }
        texture->Apply();
        const ComposedImages::Texels texels{texture->Pixels().data(), 16, 16};
        struct Case {
            const char* name;
            std::uint32_t tint;
            int width;
            int height;
            int flip;
        };
        const Case cases[] = {
            {"stretched wide", TextureCache::White, 300, 40, 0},
            {"shrunk", TextureCache::Pack(0x3A, 0x21, 0x6E, 0xFF), 11, 9, 0},
            {"tall, tinted translucent and flipped", TextureCache::Pack(255, 213, 79, 128), 30, 333,
             SDL_FLIP_HORIZONTAL},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SDL_Texture* source = textures.GetTinted(texture, c.tint);
            ASSERT_NE(source, nullptr);
            // Nine slices: 4-texel corners as they are, the edges and the middle stretched.
            const int columns[] = {0, 4, 12, 16};
            const int rows[] = {0, 4, 12, 16};
            const int across[] = {0, 4, c.width - 4, c.width};
            const int down[] = {0, 4, c.height - 4, c.height};
            std::vector<ComposedImages::Piece> pieces;
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    pieces.push_back({{columns[column], rows[row], columns[column + 1] - columns[column],
                                       rows[row + 1] - rows[row]},
                                      {across[column], down[row], across[column + 1] - across[column],
                                       down[row + 1] - down[row]},
                                      c.flip});
                }
            }
            const ComposedImages::Stamp stamp{texture.get(), texture->Version(), c.tint};
            // Two caches, so that the second cannot share the first's picture.
            ComposedImages filled(sdl);
            ComposedImages stretched(sdl);
            auto pixels = [&](SDL_Texture* picture) { return software.Texels(picture, c.width, c.height); };
            const auto fast = pixels(filled.Get(&filled, source, stamp, c.width, c.height, pieces, texels));
            const auto slow = pixels(stretched.Get(&stretched, source, stamp, c.width, c.height, pieces, {}));
            EXPECT_EQ(fast, slow);
            // The middle is the tinted colour.
            const std::uint32_t middle = fast[static_cast<std::size_t>(c.height / 2 * c.width + c.width / 2)];
            EXPECT_EQ(middle >> 24, std::uint32_t{179} * (c.tint & 0xFF) / 255);
        }
    }
}

// Pieces reaching outside the picture, or of no size, are cut to it as SDL cuts a copy to its target.
TEST(DrawingCacheTests, PiecesReachingOutsideThePictureAreCutToIt) {
    SoftwareRenderer software;
    SDL_Renderer* sdl = software.sdl;
    ASSERT_NE(sdl, nullptr);
    {
        TextureCache textures(sdl, true);
        auto texture = Texture::Create(8, 8, "Striped");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                texture->SetPixel(x, y,
                                  Color::FromBytes(static_cast<std::uint8_t>(x * 30),
                                                   static_cast<std::uint8_t>(y * 30), 90, 255));
            }
        }
        texture->Apply();
        SDL_Texture* source = textures.GetTinted(texture, TextureCache::White);
        ASSERT_NE(source, nullptr);
        const ComposedImages::Stamp stamp{texture.get(), texture->Version(), TextureCache::White};
        struct Case {
            const char* name;
            ComposedImages::Piece piece;
        };
        const Case cases[] = {
            {"copied past the bottom", {{0, 0, 8, 8}, {0, 6, 8, 8}, 0}},
            {"copied past the right", {{0, 0, 8, 8}, {6, 0, 8, 8}, 0}},
            {"stretched far past the bottom right", {{0, 0, 8, 8}, {2, 3, 300, 900}, 0}},
            {"stretched from above the left", {{0, 0, 8, 8}, {-5, -7, 13, 15}, 0}},
            {"of no size", {{0, 0, 8, 8}, {2, 2, 0, 5}, 0}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The piece beside one that fills the picture's top left, so the picture is not one copy.
            const std::vector<ComposedImages::Piece> pieces{{{0, 0, 2, 2}, {0, 0, 2, 2}, 0}, c.piece};
            ComposedImages composed(sdl);
            SDL_Texture* picture = composed.Get(&composed, source, stamp, 8, 8, pieces, {});
            ASSERT_NE(picture, nullptr);
            const auto texels = software.Texels(picture, 8, 8);
            // What SDL leaves drawing the pieces itself into a target of the picture's size.
            SDL_Texture* target =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
            ASSERT_NE(target, nullptr);
            SDL_SetRenderTarget(sdl, target);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
            SDL_RenderClear(sdl);
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            for (const ComposedImages::Piece& piece : pieces) {
                SDL_RenderCopy(sdl, source, &piece.source, &piece.target);
            }
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(sdl, nullptr);
            EXPECT_EQ(texels, software.Texels(target, 8, 8));
            SDL_DestroyTexture(target);
        }
    }
}

TEST(DrawingCacheTests,
     AGonePicturesTextureTakesTheNextPictureOfAboutItsSizeWithNothingOfTheOldLeftInOrAround) {
    SoftwareRenderer software;
    SDL_Renderer* sdl = software.sdl;
    ASSERT_NE(sdl, nullptr);
    {
        TextureCache textures(sdl, true);
        auto texture = Texture::Create(8, 8, "Checked");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                texture->SetPixel(x, y, (x + y) % 2 == 0 ? Color(1, 0.5f, 0, 1) : Color(0, 0.4f, 1, 0.6f));
            }
        }
        texture->Apply();
        SDL_Texture* source = textures.GetTinted(texture, TextureCache::White);
        ASSERT_NE(source, nullptr);
        const ComposedImages::Stamp stamp{texture.get(), texture->Version(), TextureCache::White};
        // The whole source stretched over the picture, or over its left half only (the rest see-through).
        auto pieces = [](int width, int height, bool half) {
            return std::vector<ComposedImages::Piece>{
                {{0, 0, 8, 8}, {0, 0, half ? width / 2 : width, height}, 0}};
        };
        auto pixels = [&](SDL_Texture* picture, int width, int height) {
            return software.Texels(picture, width, height);
        };
        ComposedImages composed(sdl);
        int drawer = 0;
        // Frame by frame the drawer's picture changes size; each gone picture's texture is a spare two
        // frames later.
        struct Step {
            int width;
            int height;
            bool half;
            std::size_t texturesMade;
        };
        const Step steps[] = {
            {100, 90, false, 1},  // the first texture, made a little larger than the picture
            {103, 92, false, 2},  // the first is still held for the last frame's list
            {101, 91, false, 3},  // and still, until this frame ends
            {101, 91, true, 3},   // the first's texture, all stretched over before: cleared where it shows
            {99, 90, false, 3},   // the second's, a little larger than needed
            {60, 90, false, 4},   // much narrower: no spare fits it
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.width);
            SDL_Texture* picture = composed.Get(&drawer, source, stamp, step.width, step.height,
                                                pieces(step.width, step.height, step.half), {});
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(composed.TexturesMade(), step.texturesMade);
            // The same as a picture composed afresh.
            // Outside the picture the texture is see-through, whatever its last picture left there.
            SDL_Point size{};
            ASSERT_EQ(SDL_QueryTexture(picture, nullptr, nullptr, &size.x, &size.y), 0);
            const std::vector<std::uint32_t> whole = pixels(picture, size.x, size.y);
            std::size_t outside = 0;
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    const bool inside = x < step.width && y < step.height;
                    outside += !inside && whole[static_cast<std::size_t>(y * size.x + x)] != 0 ? 1 : 0;
                }
            }
            EXPECT_EQ(outside, 0u);
            ComposedImages fresh(sdl);
            EXPECT_EQ(pixels(picture, step.width, step.height),
                      pixels(fresh.Get(&fresh, source, stamp, step.width, step.height,
                                       pieces(step.width, step.height, step.half), {}),
                             step.width, step.height));
            composed.EndFrame();
        }
        // Spares unused for a while are destroyed: a picture of a size seen before takes a new texture.
        for (std::int64_t frame = 0; frame <= ComposedImages::SpareFrames + 2; ++frame) {
            composed.Get(&drawer, source, stamp, 60, 90, pieces(60, 90, false), {});
            composed.EndFrame();
        }
        ASSERT_NE(composed.Get(&drawer, source, stamp, 100, 90, pieces(100, 90, false), {}), nullptr);
        EXPECT_EQ(composed.TexturesMade(), 5u);
    }
}

TEST(DrawingCacheTests,
     AComposedPicturesTextureIsAMarginLargerAndASpareTakesOnlyPicturesItHoldsWithLittleWaste) {
    const SDL_Point made = ComposedImages::TextureSizeFor(300, 41);
    EXPECT_GE(made.x, 300);
    EXPECT_GE(made.y, 41);
    EXPECT_TRUE(ComposedImages::SpareFits(made, 300, 41));
    // A card growing by a pixel a frame keeps its texture a few frames.
    EXPECT_TRUE(ComposedImages::SpareFits(made, 304, 42));
    struct Case {
        SDL_Point spare;
        int width;
        int height;
        bool fits;
    };
    const Case cases[] = {
        {{320, 48}, 320, 48, true},   // exactly
        {{320, 48}, 321, 48, false},  // one texel too narrow
        {{320, 48}, 320, 49, false},  // one texel too low
        {{320, 48}, 280, 40, true},   // within the margin
        {{320, 48}, 200, 48, false},  // wastes too much across
        {{320, 48}, 320, 20, false},  // wastes too much down
        {{16, 16}, 8, 8, true},       // small pictures: a few texels of margin
        {{16, 16}, 7, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.spare.x << "x" << c.spare.y << " for " << c.width << "x" << c.height);
        EXPECT_EQ(ComposedImages::SpareFits(c.spare, c.width, c.height), c.fits);
    }
}

TEST(DrawingCacheTests, CardsRescaledBackAndForthEveryFrameTakeNoNewTexturesOnceEachSizeWasSeen) {
    SoftwareRenderer software;
    SDL_Renderer* sdl = software.sdl;
    ASSERT_NE(sdl, nullptr);
    {
        TextureCache textures(sdl, true);
        auto texture = Texture::Create(8, 8, "Card");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                texture->SetPixel(x, y, Color(0.9f, 0.3f, 0.2f, 1));
            }
        }
        texture->Apply();
        SDL_Texture* source = textures.GetTinted(texture, TextureCache::White);
        ASSERT_NE(source, nullptr);
        const ComposedImages::Stamp stamp{texture.get(), texture->Version(), TextureCache::White};
        const ComposedImages::Texels texels{texture->Pixels().data(), 8, 8};
        ComposedImages composed(sdl);
        // The eight cards of a carousel, 460 x 690 to 572 x 858, each a size of its own each frame, grown and
        // shrunk by 8 texels a frame over a sweep shorter than a spare waits, as a drag back and forth does;
        // a card's picture is a new one every frame.
        constexpr int Cards = 8;
        constexpr int Sweep = 14;
        static_assert(2 * Sweep < ComposedImages::SpareFrames);
        int drawers[Cards] = {};
        auto frame = [&](int at) {
            for (int card = 0; card < Cards; ++card) {
                const int phase = (at + card) % (2 * Sweep);
                const int width = 460 + 8 * (phase < Sweep ? phase : 2 * Sweep - phase);
                const int height = width * 3 / 2;
                const std::vector<ComposedImages::Piece> pieces{{{0, 0, 8, 8}, {0, 0, width, height}, 0}};
                ASSERT_NE(composed.Get(&drawers[card], source, stamp, width, height, pieces, texels),
                          nullptr);
            }
            composed.EndFrame();
        };
        for (int at = 0; at < 2 * Sweep; ++at) {
            frame(at);
        }
        const std::size_t made = composed.TexturesMade();
        for (int at = 2 * Sweep; at < 6 * Sweep; ++at) {
            frame(at);
        }
        EXPECT_EQ(composed.TexturesMade(), made);
    }
}

// A rectangle from the canvas's lower-left corner that cuts what it holds when asked (a list's mask).
RectTransform& MaskIn(RenderFixture& f, Vector2 size, bool cuts) {
    RectTransform& mask = PlaceRect(f.canvasObject, "Mask", {0, 0}, size);
    if (cuts) {
        mask.Object().AddComponent<RectMask2D>();
    }
    return mask;
}

// An orange sliced panel.
RectTransform& SlicedPanel(SceneObject& parent, Vector2 lowerLeft, Vector2 size) {
    RectTransform& rect = PlaceRect(parent, "Panel", lowerLeft, size);
    auto& image = rect.Object().AddComponent<Image>();
    image.SetSprite(DrawnSprites::Find("UI/Panel"));
    image.SetType(ImageType::Sliced);
    image.SetColor(Color(0.9f, 0.5f, 0.2f, 1));
    return rect;
}

// The copies of the last frame drawn from strips of one colour (a panel drawn by its pieces).
long FlatCopies(const RenderFixture& f) {
    const auto& commands = f.renderer->LastDrawList().Commands();
    return std::count_if(commands.begin(), commands.end(), [](const DrawList::Command& command) {
        return command.kind == DrawList::Command::Kind::Copy && command.flat;
    });
}

// A panel on a card that is scaled as it is dragged takes a new size every frame: from its second frame in a
// row at a new size (its first counts as one) it is drawn by its pieces (its flat middle and edges from
// strips), with no picture composed for a size seen once; once it keeps its size it is composed again. So
// too when it is scaled and the band's mask cuts through its corners (each such corner through a picture
// of its own). Every frame is the one a fresh renderer draws, which composes the panel (a scaled one from
// its second frame, see AnImageFirstSeenScaledIsDrawnByItsPiecesAndComposedWhenItKeepsItsSize).
TEST(DrawingCacheTests, AnImageResizedFrameAfterFrameIsDrawnByItsPiecesWithThePixelsOfItsPicture) {
    // A sliced panel, and a picture on it stretched over more pixels than a small piece has; in a mask that
    // ends in the middle of the panel's right corners when cut.
    struct Card {
        RectTransform* mask;
        RectTransform* panel;
    };
    const auto cardIn = [](RenderFixture& f, bool cut) {
        RectTransform& mask = MaskIn(f, {1080, 1920}, cut);
        RectTransform& rect = SlicedPanel(mask.Object(), {100, 600}, {500, 700});
        RectTransform& picture =
            UiFixture::AddRect(rect.Object(), "Picture", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
        picture.Object().AddComponent<Image>().SetSprite(DrawnSprites::Find("Icons/Star"));
        return Card{&mask, &rect};
    };
    // Resized (its size) or scaled (its scale, the mask cutting it).
    const auto place = [](const Card& card, bool cut, float width) {
        const float scale = width / 500;
        if (cut) {
            card.panel->SetLocalScale({scale, scale, 1});
            card.mask->SetSizeDelta({100 + 500 * scale - 10 * scale, 1920});
        } else {
            card.panel->SetSizeDelta({width, width * 1.4f});
        }
    };
    for (const bool cut : {false, true}) {
        RenderFixture dragged(540, 960);
        dragged.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
        const Card card = cardIn(dragged, cut);
        const float widths[] = {500, 530, 561, 590, 590, 590};
        for (std::size_t frame = 0; frame < std::size(widths); ++frame) {
            place(card, cut, widths[frame]);
            dragged.Draw();
            const bool resizedTwice = frame >= 1 && widths[frame] != widths[frame - 1];
            EXPECT_EQ(FlatCopies(dragged) > 0, resizedTwice) << cut << " " << frame;
            RenderFixture fresh(540, 960);
            fresh.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
            place(cardIn(fresh, cut), cut, widths[frame]);
            fresh.Draw();
            fresh.Draw();
            EXPECT_EQ(FlatCopies(fresh), 0) << cut << " " << frame;
            EXPECT_EQ(LargestDifference(dragged.pixels, fresh.pixels), 0) << cut << " " << frame;
        }
    }
}

// A pop-up scales in: each image in it is seen first at a size it holds for a frame. One seen for the first
// time under a scaled transform is drawn by its pieces (its flat middle from strips), as its next frames
// will be while it scales, and composed once it keeps its size; one at its own scale is composed at once,
// as a still screen's are. Each frame has the pixels of the composed panel. A sprite in the world likewise,
// under a scaled object.
TEST(DrawingCacheTests, AnImageFirstSeenScaledIsDrawnByItsPiecesAndComposedWhenItKeepsItsSize) {
    struct Case {
        float scale;
        bool piecesFirst;
    };
    for (const Case& c : {Case{1, false}, Case{0.8f, true}, Case{1.1f, true}}) {
        RenderFixture f(540, 960);
        f.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
        RectTransform& popUp = PlaceRect(f.canvasObject, "PopUp", {0, 0}, {1080, 1920});
        RectTransform& rect = SlicedPanel(popUp.Object(), {200, 600}, {600, 700});
        popUp.SetLocalScale({c.scale, c.scale, 1});
        f.Draw();
        EXPECT_EQ(FlatCopies(f) > 0, c.piecesFirst) << c.scale;
        const std::vector<std::uint8_t> first = f.pixels;
        f.Draw();
        EXPECT_EQ(FlatCopies(f), 0) << c.scale;
        EXPECT_EQ(LargestDifference(first, f.pixels), 0) << c.scale;
        // Gone for a frame and back: first seen again.
        rect.Object().SetActive(false);
        f.Draw();
        rect.Object().SetActive(true);
        f.Draw();
        EXPECT_EQ(FlatCopies(f), 0) << c.scale << ": it still holds its picture";

        // So too a sprite in the world (a scaled single piece, copied as it is in its first frame).
        RenderFixture world(540, 960);
        world.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
        SceneObject& group = world.scene.CreateObject("Group");
        group.Transform().SetLocalScale({c.scale, c.scale, 1});
        SceneObject& icon = world.scene.CreateObject("Icon");
        icon.SetParent(&group, false);
        icon.AddComponent<SpriteRenderer>().SetSprite(DrawnSprites::Find("Icons/Star"));
        world.Draw();
        EXPECT_EQ(world.renderer->LastFrame().composedImages, c.piecesFirst ? 0u : 1u) << c.scale;
        const std::vector<std::uint8_t> sprite = world.pixels;
        world.Draw();
        EXPECT_EQ(world.renderer->LastFrame().composedImages, 1u) << c.scale;
        EXPECT_EQ(LargestDifference(sprite, world.pixels), 0) << c.scale;
    }
}

// An image first seen under a scale that holds (a group laid out smaller, scaled before the last frame or
// before the renderer started) is composed at once, as one at its own scale is: only a scale taken since
// the last frame (a pop-up scaling in) has its images drawn by their pieces first. So too a sprite in the
// world.
TEST(DrawingCacheTests, AnImageFirstSeenUnderAScaleThatHoldsIsComposedAtOnce) {
    enum class Scaled { BeforeTheLastFrame, BeforeTheRenderer, ThisFrame };
    for (const Scaled scaled : {Scaled::BeforeTheLastFrame, Scaled::BeforeTheRenderer, Scaled::ThisFrame}) {
        const bool piecesFirst = scaled == Scaled::ThisFrame;
        const int name = static_cast<int>(scaled);
        RenderFixture f(540, 960);
        f.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
        RectTransform& group = PlaceRect(f.canvasObject, "Group", {0, 0}, {1080, 1920});
        RectTransform& panel = SlicedPanel(group.Object(), {200, 600}, {600, 700});
        SceneObject& world = f.scene.CreateObject("World");
        SceneObject& icon = f.scene.CreateObject("Icon");
        icon.SetParent(&world, false);
        icon.AddComponent<SpriteRenderer>().SetSprite(DrawnSprites::Find("Icons/Star"));
        panel.Object().SetActive(false);
        icon.SetActive(false);
        const auto scale = [&](float by) {
            group.SetLocalScale({by, by, 1});
            world.Transform().SetLocalScale({by, by, 1});
        };
        scale(0.8f);
        if (scaled == Scaled::BeforeTheRenderer) {
            f.renderer = std::make_unique<SceneRenderer>(f.world, *f.target);
        } else {
            f.Draw();
        }
        if (scaled == Scaled::ThisFrame) {
            scale(0.85f);
        }
        panel.Object().SetActive(true);
        icon.SetActive(true);
        f.Draw();
        EXPECT_EQ(FlatCopies(f) > 0, piecesFirst) << name;
        EXPECT_EQ(f.renderer->LastFrame().composedImages, piecesFirst ? 0u : 2u) << name;
        f.Draw();
        EXPECT_EQ(FlatCopies(f), 0) << name;
        EXPECT_EQ(f.renderer->LastFrame().composedImages, 2u) << name;
    }
}

// A panel over most of the screen is drawn by its pieces rather than composed into a picture of its size;
// so too when the clip cuts its scaled corners (a pop-up scaling in past the screen's edge), each cut
// corner through a small picture of its own, in its first frame and every frame after. The pixels are
// those of the same panel uncut, where the clip lets it show.
TEST(DrawingCacheTests, ALargePanelCutByTheClipIsDrawnByItsPiecesWithThePixelsOfItsPicture) {
    // The mask ends in the middle of the panel's right corners when it cuts.
    const auto panelIn = [](RenderFixture& f, bool cut) {
        f.AddCamera(Color(0.1f, 0.2f, 0.3f, 1));
        SlicedPanel(MaskIn(f, {1030, 1920}, cut).Object(), {60, 200}, {980, 1500});
    };
    RenderFixture whole(540, 960);
    panelIn(whole, false);
    whole.Draw();
    RenderFixture cut(540, 960);
    panelIn(cut, true);
    for (int frame = 0; frame < 2; ++frame) {
        cut.Draw();
        EXPECT_GT(FlatCopies(cut), 0) << frame;
        EXPECT_LE(cut.renderer->LastFrame().composedImages, 2u) << frame << ": only the cut corners";
        for (int y = 0; y < 960; y += 3) {
            for (int x = 0; x < 515; ++x) {
                ASSERT_EQ(cut.At(x, y), whole.At(x, y)) << x << "," << y << " frame " << frame;
            }
        }
    }
}

// A picture painted at its first use that counts its paintings: texels that differ from each other, and a
// nine-slice border of a quarter of its side.
struct CountedPicture {
    std::shared_ptr<int> paintings = std::make_shared<int>(0);
    std::shared_ptr<Sprite> sprite;

    explicit CountedPicture(int side = 32) {
        auto texture = Texture::CreateDeferred(side, side, "Counted", [paintings = paintings, side] {
            ++*paintings;
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side) * 4);
            for (std::size_t at = 0; at < rgba.size(); at += 4) {
                const auto texel = static_cast<int>(at / 4);
                rgba[at] = static_cast<std::uint8_t>(texel % side * 255 / side);
                rgba[at + 1] = static_cast<std::uint8_t>(texel / side * 255 / side);
                rgba[at + 2] = static_cast<std::uint8_t>(texel * 37);
                rgba[at + 3] = 255;
            }
            return rgba;
        });
        const float border = static_cast<float>(side) / 4;
        sprite = Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)},
                                {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, {border, border, border, border});
    }
    Texture& Pixels() const { return *sprite->Texture(); }
};

// A picture the renderer has not drawn for EvictAfterFrames frames is let go, its copies and its own pixels,
// however it was drawn; drawn again, it is painted again and the frame is the same to the byte.
TEST(DrawingCacheTests, APictureUndrawnForAWhileIsLetGoAndPaintedAgainTheSame) {
    static_assert(TextureCache::EvictAfterFrames == 120, "two seconds of frames at 60 a second");
    struct Case {
        const char* how;
        ImageType type;
        Color color;
        // In layout units: the counted picture's 32 texels are 160 on the fifth-size surface.
        Vector2 size;
        // A drawn ball instead of the counted picture.
        bool ball;
    };
    const Case cases[] = {
        {"simple, scaled, untinted", ImageType::Simple, Color::White(), {700, 500}, false},
        {"sliced and tinted", ImageType::Sliced, Color(1, 0.5f, 0, 1), {700, 500}, false},
        {"at its own size", ImageType::Simple, Color::White(), {160, 160}, false},
        {"a drawn ball", ImageType::Simple, Color::White(), {400, 400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RenderFixture f;
        f.AddCamera(Color::Black());
        CountedPicture counted;
        const std::shared_ptr<Sprite> sprite = c.ball ? DrawnSprites::Ball(42) : counted.sprite;
        auto& image = PlaceRect(f.canvasObject, "Picture", {200, 600}, c.size).Object().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetType(c.type);
        image.SetColor(c.color);
        f.Draw();
        f.Draw();
        const std::vector<std::uint8_t> shown = f.pixels;
        const Texture& texture = *sprite->Texture();
        EXPECT_TRUE(texture.HoldsPixels());

        image.Object().SetActive(false);
        for (int frame = 1; frame < TextureCache::EvictAfterFrames; ++frame) {
            f.Draw();
        }
        EXPECT_TRUE(texture.HoldsPixels());
        f.Draw();
        EXPECT_FALSE(texture.HoldsPixels());
        EXPECT_EQ(f.renderer->LastFrame().cachedTextures + f.renderer->LastFrame().tintedTextures, 0u);
        EXPECT_EQ(f.renderer->LastFrame().composedImages, 0u);

        image.Object().SetActive(true);
        f.Draw();
        EXPECT_TRUE(texture.HoldsPixels());
        EXPECT_EQ(LargestDifference(f.pixels, shown), 0);
        if (!c.ball) {
            EXPECT_EQ(*counted.paintings, 2);
        }
    }
}

// The pictures of a hidden panel painted ahead are painted one after each frame the renderer draws, and kept
// however long the panel stays hidden: shown, it paints nothing more.
TEST(DrawingCacheTests, AHiddenPanelsPicturesPaintedAheadArePaintedAFrameApartAndKept) {
    while (Texture::PaintOneAhead()) {
    }
    RenderFixture f;
    f.AddCamera(Color::Black());
    RectTransform& panel = PlaceRect(f.canvasObject, "Panel", {0, 0}, {800, 400});
    const CountedPicture pictures[2];
    for (int at = 0; at < 2; ++at) {
        auto& image = PlaceRect(panel.Object(), "Picture", {400.0f * static_cast<float>(at), 0}, {300, 300})
                          .Object()
                          .AddComponent<Image>();
        image.SetSprite(pictures[at].sprite);
    }
    panel.Object().SetActive(false);
    PaintPicturesAhead(panel.Object());
    EXPECT_FALSE(pictures[0].Pixels().HoldsPixels());
    f.Draw();
    EXPECT_TRUE(pictures[0].Pixels().HoldsPixels());
    EXPECT_FALSE(pictures[1].Pixels().HoldsPixels()) << "one picture a frame";
    for (int frame = 0; frame < 3 * TextureCache::EvictAfterFrames; ++frame) {
        f.Draw();
    }
    panel.Object().SetActive(true);
    f.Draw();
    for (const CountedPicture& picture : pictures) {
        EXPECT_TRUE(picture.Pixels().HoldsPixels());
        EXPECT_EQ(*picture.paintings, 1);
    }
}

// A picture some drawer shows in every frame keeps its pixels, while another drawer of it is hidden and while
// the copy of a colour it is no longer drawn in goes, until the renderer ends.
TEST(DrawingCacheTests, APictureDrawnInEveryFrameIsNeverPaintedAgain) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    CountedPicture counted;
    auto& shown = PlaceRect(f.canvasObject, "Shown", {0, 0}, {300, 300}).Object().AddComponent<Image>();
    auto& hidden = PlaceRect(f.canvasObject, "Hidden", {500, 0}, {400, 200}).Object().AddComponent<Image>();
    for (Image* image : {&shown, &hidden}) {
        image->SetSprite(counted.sprite);
        image->SetColor(Color::Red());
    }
    f.Draw();
    hidden.Object().SetActive(false);
    for (int frame = 0; frame < 3 * TextureCache::EvictAfterFrames; ++frame) {
        if (frame == TextureCache::EvictAfterFrames) {
            shown.SetColor(Color::Green());
        }
        f.Draw();
        ASSERT_TRUE(counted.Pixels().HoldsPixels()) << frame;
    }
    EXPECT_EQ(f.renderer->LastFrame().tintedTextures, 1u);
    hidden.Object().SetActive(true);
    f.Draw();
    EXPECT_EQ(*counted.paintings, 1);

    // A renderer that ends draws it no more.
    f.renderer.reset();
    EXPECT_FALSE(counted.Pixels().HoldsPixels());
}

TEST(DrawingCacheTests, TextInAFadingCanvasGroupKeepsItsColourEveryFrame) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    RectTransform& rect = PlaceRect(f.canvasObject, "TMP_Fading", {0, 0}, {1080, 1920});
    auto& label = rect.Object().AddComponent<Label>();
    label.SetFontSize(600);
    label.SetAlignment(TextAlignment::Center);
    label.SetText("\u2588");
    for (const float alpha : {1.0f, 0.75f, 0.5f, 0.5f, 0.25f, 1.0f}) {
        label.SetColor(Color(0, 1, 0, alpha));
        f.Draw();
        EXPECT_TRUE(Close(f.At(108, 192), ToRgb(Color(0, alpha, 0, 1)))) << alpha;
    }
}

// The pixels of a text run's picture, copied onto a cleared target and read back.
std::vector<std::uint32_t> PixelsOf(HeadlessTarget& target, const TextCache::Run& run) {
    SDL_Renderer* renderer = target.Renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Rect box{0, 0, run.width, run.height};
    SDL_RenderCopy(renderer, run.texture, nullptr, &box);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(run.width) *
                                      static_cast<std::size_t>(run.height));
    SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), run.width * 4);
    return pixels;
}

// The default font's regular face, as the renderer draws it.
TextCache::Face RegularFace() {
    const std::shared_ptr<Font>& font = Font::Default();
    return {font->FacePath(FontStyle::Normal), font->FaceBytes(FontStyle::Normal)};
}

// Rows drawing new texts at a few sizes in turn each keep their size's face open, and the pictures are those
// of a face opened afresh for each text; a text stepping through many sizes keeps no more than SizesPerFace
// faces open, and faces undrawn for a while are closed.
TEST(DrawingCacheTests, TextsAtSizesInTurnKeepEachSizesFaceAndDrawWhatAFreshFaceDraws) {
    auto target = HeadlessTarget::Create(600, 200);
    ASSERT_NE(target, nullptr);
    const TextCache::Face face = RegularFace();
    ASSERT_NE(face.bytes, nullptr);
    TextCache kept(target->Renderer(), true);
    const int sizes[] = {40, 31, 36, 40, 24};
    for (int row = 0; row < 12; ++row) {
        const int pixels = sizes[row % std::size(sizes)];
        const std::string text = "Player " + std::to_string(row * 37) + " Wq";
        const TextCache::Run* run = kept.Get(face, false, false, pixels, 0xFFFFFFFFu, text);
        ASSERT_NE(run, nullptr);
        const std::vector<std::uint32_t> fromKept = PixelsOf(*target, *run);
        TextCache fresh(target->Renderer(), true);
        const TextCache::Run* alone = fresh.Get(face, false, false, pixels, 0xFFFFFFFFu, text);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(run->width, alone->width) << text;
        EXPECT_EQ(run->ascent, alone->ascent) << text;
        EXPECT_EQ(fromKept, PixelsOf(*target, *alone)) << text << " at " << pixels;
        kept.EndFrame();
    }
    EXPECT_EQ(kept.OpenFaces(), 4u);

    // Past SizesPerFace sizes, one not asked for before moves the oldest face to it, which draws what a fresh
    // one draws.
    for (int pixels = 41; pixels < 61; ++pixels) {
        const TextCache::Run* run = kept.Get(face, false, false, pixels, 0xFFFFFFFFu, "Scaling in");
        ASSERT_NE(run, nullptr);
        TextCache fresh(target->Renderer(), true);
        const TextCache::Run* alone = fresh.Get(face, false, false, pixels, 0xFFFFFFFFu, "Scaling in");
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(PixelsOf(*target, *run), PixelsOf(*target, *alone)) << pixels;
        kept.EndFrame();
        EXPECT_LE(kept.OpenFaces(), TextCache::SizesPerFace);
    }
    for (std::int64_t frame = 0; frame <= TextCache::EvictAfterFrames; ++frame) {
        kept.EndFrame();
    }
    EXPECT_EQ(kept.OpenFaces(), 0u);
}

// A frame that fills flat parts of a dozen colours (a dragged carousel's cards drawn by their pieces) keeps
// each colour's strip from frame to frame: after the first frame no strip is made again.
TEST(DrawingCacheTests, FlatPartsOfADozenColoursKeepTheirStripsFromFrameToFrame) {
    auto target = HeadlessTarget::Create(600, 200);
    ASSERT_NE(target, nullptr);
    FlatStrips strips(target->Renderer());
    constexpr int Colours = 12;
    static_assert(Colours <= FlatStrips::MaxStrips);
    std::vector<SDL_Texture*> first;
    for (int frame = 0; frame < 4; ++frame) {
        for (int colour = 0; colour < Colours; ++colour) {
            SDL_Texture* strip = strips.Get(0x4B2A8C00u + static_cast<std::uint32_t>(colour * 16 + 15), 300);
            ASSERT_NE(strip, nullptr);
            if (frame == 0) {
                first.push_back(strip);
            } else {
                EXPECT_EQ(strip, first[static_cast<std::size_t>(colour)]) << frame << " " << colour;
            }
        }
        strips.EndFrame();
    }
    EXPECT_EQ(strips.Made(), static_cast<std::size_t>(Colours));
}

// A dragged carousel scales each card's texts from the band's edge to its middle and back, every frame at new
// sizes: each size asked for again gets a face of its own, which stays open with its glyphs for the next
// sweep, and draws what a fresh face draws; a text scaling in, each size once, moves the oldest face.
TEST(DrawingCacheTests, CardTextsDraggedThroughTheirSizesAndBackKeepEachSizeOpen) {
    auto target = HeadlessTarget::Create(600, 200);
    ASSERT_NE(target, nullptr);
    const TextCache::Face face = RegularFace();
    ASSERT_NE(face.bytes, nullptr);
    TextCache kept(target->Renderer(), true);
    // A card's title, its host line and its button, at a card's scales from 0.6 to 1 and back.
    const std::pair<std::string, int> texts[] = {{"Room ", 58}, {"with Mia ", 36}, {"PLAY NOW ", 44}};
    std::set<int> sizes;
    for (int step = 0; step <= 80; ++step) {
        const int sweep = step % 40;
        const float scale = 0.6f + 0.02f * static_cast<float>(sweep <= 20 ? sweep : 40 - sweep);
        for (const auto& [title, pixels] : texts) {
            // Each sweep's texts anew (another room), so that each asks for its size.
            const std::string text = title + std::to_string(step / 40);
            const int drawn = static_cast<int>(std::lround(static_cast<float>(pixels) * scale));
            sizes.insert(drawn);
            const TextCache::Run* run = kept.Get(face, false, false, drawn, 0xFFFFFFFFu, text);
            ASSERT_NE(run, nullptr);
            if (step % 10 == 5) {
                TextCache fresh(target->Renderer(), true);
                const TextCache::Run* alone = fresh.Get(face, false, false, drawn, 0xFFFFFFFFu, text);
                ASSERT_NE(alone, nullptr);
                EXPECT_EQ(PixelsOf(*target, *run), PixelsOf(*target, *alone)) << text << " at " << drawn;
            }
        }
        kept.EndFrame();
    }
    ASSERT_GT(sizes.size(), TextCache::SizesPerFace);
    EXPECT_EQ(kept.OpenFaces(), sizes.size());

    TextCache scaling(target->Renderer(), true);
    for (int pixels = 20; pixels < 60; ++pixels) {
        ASSERT_NE(scaling.Get(face, false, false, pixels, 0xFFFFFFFFu, "Winner!"), nullptr);
        scaling.EndFrame();
    }
    EXPECT_EQ(scaling.OpenFaces(), TextCache::SizesPerFace);
}

}  // namespace
}  // namespace Tovak::Engine
