#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/AAssetCollection.h"

namespace Tovak::Engine {
class SceneTemplate;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The catalogue of unlockable profile frames, in the designers' order, loaded by its address.
class UnlockablesCollection final : public Framework::AAssetCollection {
public:
    struct EntryItem final : AEntryItem {
        // The frame's id: its bit in the owned-frames set.
        int Key = 0;
        std::shared_ptr<Engine::Sprite> Asset;
        // The frame in the world (room, chat) and in screens.
        std::shared_ptr<Engine::SceneTemplate> Prefab;
        std::shared_ptr<Engine::SceneTemplate> PrefabUI;
        std::string HowToUnlock;

        std::any GetKey() const override { return Key; }
        std::any GetAsset() const override { return Asset; }
    };

    std::vector<EntryItem> Frames;

    std::vector<const AEntryItem*> GetEntryItems() const override;
    // The first entry of the id; none when there is none.
    const EntryItem* Find(int key) const;
};

}  // namespace Tovak::Application
