#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

// Rectangles of one colour (images without a picture, as a pop-up's dimmer, and flat panels' middles) drawn
// as unscaled copies of a strip in that colour, 128 rows high and as wide as the target. The copies blend as
// fast as a picture of the rectangle's size would, without one: a full-screen dimmer holds a strip of about
// half a megabyte, not a frame's worth. At most MaxStrips colours are kept; a new one past them lets the
// others go. Main thread only.
class FlatStrips {
public:
    static constexpr int Rows = 128;
    static constexpr std::size_t MaxStrips = 8;

    explicit FlatStrips(SDL_Renderer* renderer);
    ~FlatStrips();
    FlatStrips(const FlatStrips&) = delete;
    FlatStrips& operator=(const FlatStrips&) = delete;

    // The strip of the colour (packed as TextureCache::Pack does), at least width pixels wide; null when SDL
    // cannot make it.
    SDL_Texture* Get(std::uint32_t rgba, int width);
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
    };
    void Clear();

    SDL_Renderer* renderer_;
    std::map<std::uint32_t, Strip> strips_;
};

}  // namespace Tovak::Engine
