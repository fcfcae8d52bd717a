/*
 * Draws the game's unlockable frames pixel by pixel and packs them into a catalogue. Build() walks
 * the design table, draws one sprite for each row and shares it between the entry, a world
 * template and a screen template. AddTo() only registers the builder under its address, so the
 * drawing is done when the catalogue is loaded.
 */
#include "app/unlockables/DefaultUnlockables.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/unlockables/UnlockablesCollection.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::DefaultUnlockables {

namespace {

constexpr int FrameSize = 256;

// One row of the table. The key is what look-ups use and may leave gaps; the position in the table
// sets the order in the catalogue.
struct Design {
    int key;
    const char* name;
    Engine::Color band;
    Engine::Color gem;
    // Has to be above zero, because the full circle is divided by it.
    int gems;
    const char* howToUnlock;
};

constexpr std::array<Design, 4> Designs{{
    {1, "Gold", Engine::Color::FromBytes(255, 193, 7), Engine::Color::FromBytes(229, 57, 53), 8,
     "Reach level 10 to unlock this frame"},
    {2, "Emerald", Engine::Color::FromBytes(67, 160, 71), Engine::Color::FromBytes(255, 255, 255), 6,
     "Win a bingo in 5 different rooms"},
    {3, "Royal", Engine::Color::FromBytes(142, 36, 170), Engine::Color::FromBytes(255, 193, 7), 10,
     "Finish a league in the top 3"},
    {7, "Ocean", Engine::Color::FromBytes(30, 136, 229), Engine::Color::FromBytes(152, 255, 204), 12,
     "Collect the ocean album"},
}};

// A band round the avatar with gems set into it; clear inside and outside.
std::shared_ptr<Engine::Sprite> DrawFrame(const Design& design) {
    auto texture = Engine::Texture::Create(FrameSize, FrameSize, std::string("Unlockables/") + design.name);
    texture->Fill(Engine::Color::Clear());
    // For 256 pixels the centre is 127.5, between the two middle pixels, which keeps the ring
    // symmetrical. The band then runs from 100 to 126 and the gems sit on radius 113.
    const double centre = (FrameSize - 1) / 2.0;
    const double outer = FrameSize / 2.0 - 2;
    const double inner = outer - 26;
    // Gems reach from 104 to 122 along the radius, so they stay clear of the dark edges, each 3
    // pixels wide.
    const double gemRadius = 9;
    const double gemRing = (outer + inner) / 2;
    for (int y = 0; y < FrameSize; ++y) {
        for (int x = 0; x < FrameSize; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance = std::hypot(dx, dy);
            if (distance < inner || distance > outer) {
                continue;
            }
            // Darker edges give the band some depth.
            const double edge = std::min(distance - inner, outer - distance);
            Engine::Color color = design.band;
            // At distance 102 the nearer edge is 2 pixels away, so the band colour drops to 60
            // percent.
            if (edge < 3) {
                color = Engine::Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1);
            }
            const double angle = std::atan2(dy, dx);
            const double step = 2 * std::numbers::pi / design.gems;
            // Snaps the pixel's angle to the closest gem. With 8 gems the step is 45 degrees, so a
            // pixel at 100 degrees gives 2.22, rounds to 2 and is measured against the gem at 90.
            const double nearest = std::round(angle / step) * step;
            const double gx = centre + gemRing * std::cos(nearest);
            const double gy = centre + gemRing * std::sin(nearest);
            if (std::hypot(x - gx, y - gy) <= gemRadius) {
                color = design.gem;
            }
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, FrameSize, FrameSize});
}

}  // namespace

std::shared_ptr<UnlockablesCollection> Build() {
    auto collection = std::make_shared<UnlockablesCollection>();
    for (const Design& design : Designs) {
        UnlockablesCollection::EntryItem entry;
        entry.Key = design.key;
        entry.Asset = DrawFrame(design);
        entry.HowToUnlock = design.howToUnlock;
        // The template's callback needs its own share of the sprite, as the entry is moved into
        // the collection below.
        const std::shared_ptr<Engine::Sprite> sprite = entry.Asset;
        entry.Prefab = Engine::SceneTemplate::Build(
            std::string("Frame_") + design.name, [sprite](Engine::SceneObject& root) {
                root.AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);
            });
        entry.PrefabUI =
            Engine::SceneTemplate::Create<Engine::RectTransform>(std::string("FrameUI_") + design.name);
        entry.PrefabUI->Root().AddComponent<Engine::Image>().SetSprite(sprite);
        collection->Frames.push_back(std::move(entry));
    }
    return collection;
}

void AddTo(Engine::AssetCatalog& catalog) {
    catalog.Add<UnlockablesCollection>(std::string(Address), [] { return Build(); });
}

}  // namespace Tovak::Application::DefaultUnlockables
