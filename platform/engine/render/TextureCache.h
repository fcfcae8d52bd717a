#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

class Texture;

// The renderer's copies of the engine's textures: one SDL texture per live texture, made at its first draw
// and made again when the texture's pixels change (Texture::Apply) or its size does. Copies of textures that
// are gone are dropped by Prune. Padded copies are a texel wider and higher than their texture, the last
// column and row repeated (for SDL's software renderer, see SceneRenderer). Main thread only.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, bool padded) : renderer_(renderer), padded_(padded) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a destroyed texture or one SDL cannot take.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // Drops the copies of textures nobody holds any more.
    void Prune();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    bool padded_;
    std::vector<std::uint32_t> staging_;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace Tovak::Engine
