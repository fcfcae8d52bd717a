#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/popups/APopUpView.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Engine {
class InputField;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// A one-line chat prompt between rounds: ending the edit with some text sends it to the room's chat, tells
// the waiting flows and closes; blank text sends nothing and keeps it open.
class ChatPopupView : public Framework::APopUpView {
public:
    Engine::Ref<Engine::InputField> inputField;
    using Level = Di::Level<ChatPopupView, Framework::APopUpView>;
    using References = Engine::References<&ChatPopupView::inputField>;

    void Init(Di::Optional<Application::IChatViewModel> chat,
              std::shared_ptr<Application::IWaitingFlowsService> waitingFlows) {
        _chat = std::move(chat);
        _waitingFlows = std::move(waitingFlows);
    }
    using Injection = Di::Method<&ChatPopupView::Init>;

    void SendMessage(std::string text);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Application::IChatViewModel> _chat;
    std::shared_ptr<Application::IWaitingFlowsService> _waitingFlows;
    Engine::NotCopied<std::optional<Core::EventConnection>> _endEdit;
};

}  // namespace Tovak::BingoClient
