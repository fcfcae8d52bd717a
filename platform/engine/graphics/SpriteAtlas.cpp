/*
 * Builds one square texture out of many pictures and a packed sprite for each of them. Pack first
 * checks and measures the pictures, then doubles the side until the rectangle packer places them
 * all, and finally copies the pixels and creates the sprites. The sprites share ownership of the
 * texture, so it outlives the atlas while one of them is held. Lookup by name is a plain scan over
 * the sprites.
 */
#include "platform/engine/graphics/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"

// The one place stb's rectangle packer is compiled.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Tovak::Engine {

namespace {

// Places the rectangles in a square of the side; false when they do not all fit.
bool PackInto(int side, std::vector<stbrp_rect>& rects) {
    stbrp_context context;
    // With as many nodes as the width, the packer works at full precision. The context points into
    // this vector, which must live until packing ends.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Pack(std::string name, const std::vector<Entry>& entries,
                                               int padding, int maxSize) {
    padding = std::max(padding, 0);
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!IsAlive(entries[i].picture)) {
            Core::Console::Error("Cannot pack the atlas \"" + name + "\": the picture of \"" +
                                 entries[i].name + "\" is missing");
            return nullptr;
        }
        stbrp_rect rect{};
        // The id leads from a placed rectangle back to its entry.
        rect.id = static_cast<int>(i);
        rect.w = entries[i].picture->Width() + 2 * padding;
        rect.h = entries[i].picture->Height() + 2 * padding;
        rects.push_back(rect);
    }
    // A failed try changes only the positions, so the same rectangles can be tried again. A single
    // 60 x 60 picture with padding 2 needs 64 x 64 and succeeds at side 64. With a maxSize of 3000
    // the largest side tried is 2048.
    int side = 1;
    while (side <= maxSize && !PackInto(side, rects)) {
        side *= 2;
    }
    if (side > maxSize) {
        Core::Console::Error("Cannot pack the atlas \"" + name + "\": its pictures do not fit in " +
                             std::to_string(maxSize) + " x " + std::to_string(maxSize) + " pixels");
        return nullptr;
    }

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = name;
    atlas->texture_ = Engine::Texture::Create(side, side, std::move(name));
    // Filled as a local copy and handed back once, after the last picture.
    std::vector<std::uint8_t> pixels = atlas->texture_->Pixels();
    for (const stbrp_rect& rect : rects) {
        const Entry& entry = entries[static_cast<std::size_t>(rect.id)];
        const Engine::Texture& picture = *entry.picture;
        const int left = rect.x + padding;
        // stb packs from the top row down, as the pixels are stored.
        const int top = rect.y + padding;
        for (int row = 0; row < picture.Height(); ++row) {
            const std::size_t from = static_cast<std::size_t>(row) * picture.Width() * 4;
            // Four bytes per pixel: with side 64, top 2 and left 2, row 0 starts at byte (2 * 64 +
            // 2) * 4 = 520.
            const std::size_t to = (static_cast<std::size_t>(top + row) * side + left) * 4;
            std::memcpy(&pixels[to], &picture.Pixels()[from], static_cast<std::size_t>(picture.Width()) * 4);
        }
        // Sprite rectangles count y upwards from the bottom, the stored rows downwards: with side
        // 64, top 2 and height 20, y is 64 - 2 - 20 = 42.
        const Rect spriteRect(static_cast<float>(left), static_cast<float>(side - top - picture.Height()),
                              static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        // Create would mark the sprite as not packed, so the constructor is called directly and
        // takes the entry's border and pixels per unit unchecked.
        atlas->sprites_.push_back(std::make_shared<Sprite>(
            atlas->texture_, spriteRect, entry.pivot, entry.pixelsPerUnit, entry.border, entry.name, true));
    }
    atlas->texture_->SetPixels(side, side, std::move(pixels));
    return atlas;
}

// Compares the sprites' current names, so a later SetName counts. Of several with the same name
// the first in the list is returned, and a destroyed sprite is still found.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_) {
        if (sprite->Name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Engine
