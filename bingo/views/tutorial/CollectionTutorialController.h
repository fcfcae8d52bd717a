#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::BingoClient {

// The collection tutorial's hints over the round screen. The collections service says when a step is due;
// step 1 (the one-card form when the player has exactly one card) locks swiping for its 3 s, step 2 shows
// for 2 s and asks for step 3 a second later, step 3 shows for 3 s.
class CollectionTutorialController : public Framework::ADisposableView {
public:
    static constexpr double Step1Seconds = 3;
    static constexpr double Step2Seconds = 2;
    static constexpr double Step3DelaySeconds = 1;
    static constexpr double Step3Seconds = 3;

    Engine::Ref<Engine::SceneObject> _step1;
    Engine::Ref<Engine::SceneObject> _step1OneCard;
    Engine::Ref<Engine::SceneObject> _step2;
    Engine::Ref<Engine::SceneObject> _step3;
    using Level = Di::Level<CollectionTutorialController, Framework::ADisposableView>;
    using References =
        Engine::References<&CollectionTutorialController::_step1,
                           &CollectionTutorialController::_step1OneCard,
                           &CollectionTutorialController::_step2, &CollectionTutorialController::_step3>;

    void Init(std::shared_ptr<Application::ICollectionsService> collectionsService,
              std::shared_ptr<IBingoViewModel> bingoViewModel) {
        _collectionsService = std::move(collectionsService);
        _bingoViewModel = std::move(bingoViewModel);
    }
    using Injection = Di::Method<&CollectionTutorialController::Init>;

    void OnTutorialStepTriggered(int step);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Runs the action after the seconds of game time, unless the controller is gone.
    void After(double seconds, std::function<void(CollectionTutorialController&)> action);

    std::shared_ptr<Application::ICollectionsService> _collectionsService;
    std::shared_ptr<IBingoViewModel> _bingoViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
