#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

// Pictures of sliced, tiled and scaled images at their size on the target: the copies that make an image
// (nine slices, tiles, or one stretched copy) drawn once into a texture of the image's pixel size, which is
// then drawn with one unscaled copy a frame. A picture belongs to what draws it (an image, a sprite
// renderer) and is made again when any of its copies, its size, or its source (texture, pixels, tint)
// changes; one not drawn for EvictAfterFrames frames is dropped. Main thread only.
class ComposedImages {
public:
    static constexpr std::int64_t EvictAfterFrames = 120;

    // A copy of a part of the source to a rectangle of the picture, maybe flipped (SDL_RendererFlip).
    struct Piece {
        SDL_Rect source;
        SDL_Rect target;
        int flip = 0;
        bool operator==(const Piece& other) const {
            auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
                return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
            };
            return same(source, other.source) && same(target, other.target) && flip == other.flip;
        }
    };
    // What the source shows: the engine's texture, its pixels' version and the tint it was drawn with.
    struct Stamp {
        const void* texture = nullptr;
        std::uint64_t version = 0;
        std::uint32_t rgba = 0;
        bool operator==(const Stamp&) const = default;
    };

    explicit ComposedImages(SDL_Renderer* renderer);
    ~ComposedImages();
    ComposedImages(const ComposedImages&) = delete;
    ComposedImages& operator=(const ComposedImages&) = delete;

    // Whether the renderer can draw into textures (without it, nothing is composed).
    bool Available() const { return available_; }
    // The drawer's picture of the pieces of the source, width x height pixels; null when SDL cannot make it.
    // Changes the renderer's target while it draws and puts it back.
    SDL_Texture* Get(const void* drawer, SDL_Texture* source, const Stamp& stamp, int width, int height,
                     const std::vector<Piece>& pieces);
    // Ends a frame: drops the pictures not drawn for a while.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }
    // Pictures made since the renderer started.
    std::size_t Made() const { return made_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* source = nullptr;
        Stamp stamp;
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    bool available_;
    std::int64_t frame_ = 0;
    std::size_t made_ = 0;
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace Tovak::Engine
