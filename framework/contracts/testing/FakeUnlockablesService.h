/*
 * An unlockables service backed by maps, where a missing entry gives an empty frame, a null
 * pointer or none instead of an error. The frame getters funnel into the two-argument
 * GetAvatarFrame, which logs each lookup in asked; the sprite, template and hint lookups read
 * their maps without logging.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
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
    AvatarFrame GetAvatarFrame(Api::ItemId frame, int unlockableId) const override {
        // Logged before the lookup, so misses appear too.
        asked.emplace_back(static_cast<int>(frame), unlockableId);
        auto found = frames.find({static_cast<int>(frame), unlockableId});
        return found == frames.end() ? AvatarFrame{} : found->second;
    }
    std::shared_ptr<Engine::SceneTemplate> GetUnlockableTemplate(Api::UnlockableType /*type*/, int id,
                                                                 bool ui) const override {
        // The type is not part of the key, so unlockables of different types with the same id
        // share an entry. The ui flag is, so {7, true} and {7, false} are separate templates.
        auto found = templates.find({id, ui});
        return found == templates.end() ? nullptr : found->second;
    }
    bool IsUnlocked(Api::UnlockableType /*type*/, int id) const override { return unlocked.count(id) > 0; }

    std::shared_ptr<Engine::Sprite> GetUnlockableSprite(Api::UnlockableType /*type*/, int id) const override {
        // Reads the map directly under the same 1500 key that GetAvatarUnlockableFrame uses, so
        // one entry serves both, but this route adds nothing to asked.
        auto found = frames.find({1500, id});
        return found == frames.end() ? nullptr : found->second.sprite;
    }
    std::shared_ptr<Engine::SceneTemplate> GetUnlockablePrefab(Api::UnlockableType type, int id,
                                                               bool ui) const override {
        return GetUnlockableTemplate(type, id, ui);
    }
    std::optional<std::string> GetHowToUnlock(Api::UnlockableType /*type*/, int id) const override {
        auto found = howToUnlock.find(id);
        return found == howToUnlock.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::vector<int> GetAllItemsByType(Api::UnlockableType /*type*/) const override { return allFrames; }
    // Stands for unlockable id 0: the entry must be stored under {frame, 0}, and it is logged that
    // way.
    AvatarFrame GetAvatarFrame(Api::ItemId frame) const override { return GetAvatarFrame(frame, 0); }
    AvatarFrame GetAvatarUnlockableFrame(int id) const override {
        return GetAvatarFrame(static_cast<Api::ItemId>(1500), id);
    }

    int loads = 0;
    std::map<int, std::string> howToUnlock;
    std::vector<int> allFrames;
    std::map<std::pair<int, int>, AvatarFrame> frames;
    std::map<std::pair<int, bool>, std::shared_ptr<Engine::SceneTemplate>> templates;
    std::map<int, bool> unlocked;
    // Mutable because the const frame getters append to it.
    mutable std::vector<std::pair<int, int>> asked;
};

}  // namespace Tovak::Framework
