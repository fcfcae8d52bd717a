/*
 * Answers every frame query with a fixed empty value and keeps no state, so the order of calls
 * does not matter. The null and empty results are ones the interface already allows for, so
 * callers handle them as they would a missing entry.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IUnlockablesService.h"

namespace Tovak::Framework {

// An empty frame catalogue: it loads at once, every frame is the plain white one and nothing is unlocked.
class NullUnlockablesService final : public IUnlockablesService {
public:
    // Emits at once, so a start-up step waiting on the catalogue goes on without a load.
    Rx::Observable<Rx::Unit> LoadUnlockables() override { return Rx::Observable<>::ReturnUnit(); }
    // The default frame has a null picture and the white tint, so callers must cope with a missing
    // sprite.
    AvatarFrame GetAvatarFrame(Api::ItemId, int) const override { return {}; }
    std::shared_ptr<Engine::SceneTemplate> GetUnlockableTemplate(Api::UnlockableType, int,
                                                                 bool) const override {
        return nullptr;
    }
    bool IsUnlocked(Api::UnlockableType, int) const override { return false; }
    std::shared_ptr<Engine::Sprite> GetUnlockableSprite(Api::UnlockableType, int) const override {
        return nullptr;
    }
    std::shared_ptr<Engine::SceneTemplate> GetUnlockablePrefab(Api::UnlockableType, int,
                                                               bool) const override {
        return nullptr;
    }
    std::optional<std::string> GetHowToUnlock(Api::UnlockableType, int) const override {
        return std::nullopt;
    }
    std::vector<int> GetAllItemsByType(Api::UnlockableType) const override { return {}; }
    AvatarFrame GetAvatarFrame(Api::ItemId) const override { return {}; }
    AvatarFrame GetAvatarUnlockableFrame(int) const override { return {}; }
};

}  // namespace Tovak::Framework
