#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "framework/contracts/IUnlockablesService.h"
#include "platform/core/Liveness.h"

namespace Tovak::Framework {
class IImageViewModel;
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class UnlockablesCollection;

// The catalogue of unlockable profile frames: pictures, templates and how-to texts by frame id, loaded from
// its address (each load replaces the kept catalogue), and the pictures of any profile's frame. Before the
// first load every look-up gives none. Main thread only.
class UnlockablesService final : public Framework::ADisposableService, public Framework::IUnlockablesService {
public:
    UnlockablesService(std::string collectionAddress,
                       std::shared_ptr<Framework::IInventoryViewModel> inventory,
                       std::shared_ptr<Framework::IImageViewModel> images);
    ~UnlockablesService() override;

    void Dispose() override;

    Rx::Observable<Rx::Unit> LoadUnlockables() override;
    std::shared_ptr<Engine::Sprite> GetUnlockableSprite(Api::UnlockableType type, int id) const override;
    std::shared_ptr<Engine::SceneTemplate> GetUnlockablePrefab(Api::UnlockableType type, int id,
                                                               bool ui) const override;
    std::shared_ptr<Engine::SceneTemplate> GetUnlockableTemplate(Api::UnlockableType type, int id,
                                                                 bool ui) const override {
        return GetUnlockablePrefab(type, id, ui);
    }
    std::optional<std::string> GetHowToUnlock(Api::UnlockableType type, int id) const override;
    bool IsUnlocked(Api::UnlockableType type, int id) const override;
    std::vector<int> GetAllItemsByType(Api::UnlockableType type) const override;
    Framework::AvatarFrame GetAvatarFrame(Api::ItemId frame, int unlockableId) const override;
    Framework::AvatarFrame GetAvatarFrame(Api::ItemId frame) const override;
    Framework::AvatarFrame GetAvatarUnlockableFrame(int id) const override;

private:
    void Keep(std::shared_ptr<UnlockablesCollection> collection);

    std::string collectionAddress_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Framework::IImageViewModel> images_;
    std::shared_ptr<UnlockablesCollection> collection_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
