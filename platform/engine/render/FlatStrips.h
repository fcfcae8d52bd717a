#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

// Rectangles of one colour (images without a picture, as a pop-up's dimmer, and flat panels' middles) drawn
// as unscaled copies of a strip in that colour, Rows high and as wide as the rectangle, rounded up to
// WidthStep. The copies blend as fast as a picture of the rectangle's size would, without one: a full-screen
// dimmer holds a strip of about a quarter of a megabyte, not a frame's worth. A strip is kept while frames
// draw it: one not drawn in the frame that ended goes (a dimmer fading in takes a new colour each frame), and
// at most MaxStrips colours are kept in a frame, a new one past them letting the others go. A strip let go
// of while a frame is gathered is destroyed at the end of the frame after it, so the frame's draw list stays
// valid until the next frame has been drawn. An opaque colour copied
// at full alpha covers what lies under it, so the renderer copies it without blending (the same pixels, far
// cheaper than blending each one). Main thread only.
class FlatStrips {
public:
    static constexpr int Rows = 64;
    static constexpr int WidthStep = 256;
    // A dragged carousel's cards, drawn by their pieces, fill flat parts of about a dozen colours a frame
    // (middles, pills, rims, overlays and the background).
    static constexpr std::size_t MaxStrips = 16;

    explicit FlatStrips(SDL_Renderer* renderer);
    ~FlatStrips();
    FlatStrips(const FlatStrips&) = delete;
    FlatStrips& operator=(const FlatStrips&) = delete;

    // The strip of the colour (packed as TextureCache::Pack does), at least width pixels wide; null when SDL
    // cannot make it.
    SDL_Texture* Get(std::uint32_t rgba, int width);
    // Ends a frame: drops the strips it did not draw.
    void EndFrame();
    // The copies of the strip that fill the rectangle, each at most Rows high, handed to copy(source,
    // target).
    template <class Copy>
    static void Fill(const SDL_Rect& target, Copy&& copy) {
        for (int y = 0; y < target.h; y += Rows) {
            const int rows = target.h - y < Rows ? target.h - y : Rows;
            copy(SDL_Rect{0, 0, target.w, rows}, SDL_Rect{target.x, target.y + y, target.w, rows});
        }
    }
    std::size_t Size() const { return strips_.size(); }
    // Strips made since the first.
    std::size_t Made() const { return made_; }

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        int width = 0;
        bool drawn = true;
    };
    // Lets every strip go at the frame's end.
    void Clear();

    SDL_Renderer* renderer_;
    std::map<std::uint32_t, Strip> strips_;
    // Strips let go of during this frame and during the last, destroyed a frame later.
    std::vector<SDL_Texture*> retiring_;
    std::vector<SDL_Texture*> retired_;
    std::size_t made_ = 0;
};

}  // namespace Tovak::Engine
