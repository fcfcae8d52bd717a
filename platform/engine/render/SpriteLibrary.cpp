/*
 * Looks a sprite up among those already found, then in the resources, then among the drawn ones.
 */
#include "platform/engine/render/SpriteLibrary.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Engine {

std::shared_ptr<Sprite> SpriteLibrary::Load(std::string_view name) {
    // A kept sprite that is no longer alive is looked up afresh and replaced.
    if (const auto found = found_.find(name); found != found_.end() && IsAlive(found->second)) {
        return found->second;
    }
    std::shared_ptr<Sprite> sprite = resources_.Load<Sprite>(name);
    if (!IsAlive(sprite)) {
        sprite = DrawnSprites::Find(name);
    }
    // A name without a sprite is not kept, so the next ask searches again.
    if (sprite != nullptr) {
        found_[std::string(name)] = sprite;
    }
    return sprite;
}

}  // namespace Tovak::Engine
