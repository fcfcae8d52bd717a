#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace Tovak::Engine {

class FontFile;

// The renderer's pictures of text: a stretch of text in one face at one pixel size and one colour, drawn
// through SDL2_ttf in that colour (so it is copied as it is, with no modulation), kept while frames keep
// drawing it. A run not drawn for EvictAfterFrames frames is dropped, and so is a face size not used that
// long, so a text that changes every frame (a count-down) costs one picture a frame and no more. A face is
// opened from the font file's bytes in memory once per style and pixel size, up to SizesPerFace sizes of
// one style (ReturningSizesPerFace for sizes asked for again); past that the size drawn longest ago is
// moved to the new one. Each open size keeps SDL2_ttf's glyphs and advances, which a move to another size
// throws away: a list whose rows draw new texts at a few sizes every frame rasterises each glyph once, not
// once per text. The pictures kept are also bounded by
// size: past MaximumBytes, the runs drawn longest ago go first (never those of the frame being drawn), so a
// text that fades or scales in, a new picture each frame, holds a megabyte and not two seconds of frames.
// Kerning is off: runs are placed by the layout's advances, which have none. Main thread only.
class TextCache {
public:
    static constexpr std::int64_t EvictAfterFrames = 120;
    static constexpr std::size_t MaximumBytes = 1 << 20;
    // Larger text is drawn at this size and stretched.
    static constexpr int MaximumPixels = 400;
    // The pixel sizes of one face and style opened at once for sizes asked for the first time; past them a
    // new size moves the face drawn longest ago (a text scaling in, each size once: moving a face costs a
    // third of opening one and drawing its first text).
    static constexpr std::size_t SizesPerFace = 8;
    // The sizes kept open at most when sizes come back: one asked for again within EvictAfterFrames frames
    // of the last time (a dragged carousel's cards scale their texts through about forty sizes from the
    // band's edge to its middle and back) gets a face of its own, which keeps its glyphs.
    static constexpr std::size_t ReturningSizesPerFace = 48;

    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Pixels from the picture's top down to the baseline.
        int ascent = 0;
    };

    // A face: its file's name (for errors) and its mapped bytes (the key; drawn from memory).
    struct Face {
        const std::string& path;
        std::shared_ptr<const FontFile> bytes;
    };

    // Padded pictures have a clear column and row more at their right and bottom (see TextureCache).
    TextCache(SDL_Renderer* renderer, bool padded) : renderer_(renderer), padded_(padded) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text (UTF-8) in the face at the size (1 to MaximumPixels) and the colour (red, green, blue and
    // alpha bytes, red highest), made bold or slanted by SDL2_ttf when asked (for a family without that
    // face). Null when it cannot be drawn.
    const Run* Get(const Face& face, bool bold, bool italic, int pixels, std::uint32_t rgba,
                   std::string_view text);
    // Ends a frame: drops what has not been drawn for a while.
    void EndFrame();

    std::size_t RunCount() const { return runs_.size(); }
    // The faces open, each style and pixel size counted once.
    std::size_t OpenFaces() const;
    // Runs made since the cache began.
    std::size_t Made() const { return made_; }
    // The bytes of the pictures kept.
    std::size_t Bytes() const { return bytes_; }

private:
    // Keyed by the mapped file, which each entry keeps, so that its address names no other file meanwhile,
    // and the style; each key holds its open sizes.
    using FontKey = std::pair<const FontFile*, int>;
    using RunKey = std::tuple<const FontFile*, int, int, std::uint32_t, std::string>;
    using RunLookup = std::tuple<const FontFile*, int, int, std::uint32_t, std::string_view>;
    struct FontEntry {
        ::_TTF_Font* font = nullptr;
        int pixels = 0;
        std::shared_ptr<const FontFile> bytes;
        std::int64_t lastUsed = 0;
    };
    struct RunEntry {
        Run run;
        std::shared_ptr<const FontFile> bytes;
        std::int64_t lastUsed = 0;
    };

    std::size_t PictureBytes(const Run& run) const;
    using Runs = std::map<RunKey, RunEntry, std::less<>>;

    void Drop(Runs::iterator run);
    // Drops the runs drawn longest ago, none of this frame, until the pictures fit MaximumBytes.
    void Shrink();
    ::_TTF_Font* FontAt(const Face& face, int style, int pixels);
    // A face of the style opened at the size, or null (the error written).
    static ::_TTF_Font* Open(const Face& face, int style, int pixels);
    // The renderer's picture of what SDL2_ttf drew, in ARGB8888, its alpha scaled by the colour's.
    SDL_Texture* Picture(SDL_Surface* rendered, std::uint32_t alpha);

    SDL_Renderer* renderer_;
    bool padded_;
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t made_ = 0;
    std::map<FontKey, std::vector<FontEntry>> fonts_;
    // The frame each style and pixel size of a face was last asked for, kept EvictAfterFrames frames.
    std::map<std::tuple<const FontFile*, int, int>, std::int64_t> asked_;
    Runs runs_;
};

}  // namespace Tovak::Engine
