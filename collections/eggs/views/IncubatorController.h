#pragma once

#include <array>
#include <memory>
#include <string>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "collections/eggs/views/IIncubator.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class AEggIncubatorState;
class EggRarityController;

// One slot of the incubator: the egg it holds in the state that egg is in (exactly one state shows), and
// the one action that state allows, sent through the eggs' view model. Opening an egg raises EggOpened, on
// which the panel closes the album; the opened animal is shown by the rewards.
class IncubatorController : public Framework::ADisposableView, public IIncubator {
public:
    enum class State { Empty, Ready, InstantOpen, Incubating, Completed };

    Engine::Ref<EggRarityController> _eggView;
    Engine::Ref<AEggIncubatorState> _stateEmpty;
    Engine::Ref<AEggIncubatorState> _stateReady;
    Engine::Ref<AEggIncubatorState> _stateInstantOpen;
    Engine::Ref<AEggIncubatorState> _stateIncubating;
    Engine::Ref<AEggIncubatorState> _stateCompleted;
    Engine::Ref<Engine::SceneObject> _loader;

    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<IRewardViewModel> rewardViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<IncubatorController, Framework::ADisposableView>;
    using Injection = Di::Method<&IncubatorController::Init>;
    using References =
        Engine::References<&IncubatorController::_eggView, &IncubatorController::_stateEmpty,
                           &IncubatorController::_stateReady, &IncubatorController::_stateInstantOpen,
                           &IncubatorController::_stateIncubating, &IncubatorController::_stateCompleted,
                           &IncubatorController::_loader>;

    Core::Event<>& EggOpened() { return *_eggOpened; }

    // Shows the egg in its state, or the empty slot for none.
    void SetData(std::shared_ptr<const Api::Egg> egg);
    // The state shown now.
    State CurrentState() const { return _current; }
    const std::string& EggId() const { return _eggId; }

    void StartIncubating(const std::string& eggId) override;
    void OpenEgg(const std::string& eggId) override;
    void EggIncubated() override;
    void InstantOpenEggWithConfirmation(std::shared_ptr<const Api::Egg> egg) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetState(State state);
    void EggOpeningStated(const Api::Egg& egg);
    void SetLoader(bool shown);
    AEggIncubatorState* StateObject(State state) const;

    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
    std::string _eggId;
    State _current = State::Empty;
    Engine::NotCopied<Core::Event<>> _eggOpened;
};

}  // namespace Tovak::Application::Views
