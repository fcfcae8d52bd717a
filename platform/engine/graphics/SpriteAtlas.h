#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace Tovak::Engine {

class Sprite;
class Texture;

// Sprites packed into one texture: each picture is copied into the atlas's texture with some padding
// around it, and becomes a packed sprite whose rectangle lies in that texture. Sprites are found by name.
class SpriteAtlas final {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<Engine::Texture> picture;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        Vector4 border;
    };

    // Packs the pictures into the smallest square power-of-two texture up to maxSize that holds them; null,
    // with a console error, when one is missing or they do not fit.
    static std::shared_ptr<SpriteAtlas> Pack(std::string name, const std::vector<Entry>& entries,
                                             int padding = 2, int maxSize = 4096);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Engine::Texture>& Texture() const { return texture_; }
    std::size_t SpriteCount() const { return sprites_.size(); }
    // The packed sprite of the name; null when there is none.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }

private:
    std::string name_;
    std::shared_ptr<Engine::Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Tovak::Engine
