#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

class Texture;

// The renderer's copies of the engine's textures: one SDL texture per drawn texture, made at its first draw
// and made again when the texture's pixels change (Texture::Apply) or its size does, and tinted variants of
// them: the texture's colours multiplied by a colour once, so that a tinted picture is copied as it is
// instead of through SDL's slower modulating blitter. Prune drops the copies of textures that are gone and
// those not drawn for EvictAfterFrames frames; a painted texture (Texture::CreateDeferred) none of whose
// copies is left lets its own pixels go too, to be painted again when it is next drawn, so a picture shown
// once in a while (a called ball, a pop-up's icon) holds no memory between its showings while one drawn
// every frame is never painted again; the cache's end lets them go as well. One kept as painted
// (Texture::KeepPainted) keeps its pixels. Padded copies are a texel
// wider and higher than their texture, the last column and row repeated (for SDL's software renderer, see
// SceneRenderer); they are written straight into the renderer's picture, with no copy in between. A copy
// replaced while a frame is gathered is destroyed at the end of the frame after it, so the frame's draw list
// stays valid until the next frame has been drawn. Main thread only.
class TextureCache {
public:
    static constexpr std::int64_t EvictAfterFrames = 120;

    TextureCache(SDL_Renderer* renderer, bool padded) : renderer_(renderer), padded_(padded) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a destroyed texture or one SDL cannot take.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // The texture with each texel's red, green, blue and alpha multiplied by the tint's (bytes, as SDL's
    // colour and alpha modulation does them); the plain copy for white.
    SDL_Texture* GetTinted(const std::shared_ptr<Texture>& texture, std::uint32_t rgba);
    // The texture's coverage: white texels with the texture's alpha (what a shine adds to), made once for
    // each version of its pixels.
    SDL_Texture* GetCoverage(const std::shared_ptr<Texture>& texture);
    // Ends a frame: drops the copies of textures nobody holds any more and those not drawn lately.
    void Prune();
    std::size_t Size() const { return entries_.size(); }
    std::size_t TintedCount() const { return tinted_.size(); }
    // Copies made or written since the cache began.
    std::size_t Uploads() const { return uploads_; }
    // Whether every texel of the texture in the rectangle (texels, rows from the top down) is opaque; false
    // for a rectangle reaching outside the picture or a texture that does not hold its pixels. The opaque
    // run of each row is found once for each version of the pixels.
    bool Opaque(const Texture& texture, const SDL_Rect& texels);

    // Red, green, blue and alpha bytes in one word, red highest.
    static constexpr std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }
    static constexpr std::uint32_t White = 0xFFFFFFFFu;

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };
    struct TintKey {
        const Texture* texture;
        std::uint32_t rgba;
        bool operator==(const TintKey&) const = default;
    };
    struct TintHash {
        std::size_t operator()(const TintKey& key) const {
            return std::hash<const void*>()(key.texture) ^ (std::size_t{key.rgba} * 0x9E3779B97F4A7C15ull);
        }
    };

    // Brings the entry's SDL texture up to date with the texture, its pixels multiplied by the tint (or its
    // coverage).
    SDL_Texture* Refresh(Entry& entry, const std::shared_ptr<Texture>& texture, std::uint32_t rgba,
                         bool coverage = false);

    // The longest run of opaque texels in each row of one version of a texture's pixels.
    struct Opacity {
        std::uint64_t version = 0;
        std::vector<std::pair<int, int>> rows;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    bool padded_;
    std::int64_t frame_ = 0;
    std::size_t uploads_ = 0;
    // Copies replaced during this frame and during the last, destroyed a frame later.
    std::vector<SDL_Texture*> retiring_;
    std::vector<SDL_Texture*> retired_;
    std::unordered_map<const Texture*, Opacity> opacity_;
    // Tinted texels on their way to a renderer that keeps its own copy.
    std::vector<std::uint32_t> staging_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<TintKey, Entry, TintHash> tinted_;
    std::unordered_map<const Texture*, Entry> coverage_;
};

}  // namespace Tovak::Engine
