/*
 * Paints the program's own sprites pixel by pixel, shapes from signed distances and characters
 * from a font's coverage. Find and Ball look first in one map of sprites already made, and store
 * there what they make. Each sprite gets a deferred texture, whose callback reads the picture from
 * the disk cache or else paints and writes it. Painting therefore runs later than the call that
 * made the sprite, so the callback has to own what it uses. The paintings share one pixel buffer.
 * SetCacheFolder names the disk folder after a hash of the style table.
 */
#include "platform/engine/render/DrawnSprites.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSpriteCache.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/FontFile.h"

namespace Tovak::Engine::DrawnSprites {

namespace {

constexpr int BallSize = 160;
constexpr Color BallText = Color::FromBytes(30, 30, 46);
constexpr Color ColumnColors[5] = {Color::FromBytes(0x1E, 0x88, 0xE5), Color::FromBytes(0xE5, 0x39, 0x35),
                                   Color::FromBytes(0x8E, 0x24, 0xAA), Color::FromBytes(0x43, 0xA0, 0x47),
                                   Color::FromBytes(0xFB, 0x8C, 0x00)};

// The signed distance to the circle's edge: a point 3 from the centre of a circle of radius 5
// gives -2, one at 6 gives 1.
float Circle(float x, float y, float centreX, float centreY, float radius) {
    return std::hypot(x - centreX, y - centreY) - radius;
}

// The pixels of the painting under way, kept for the next one up to KeptScratchBytes: a sprite painted
// after another of its size or smaller writes memory already touched, not fresh pages.
constexpr std::size_t KeptScratchBytes = std::size_t{1} << 20;

std::vector<Color>& Scratch() {
    static std::vector<Color> scratch;
    return scratch;
}

// A picture being painted: straight (not premultiplied) colours, rows from the top down. One at a time (its
// pixels are the scratch's).
struct Painting {
    int width;
    int height;
    std::vector<Color>& pixels;

    Painting(int w, int h) : width(w), height(h), pixels(Scratch()) {
        // Clears what the painting before left in the shared buffer, which keeps its memory when
        // that is already large enough.
        pixels.assign(static_cast<std::size_t>(w * h), Color::Clear());
    }
    ~Painting() {
        if (pixels.capacity() * sizeof(Color) > KeptScratchBytes) {
            pixels = {};
        }
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    // Lays the colour over a pixel with the coverage (0 to 1).
    void Blend(int x, int y, Color color, float coverage) {
        const float alpha = color.a * std::clamp(coverage, 0.0f, 1.0f);
        // The callers do not clip: PaintText may place a character partly off the picture, so the
        // bounds are checked here before the index is formed.
        if (alpha <= 0 || x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        Color& under = pixels[static_cast<std::size_t>(y * width + x)];
        if (alpha == 1) {
            // What the mix below gives for an opaque colour, exactly.
            under = {color.r, color.g, color.b, 1};
            return;
        }
        // The colours are stored straight, so each is weighted by its alpha and the sum divided by
        // the new alpha. White at half coverage over a clear pixel gives alpha 0.5 and a red of (1
        // * 0.5 + 0) / 0.5 = 1: the edge stays white and does not darken.
        const float outAlpha = alpha + under.a * (1 - alpha);
        if (outAlpha <= 0) {
            return;
        }
        auto mix = [&](float top, float bottom) {
            return (top * alpha + bottom * under.a * (1 - alpha)) / outAlpha;
        };
        under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outAlpha};
    }

    // Fills by a signed distance (negative inside), anti-aliased over a pixel.
    template <class Distance>
    void Fill(Color color, const Distance& distance) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The distance is taken at the pixel's centre and turned into coverage: -0.5 or
                // less covers the pixel whole, 0 (the edge runs through the centre) covers half,
                // and 0.5 or more covers nothing.
                Blend(x, y, color,
                      0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            }
        }
    }

    // Fill(color, Circle(.., radius)) to the byte: the distance is found only in the ring where a pixel is
    // partly covered; well inside (a pixel or more) one is covered whole, well outside not at all.
    void FillDisc(Color color, float centreX, float centreY, float radius) {
        // Coverage changes only within half a pixel of the edge, so 1.5 leaves a whole pixel to
        // spare for rounding in the squared comparisons below. Comparing squares spares most
        // pixels of a large disc the call to hypot.
        const float inner = radius - 1.5f;
        const float outer = radius + 1.5f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                const float squared = (px - centreX) * (px - centreX) + (py - centreY) * (py - centreY);
                if (squared > outer * outer) {
                    continue;
                }
                // A radius below 1.5 makes inner negative, and its square would then pass for a
                // real one. With radius 0.5, inner is -1, and a pixel at distance 0.9 would be
                // covered whole instead of by a tenth.
                Blend(x, y, color,
                      inner > 0 && squared < inner * inner ? 1.0f
                                                           : 0.5f - Circle(px, py, centreX, centreY, radius));
            }
        }
    }

    std::vector<std::uint8_t> ToRgba() const {
        // Rounded half up, as lround does for these non-negative values.
        const auto byte = [](float channel) {
            // The cast cuts off the fraction, so the added half does the rounding: 0.5 becomes
            // 127.5 + 0.5 = 128, and 1 becomes 255.5, cut to 255. The clamp keeps the sum within a
            // byte.
            return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
        };
        std::vector<std::uint8_t> rgba(pixels.size() * 4);
        std::uint8_t* to = rgba.data();
        for (const Color& pixel : pixels) {
            to[0] = byte(pixel.r);
            to[1] = byte(pixel.g);
            to[2] = byte(pixel.b);
            to[3] = byte(pixel.a);
            to += 4;
        }
        return rgba;
    }
};

// The signed distance to a box with rounded corners. The point is folded into one quarter by fabs
// and measured from the centre of that quarter's corner arc; only beyond that centre on both axes
// does the arc decide, elsewhere the nearer straight side does.
float RoundedBox(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight,
                 float radius) {
    const float qx = std::fabs(x - centreX) - (halfWidth - radius);
    const float qy = std::fabs(y - centreY) - (halfHeight - radius);
    // Off the corners the length is one side's (hypot(a, 0) is |a| exactly).
    if (qx <= 0 || qy <= 0) {
        // For the 128 x 128 panel with corners of 32, the leftmost pixel at half height, (0.5,
        // 64.5), has qx = 63.5 - 32 = 31.5 and qy = -31.5. The result is -0.5, so that pixel is
        // covered whole.
        return std::max(qx, qy) - radius;
    }
    const float outside = std::hypot(qx, qy);
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool TtfStarted() {
    // Tried once and remembered, failure included. A library that other code has already started
    // is not started a second time.
    static const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
    return started;
}

// The default family's face at a pixel size: one face per style, opened once from the font's bytes in
// memory and moved to each size asked for; null, after one console error, when it cannot be opened.
TTF_Font* FaceAt(FontStyle style, int pixels) {
    struct Open {
        // The open font goes on reading from these bytes, since SDL_RWFromConstMem does not copy
        // them, so they are held for as long as the font is.
        std::shared_ptr<const FontFile> bytes;
        TTF_Font* font = nullptr;
        int pixels = 0;
    };
    struct Faces {
        std::map<FontStyle, Open> open;
        ~Faces() {
            // This body runs before the map is destroyed, so each font is closed while its bytes
            // are still held.
            for (auto& [key, face] : open) {
                if (face.font != nullptr) {
                    TTF_CloseFont(face.font);
                }
            }
        }
    };
    static Faces faces;
    auto found = faces.open.find(style);
    if (found == faces.open.end()) {
        Open made{Font::Default()->FaceBytes(style), nullptr, pixels};
        if (made.bytes != nullptr && TtfStarted()) {
            SDL_RWops* source = SDL_RWFromConstMem(made.bytes->data(), static_cast<int>(made.bytes->size()));
            // The 1 hands the source over to SDL_ttf, which closes it with the font, or at once
            // when the font cannot be opened.
            made.font = source != nullptr ? TTF_OpenFontRW(source, 1, pixels) : nullptr;
            if (made.font == nullptr) {
                Core::Console::Error("The font \"" + Font::Default()->FacePath(style) +
                                     "\" cannot draw sprites: " + TTF_GetError());
            }
        }
        // A face that failed to open is stored too, with a null font, so that later calls return
        // null without trying or reporting again.
        found = faces.open.emplace(style, std::move(made)).first;
    }
    Open& face = found->second;
    if (face.font != nullptr && face.pixels != pixels) {
        if (TTF_SetFontSize(face.font, pixels) != 0) {
            Core::Console::Error("The font \"" + Font::Default()->FacePath(style) +
                                 "\" cannot draw sprites at " + std::to_string(pixels) +
                                 " pixels: " + TTF_GetError());
            // The font's size is no longer certain. Forgetting it makes the next ask for a
            // positive size set it again, even the size it had before this failure.
            face.pixels = 0;
            return nullptr;
        }
        face.pixels = pixels;
    }
    return face.font;
}

// Paints the text centred on the point (by the box of its inked pixels), at the pixel size.
void PaintText(Painting& painting, const std::string& text, FontStyle style, int pixels, Color color,
               float centreX, float centreY) {
    TTF_Font* font = FaceAt(style, pixels);
    if (font == nullptr) {
        return;
    }
    // The white is a placeholder: only the alpha of the rendered text is used below, as coverage
    // for the caller's colour.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (surface != nullptr) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        // In this format the bytes lie in memory as red, green, blue, alpha on a little-endian
        // machine, so alpha is the fourth. Rows are pitch bytes apart, which may be more than w *
        // 4.
        auto alphaAt = [&](int x, int y) { return bytes[y * surface->pitch + x * 4 + 3]; };
        int left = surface->w, right = -1, top = surface->h, bottom = -1;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (alphaAt(x, y) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Text without ink, such as a space, leaves right at -1 and paints nothing.
        if (right >= left) {
            // The ink's middle is moved to the centre asked for, in whole pixels so that the
            // glyph's own smoothing is not blurred. Ink in columns 3 to 12 has its middle at (3 +
            // 12 + 1) / 2 = 8; for centre 80 the offset is 72, and the ink lands in columns 75 to
            // 84.
            const int offsetX =
                static_cast<int>(std::lround(centreX - static_cast<float>(left + right + 1) / 2));
            const int offsetY =
                static_cast<int>(std::lround(centreY - static_cast<float>(top + bottom + 1) / 2));
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    painting.Blend(x + offsetX, y + offsetY, color, static_cast<float>(alphaAt(x, y)) / 255);
                }
            }
        }
        SDL_FreeSurface(surface);
    }
    if (rendered != nullptr) {
        SDL_FreeSurface(rendered);
    }
}

// A sprite of the picture kept on disk under the key, else of the painting (then kept). Its pixels are read
// or painted when they are first used, so that a sprite nothing draws costs neither.
std::shared_ptr<Sprite> Kept(std::string_view name, std::string key, int width, int height, int border,
                             std::function<void(Painting&)> paint) {
    // The callback may run again after the pixels are let go, so it leaves its captures unchanged
    // and gives the same picture each time. It asks the disk cache at that moment, not when the
    // sprite is made.
    auto texture = Texture::CreateDeferred(width, height, std::string(name),
                                           [key = std::move(key), width, height, paint = std::move(paint)] {
                                               if (auto kept = DrawnSpriteCache::Read(key, width, height)) {
                                                   return std::move(*kept);
                                               }
                                               Painting painting(width, height);
                                               paint(painting);
                                               std::vector<std::uint8_t> rgba = painting.ToRgba();
                                               DrawnSpriteCache::Write(key, width, height, rgba);
                                               return rgba;
                                           });
    const float side = static_cast<float>(border);
    return Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                          {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, {side, side, side, side},
                          std::string(name));
}

using Mix = std::function<void(const void*, std::size_t)>;

void MixColor(const Mix& mix, Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        mix(&channel, sizeof channel);
    }
}

// The fields are mixed one by one, not as the raw struct, because padding bytes and the addresses
// inside the string views would change the hash between runs. A new field of SpriteStyle that
// affects the picture has to be added here, or a change to it would go on finding old pictures.
void MixStyle(const Mix& mix, const SpriteStyle& style) {
    mix(style.name.data(), style.name.size());
    const int numbers[] = {static_cast<int>(style.shape), style.width, style.height, style.border};
    mix(numbers, sizeof numbers);
    mix(&style.radius, sizeof style.radius);
    mix(&style.stroke, sizeof style.stroke);
    mix(style.glyph.data(), style.glyph.size());
    MixColor(mix, style.glyphColor);
    MixColor(mix, style.disc);
}

// FNV-1a over what the mixer is given.
template <class Fill>
std::uint64_t Hash(const Fill& fill) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const Mix mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t at = 0; at < size; ++at) {
            // The xor comes before the multiplication, as FNV-1a asks, and the unsigned product
            // wraps at 64 bits. The result depends on the order of the bytes, so reordering the
            // mixing calls also gives a new version.
            hash = (hash ^ static_cast<const unsigned char*>(data)[at]) * 0x100000001B3ull;
        }
    };
    fill(mix);
    return hash;
}

// Changes with anything in the table, the balls' look, or how shapes are painted (PainterRevision), so that
// pictures kept on disk by another version are never read.
constexpr std::uint64_t PainterRevision = 1;

// Numbers written inside the painting code, such as the text sizes and the face's proportion in
// Ball, are not mixed in. A change to them needs a higher PainterRevision, or pictures kept
// earlier are read back with the old look.
std::uint64_t StyleVersion() {
    return Hash([](const Mix& mix) {
        mix(&PainterRevision, sizeof PainterRevision);
        mix(&BallSize, sizeof BallSize);
        MixColor(mix, BallText);
        for (const Color color : ColumnColors) {
            MixColor(mix, color);
        }
        for (const SpriteStyle& style : Styles()) {
            MixStyle(mix, style);
        }
    });
}

// The sprites made by Find and Ball, by name. The std::less<> comparator lets Find search with a
// string_view without building a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Drawn() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> drawn;
    return drawn;
}

// Paints the style's shape.
void Paint(Painting& painting, const SpriteStyle& style);

}  // namespace

const std::vector<SpriteStyle>& Styles() {
    // The views in the table point to string literals, so they outlive the local arrays it is
    // built from.
    static const std::vector<SpriteStyle> styles = [] {
        std::vector<SpriteStyle> table = {
            {"UI/Panel", SpriteShape::Panel, 128, 128, 32, 0, 40},
            {"UI/Frame", SpriteShape::Frame, 128, 128, 32, 6, 40},
            {"UI/Button", SpriteShape::Panel, 128, 96, 24, 0, 32},
            {"UI/Pill", SpriteShape::Pill, 128, 64, 32, 0, 32},
            {"UI/Circle", SpriteShape::Disc, 128, 128},
            {"UI/Ring", SpriteShape::Ring, 128, 128, 0, 10},
        };
        const std::pair<std::string_view, std::string_view> glyphs[] = {
            {"Icons/Close", "\u2715"},    {"Icons/Back", "\u2190"},    {"Icons/Forward", "\u2192"},
            {"Icons/Check", "\u2713"},    {"Icons/Star", "\u2605"},    {"Icons/Heart", "\u2665"},
            {"Icons/Settings", "\u2699"}, {"Icons/Info", "\u2139"},    {"Icons/Play", "\u25B6"},
            {"Icons/Music", "\u266A"},    {"Icons/Menu", "\u2630"},    {"Icons/Mail", "\u2709"},
            {"Icons/Home", "\u2302"},     {"Icons/Refresh", "\u21BB"}, {"Icons/Smile", "\u263A"},
            {"Icons/Plus", "+"},          {"Icons/Minus", "\u2212"},
        };
        for (const auto& [name, glyph] : glyphs) {
            // Radius, stroke and border stay 0, and the glyph is white with no disc unless set
            // below.
            SpriteStyle icon{name, SpriteShape::Icon, 128, 128};
            icon.glyph = glyph;
            table.push_back(icon);
        }
        const std::tuple<std::string_view, std::string_view, Color> onDiscs[] = {
            {"Icons/Coin", "$", Color::FromBytes(0xF9, 0xC2, 0x2E)},
            {"Icons/Credits", "\u2666", Color::FromBytes(0x1E, 0x88, 0xE5)},
            {"Icons/Ticket", "\u2605", Color::FromBytes(0xE5, 0x39, 0x35)},
        };
        for (const auto& [name, glyph, disc] : onDiscs) {
            SpriteStyle icon{name, SpriteShape::Icon, 128, 128};
            icon.glyph = glyph;
            icon.disc = disc;
            icon.glyphColor = Color::White();
            table.push_back(icon);
        }
        return table;
    }();
    return styles;
}

// The sprite is neither looked up in the map nor added to it, so each call makes a new one, and
// IsWhiteShape knows it only once Find has stored it.
std::shared_ptr<Sprite> Draw(const SpriteStyle& style) {
    // A style from outside the table is not part of its version: its kept picture is named after the style
    // itself, so that a changed style is painted anew.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(Hash([&style](const Mix& mix) { MixStyle(mix, style); })));
    std::string key = std::string(style.name) + "~" + hash;
    // The painting may come later: it keeps its own copy of the style's texts.
    return Kept(
        style.name, std::move(key), style.width, style.height, style.border,
        [style, name = std::string(style.name), glyph = std::string(style.glyph)](Painting& painting) {
            // The captured style still holds the caller's views, whose text may be gone by now.
            // They are pointed at the captured strings, in a copy because the captures are
            // constant here.
            SpriteStyle own = style;
            own.name = name;
            own.glyph = glyph;
            Paint(painting, own);
        });
}

// The folder may be set after sprites are made: those whose pixels have not been asked for yet
// still use it. The version is 16 hexadecimal digits, and the array has one more place for the
// closing zero.
void SetCacheFolder(const std::filesystem::path& folder) {
    char version[17];
    std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(StyleVersion()));
    DrawnSpriteCache::SetFolder(folder.empty() ? folder : folder / (std::string("sprites-") + version));
}

namespace {

// The shapes are placed by the style's measures, not the painting's, so the two have to be of the
// same size, as Kept makes them for Draw.
void Paint(Painting& painting, const SpriteStyle& style) {
    const float w = static_cast<float>(style.width);
    const float h = static_cast<float>(style.height);
    const float cx = w / 2;
    const float cy = h / 2;
    // A pixel's margin keeps round shapes clear of the picture's edge.
    const float radius = std::min(cx, cy) - 1;
    switch (style.shape) {
        case SpriteShape::Panel:
            painting.Fill(Color::White(),
                          [&](float x, float y) { return RoundedBox(x, y, cx, cy, cx, cy, style.radius); });
            break;
        case SpriteShape::Frame:
            // The absolute value turns the filled box into a line around its edge. The box is
            // drawn in by half the stroke so that the line stays inside the picture: for a stroke
            // of 6 the middle line lies 3 pixels in, and on the straight sides pixels 0 to 5 from
            // the border are covered.
            painting.Fill(Color::White(), [&](float x, float y) {
                return std::fabs(RoundedBox(x, y, cx, cy, cx - style.stroke / 2, cy - style.stroke / 2,
                                            style.radius - style.stroke / 2)) -
                       style.stroke / 2;
            });
            break;
        case SpriteShape::Pill:
            // A corner radius of half the height makes both ends half circles, which takes a
            // picture at least as wide as it is high.
            painting.Fill(Color::White(),
                          [&](float x, float y) { return RoundedBox(x, y, cx, cy, cx, cy, cy); });
            break;
        case SpriteShape::Disc:
            painting.FillDisc(Color::White(), cx, cy, radius);
            break;
        case SpriteShape::Ring:
            // With a radius of 63 and a stroke of 10 the middle line lies at 58, so the ring
            // covers distances from 53 to 63.
            painting.Fill(Color::White(), [&](float x, float y) {
                return std::fabs(Circle(x, y, cx, cy, radius - style.stroke / 2)) - style.stroke / 2;
            });
            break;
        case SpriteShape::Icon:
            if (style.disc.a > 0) {
                painting.FillDisc(style.disc, cx, cy, radius);
            }
            // The character is smaller on a disc, to stay within it: at a height of 128 it is set
            // at 76 pixels, and at 102 without a disc.
            PaintText(painting, std::string(style.glyph),
                      style.disc.a > 0 ? FontStyle::Bold : FontStyle::Normal,
                      static_cast<int>(h * (style.disc.a > 0 ? 0.6f : 0.8f)), style.glyphColor, cx, cy);
            break;
    }
}

}  // namespace

int Column(int number) {
    // Taking 1 off first keeps the last number of a column in it: 15 gives 14 / 15 = 0, while 16
    // gives 1 and 75 gives 4. The range is tested before the division, since 0 would otherwise
    // give column 0.
    return number >= 1 && number <= 75 ? (number - 1) / 15 : -1;
}

char ColumnLetter(int number) {
    const int column = Column(number);
    // The column indexes the word itself: 31 is in column 2, an N.
    return column < 0 ? '?' : "BINGO"[column];
}

Color ColumnColor(int number) {
    const int column = Column(number);
    return column < 0 ? Color::Gray() : ColumnColors[column];
}

std::shared_ptr<Sprite> Ball(int number) {
    if (Column(number) < 0) {
        return nullptr;
    }
    const std::string name = "Balls/" + std::to_string(number);
    // A sprite that someone destroyed stays in the map but fails IsAlive. A new one is then made
    // and takes its place at the end.
    if (auto found = Drawn().find(name); found != Drawn().end() && IsAlive(found->second)) {
        return found->second;
    }
    // The plain name is enough as the disk key, because the ball's colours and size are part of
    // the folder's version. Only the number is captured, so nothing can be gone when the painting
    // runs.
    auto sprite = Kept(name, name, BallSize, BallSize, 0, [number](Painting& painting) {
        // With c at 80 the coloured disc has a radius of 79 and the white face 54.4; the letter is
        // centred at a height of 49.6 and the number at 89.6. The face has to be painted after the
        // disc and before the texts, since each covers what lies under it.
        const float c = BallSize / 2.0f;
        painting.FillDisc(ColumnColor(number), c, c, c - 1);
        painting.FillDisc(Color::White(), c, c, c * 0.68f);
        PaintText(painting, std::string(1, ColumnLetter(number)), FontStyle::Bold, 30, ColumnColor(number), c,
                  c * 0.62f);
        PaintText(painting, std::to_string(number), FontStyle::Bold, 52, BallText, c, c * 1.12f);
    });
    Drawn()[name] = sprite;
    return sprite;
}

// The sprite is recognised by its address among those made so far, and its name then leads to its
// style. One that did not come from Find is therefore not a white shape, even if it looks the
// same.
bool IsWhiteShape(const Sprite& sprite) {
    for (const auto& [name, drawn] : Drawn()) {
        if (drawn.get() != &sprite) {
            continue;
        }
        for (const SpriteStyle& style : Styles()) {
            if (style.name == name) {
                // Shapes other than icons are painted white whatever the style's colours say. An
                // icon counts only when its character is white and there is no disc, so a tint
                // colours all of it.
                return style.shape != SpriteShape::Icon ||
                       (style.disc == Color::Clear() && style.glyphColor == Color::White());
            }
        }
        // The sprite is a ball: it is in the map, but no style has its name.
        return false;
    }
    return false;
}

std::shared_ptr<Sprite> Find(std::string_view name) {
    if (auto found = Drawn().find(name); found != Drawn().end()) {
        if (IsAlive(found->second)) {
            return found->second;
        }
        // Someone destroyed it: it is drawn again.
        Drawn().erase(found);
    }
    constexpr std::string_view balls = "Balls/";
    if (name.substr(0, balls.size()) == balls) {
        const std::string_view digits = name.substr(balls.size());
        // At most two digits keep stoi within its range, and Ball refuses 0 and 76 to 99 itself.
        // "Balls/07" passes as 7 and is stored as "Balls/7", so both names give the same sprite.
        if (!digits.empty() && digits.size() <= 2 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return Ball(std::stoi(std::string(digits)));
        }
        return nullptr;
    }
    for (const SpriteStyle& style : Styles()) {
        if (style.name == name) {
            auto sprite = Draw(style);
            // Stored under the name so that the next ask returns this same sprite, and so that
            // IsWhiteShape can recognise it.
            Drawn()[std::string(name)] = sprite;
            return sprite;
        }
    }
    return nullptr;
}

std::shared_ptr<Sprite> Disc() {
    return Find("UI/Circle");
}

}  // namespace Tovak::Engine::DrawnSprites
