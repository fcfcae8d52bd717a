#pragma once

#include <memory>
#include <vector>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/popups/APopUpView.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class EggsIncubatorLocked;
class IncubatorController;

// The incubator panel in the album: its slots with the player's eggs in order (eggs beyond the slots are
// not shown), the count of eggs over slots, the introduction button and the lock. It reflects the eggs as
// they are when the album opens and stays hidden until both the eggs' configuration (enabled) and their
// first list have arrived. An opened egg closes the album the panel sits in.
class EggsController : public Framework::ADisposableView {
public:
    Engine::Ref<Framework::APopUpView> _parentPopup;
    Engine::Ref<Engine::Label> _eggCount;
    std::vector<Engine::Ref<IncubatorController>> _incubators;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<EggsIncubatorLocked> _lock;

    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<EggsController, Framework::ADisposableView>;
    using Injection = Di::Method<&EggsController::Init>;
    using References = Engine::References<&EggsController::_parentPopup, &EggsController::_eggCount,
                                          &EggsController::_incubators, &EggsController::_loader,
                                          &EggsController::_infoButton, &EggsController::_lock>;

    void SetupView();
    void CloseParentPopup();

protected:
    void OnStart() override;

private:
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
};

}  // namespace Tovak::Application::Views
