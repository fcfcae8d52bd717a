/*
 * Shows one frame as a sprite on the icon plus an optional decoration instantiated under it.
 * SetData replaces the earlier decoration and sets the item id that Collect checks before handing
 * over to the base class.
 */
#include "economy/contracts/popups/UnlockableRewardItemView.h"

#include "framework/logging/Log.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application {

void UnlockableRewardItemView::SetData(const Api::Unlockable& unlockable) {
    _itemId = Api::Frame;
    _unlockableId = unlockable.id();
    Engine::Image* icon = _icon.Get();
    if (icon != nullptr && UnlockablesService != nullptr) {
        icon->SetSprite(UnlockablesService->GetUnlockableSprite(Api::UnlockableType::frame, _unlockableId));
    }
    // Runs before the early return, so an old decoration goes even when no new one can be made,
    // and repeated calls never stack them.
    DestroyDecoration();
    if (icon == nullptr || UnlockablesService == nullptr) {
        return;
    }
    if (const std::shared_ptr<Engine::SceneTemplate> decoration =
            UnlockablesService->GetUnlockablePrefab(Api::UnlockableType::frame, _unlockableId, true)) {
        *decoration_ = &Engine::Instantiate(decoration->Root(), icon->Object());
    }
}

Rx::Observable<Rx::Unit> UnlockableRewardItemView::Collect() {
    if (_itemId == Api::ItemId::None) {
        // Only logs; the base collection still runs.
        Framework::Log::Error("[RewardView] Reward item type is not set");
    }
    return RewardItemView::Collect();
}

void UnlockableRewardItemView::OnDestroy() {
    DestroyDecoration();
    RewardItemView::OnDestroy();
}

void UnlockableRewardItemView::DestroyDecoration() {
    if (Engine::SceneObject* decoration = decoration_->Get()) {
        // The reference is reset afterwards, so a repeated call finds nothing to destroy.
        decoration->Destroy();
    }
    *decoration_ = nullptr;
}

}  // namespace Tovak::Application
