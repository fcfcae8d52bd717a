#pragma once

#include <memory>

#include "framework/popups/APopUpView.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Button;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// Invites the player to the slot mini-game between rounds: play starts it through the waiting flows and
// closes the pop-up.
class PlaySlotsPopup : public Framework::APopUpView {
public:
    Engine::Ref<Engine::Button> _playButton;
    using Level = Di::Level<PlaySlotsPopup, Framework::APopUpView>;
    using References = Engine::References<&PlaySlotsPopup::_playButton>;

    void Init(std::shared_ptr<Application::IWaitingFlowsService> waitingFlowService) {
        _waitingFlowService = std::move(waitingFlowService);
    }
    using Injection = Di::Method<&PlaySlotsPopup::Init>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Application::IWaitingFlowsService> _waitingFlowService;
};

}  // namespace Tovak::BingoClient
