#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

// Rectangles of one colour (images without a picture, as a pop-up's dimmer, and flat panels' middles) drawn
// as unscaled copies of a strip in that colour, Rows high and as wide as the rectangle, rounded up to
// WidthStep. The copies blend as fast as a picture of the rectangle's size would, without one: a full-screen
// dimmer holds a strip of about a quarter of a megabyte, not a frame's worth. A strip is kept while frames draw it: one not drawn in the frame
// that ended goes (a dimmer fading in takes a new colour each frame), and at most MaxStrips colours are kept
// in a frame, a new one past them letting the others go. Main thread only.
class FlatStrips {
public:
    static constexpr int Rows = 64;
    static constexpr int WidthStep = 256;
    static constexpr std::size_t MaxStrips = 8;

    explicit FlatStrips(SDL_Renderer* renderer);
    ~FlatStrips();
    FlatStrips(const FlatStrips&) = delete;
    FlatStrips& operator=(const FlatStrips&) = delete;

    // The strip of the colour (packed as TextureCache::Pack does), at least width pixels wide; null when SDL
    // cannot make it.
    SDL_Texture* Get(std::uint32_t rgba, int width);
    // Sets how the strip of the colour is copied at the given alpha modulation: an opaque colour at full
    // alpha covers what lies under it, so it is copied without blending (the same pixels, far cheaper than
    // blending each one); otherwise it blends.
    static void PrepareCopies(SDL_Texture* strip, std::uint32_t rgba, std::uint8_t alpha);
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

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        int width = 0;
        bool drawn = true;
    };
    void Clear();

    SDL_Renderer* renderer_;
    std::map<std::uint32_t, Strip> strips_;
};

}  // namespace Tovak::Engine
