/*
 * Serves unlockables from maps that a test fills. Lookups use find or count and so add no entries,
 * and a missing key gives an empty result instead of an error.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/contracts/IUnlockablesService.h"

namespace Tovak::Framework {

// Frames and templates a test puts in the maps; every ask is recorded.
class FakeUnlockablesService final : public IUnlockablesService {
public:
    Rx::Observable<Rx::Unit> LoadUnlockables() override {
        ++loads;
        return Rx::Observable<>::ReturnUnit();
    }
    // Recorded before the lookup, so misses are in `asked` too. Frame 3 with unlockable 5 is
    // looked up as {3, 5}; without that entry a default AvatarFrame comes back.
    AvatarFrame GetAvatarFrame(Api::ItemId frame, int unlockableId) const override {
        asked.emplace_back(static_cast<int>(frame), unlockableId);
        auto found = frames.find({static_cast<int>(frame), unlockableId});
        return found == frames.end() ? AvatarFrame{} : found->second;
    }
    // The type is ignored, so templates of different types with equal `id` and `ui` share one
    // entry.
    std::shared_ptr<Engine::SceneTemplate> GetUnlockableTemplate(Api::UnlockableType /*type*/, int id,
                                                                 bool ui) const override {
        auto found = templates.find({id, ui});
        return found == templates.end() ? nullptr : found->second;
    }
    bool IsUnlocked(Api::UnlockableType /*type*/, int id) const override { return unlocked.count(id) > 0; }

    int loads = 0;
    std::map<std::pair<int, int>, AvatarFrame> frames;
    std::map<std::pair<int, bool>, std::shared_ptr<Engine::SceneTemplate>> templates;
    std::map<int, bool> unlocked;
    // Mutable because the const GetAvatarFrame appends to it.
    mutable std::vector<std::pair<int, int>> asked;
};

}  // namespace Tovak::Framework
