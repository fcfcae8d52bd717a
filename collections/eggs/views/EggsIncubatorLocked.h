#pragma once

#include <memory>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class Label;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The incubator's lock: over the panel below the eggs' unlock level, with that level. At or above it the
// introduction shows by itself the first time on this device.
class EggsIncubatorLocked : public Framework::ADisposableView {
public:
    static constexpr const char* LockText = "hatchery unlocks at level <color #FFEC19>{0}</color>";

    Engine::Ref<Engine::Label> _infoText;

    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<EggsIncubatorLocked, Framework::ADisposableView>;
    using Injection = Di::Method<&EggsIncubatorLocked::Init>;
    using References = Engine::References<&EggsIncubatorLocked::_infoText>;

    // Shows or hides the lock for the player's level; the panel calls it once the configuration is known.
    void Refresh();

private:
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
};

}  // namespace Tovak::Application::Views
