/*
 * Loads the frame catalogue, keeps it and answers look-ups from it. LoadUnlockables() passes its
 * result to Keep(), the one place that swaps the kept collection and releases the earlier one.
 * Until a load has ended, the look-ups give null, none or an empty list. Ownership is asked of the
 * inventory, while fixed frames and their colours come from the image service.
 */
#include "app/unlockables/UnlockablesService.h"

#include "app/unlockables/UnlockablesCollection.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

using Framework::AvatarFrame;

UnlockablesService::UnlockablesService(std::string collectionAddress,
                                       std::shared_ptr<Framework::IInventoryViewModel> inventory,
                                       std::shared_ptr<Framework::IImageViewModel> images)
    : collectionAddress_(std::move(collectionAddress)),
      inventory_(std::move(inventory)),
      images_(std::move(images)) {}

UnlockablesService::~UnlockablesService() {
    // Comes first, so a load that ends later sees a dead token and does not touch this object.
    alive_.Kill();
    Keep(nullptr);
}

void UnlockablesService::Dispose() {
    Keep(nullptr);
    ADisposableService::Dispose();
}

void UnlockablesService::Keep(std::shared_ptr<UnlockablesCollection> collection) {
    // Releases only when a different object takes over, so the collection being stored is not
    // given back. Without a current asset system the pointer is simply dropped.
    if (collection_ && collection_ != collection && Engine::AssetSystem::Current()) {
        Framework::AssetLoadingHelper::ReleaseAsset(collection_);
    }
    collection_ = std::move(collection);
}

Rx::Observable<Rx::Unit> UnlockablesService::LoadUnlockables() {
    // The callback holds its own copy of the token and has to test it before it uses the captured
    // this.
    const Core::LivenessToken alive = alive_.Token();
    return Framework::AssetLoadingHelper::LoadAsset<UnlockablesCollection>(collectionAddress_)
        .Select([this, alive](const std::shared_ptr<UnlockablesCollection>& collection) {
            if (alive) {
                Keep(collection);
            } else {
                // The service is gone and nobody will keep this result, so the load is balanced by
                // a release here.
                Framework::AssetLoadingHelper::ReleaseAsset(collection);
            }
            return Rx::Unit();
        });
}

std::shared_ptr<Engine::Sprite> UnlockablesService::GetUnlockableSprite(Api::UnlockableType type,
                                                                        int id) const {
    if (type != Api::frame || !collection_) {
        return nullptr;
    }
    const UnlockablesCollection::EntryItem* entry = collection_->Find(id);
    return entry ? entry->Asset : nullptr;
}

std::shared_ptr<Engine::SceneTemplate> UnlockablesService::GetUnlockablePrefab(Api::UnlockableType type,
                                                                               int id, bool ui) const {
    if (type != Api::frame) {
        // The name is empty for a value the enum does not define; the number is logged then, such
        // as 3.
        const std::string name = Api::UnlockableType_Name(type);
        Framework::Log::Error(Core::Format("Not implemented prefab for unlockable type: {0}",
                                           name.empty() ? std::to_string(static_cast<int>(type)) : name));
        return nullptr;
    }
    // A missing catalogue and an unknown id both give null without a log line; only a wrong type
    // is reported.
    const UnlockablesCollection::EntryItem* entry = collection_ ? collection_->Find(id) : nullptr;
    if (!entry) {
        return nullptr;
    }
    return ui ? entry->PrefabUI : entry->Prefab;
}

std::optional<std::string> UnlockablesService::GetHowToUnlock(Api::UnlockableType type, int id) const {
    const UnlockablesCollection::EntryItem* entry =
        type == Api::frame && collection_ ? collection_->Find(id) : nullptr;
    return entry ? std::optional<std::string>(entry->HowToUnlock) : std::nullopt;
}

bool UnlockablesService::IsUnlocked(Api::UnlockableType type, int id) const {
    // Does not need a loaded catalogue; without an inventory nothing counts as unlocked.
    return inventory_ && inventory_->IsUnlocked(type, id);
}

std::vector<int> UnlockablesService::GetAllItemsByType(Api::UnlockableType type) const {
    std::vector<int> keys;
    if (type == Api::frame && collection_) {
        for (const UnlockablesCollection::EntryItem& entry : collection_->Frames) {
            keys.push_back(entry.Key);
        }
    }
    return keys;
}

AvatarFrame UnlockablesService::GetAvatarFrame(Api::ItemId frame, int unlockableId) const {
    // The unlockable id matters only for Api::Frame; any other item is looked up among the fixed
    // frames.
    return frame == Api::Frame ? GetAvatarUnlockableFrame(unlockableId) : GetAvatarFrame(frame);
}

AvatarFrame UnlockablesService::GetAvatarFrame(Api::ItemId frame) const {
    if (!images_) {
        return {};
    }
    return {images_->GetProfileHighResFrame(frame), images_->GetProfileFrameColor(frame)};
}

AvatarFrame UnlockablesService::GetAvatarUnlockableFrame(int id) const {
    if (std::shared_ptr<Engine::Sprite> sprite = GetUnlockableSprite(Api::frame, id)) {
        // White is the neutral tint, so the drawn colours show as they are.
        return {std::move(sprite), Engine::Color::White()};
    }
    Framework::Log::Error(Core::Format("Unlockable avatar frame for id:{0} wasn't found", id));
    // PlayerFrameWhite goes straight to the image service, so a missing unlockable cannot lead
    // back into this method.
    return GetAvatarFrame(Api::PlayerFrameWhite);
}

}  // namespace Tovak::Application
