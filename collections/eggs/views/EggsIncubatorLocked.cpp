/*
 * Shows the incubator's lock while the player's level is below the configured unlock level, and
 * otherwise brings up the introduction if it has not been seen. Refresh works from the values of
 * the moment and does not subscribe to the level, so a later level-up shows only after another
 * call.
 */
#include "collections/eggs/views/EggsIncubatorLocked.h"

#include <utility>

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/ReactiveProperty.h"
#include "protocol/api/EggFeatureConfig.pb.h"

namespace Tovak::Application::Views {

void EggsIncubatorLocked::Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                               std::shared_ptr<IEggsViewModel> eggsViewModel,
                               std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _inventoryViewModel = std::move(inventoryViewModel);
    _eggsViewModel = std::move(eggsViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void EggsIncubatorLocked::Refresh() {
    const std::shared_ptr<const Api::EggFeatureConfig> config =
        _eggsViewModel != nullptr ? _eggsViewModel->Config() : nullptr;
    // Without a configuration the panel stays hidden, and its lock with it.
    if (config == nullptr) {
        Object().SetActive(false);
        return;
    }
    const int unlockLevel = config->unlock_level();
    // Without an inventory the level counts as 0, which keeps the lock on for an unlock level of 1
    // or more.
    const int level = _inventoryViewModel != nullptr ? _inventoryViewModel->Level().Value() : 0;
    if (_infoText) {
        _infoText->SetText(Core::Format(LockText, unlockLevel));
    }
    // With an unlock level of 10, level 9 is locked and level 10 is open.
    const bool locked = level < unlockLevel;
    Object().SetActive(locked);
    // The eggs service needs no null check here, since a configuration can only have come from it.
    if (!locked && !_eggsViewModel->IsIncubatorTutorialSeen() && _overlayPopUpViewModel != nullptr) {
        (void)_overlayPopUpViewModel->ShowEggIncubatorIntroPopup(true).Subscribe();
    }
}

}  // namespace Tovak::Application::Views
