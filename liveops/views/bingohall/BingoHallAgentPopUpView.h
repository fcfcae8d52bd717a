#pragma once

#include <memory>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/bingohall/BingoHallHeaderView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

// The hall agent's screen: a field for the code a player shows, a confirm that asks the server to validate
// it, and the result, success or failure, until the next confirm clears the field. The server's refusals 85,
// 87 and 88 close it with the generic error; any other failure (another code, a network failure) leaves it
// in validation with the error logged. The loading screen is hidden however the validation ends.
class BingoHallAgentPopUpView : public Application::BingoHallAgentPopUpView {
public:
    enum class State { Validation = 0, Success = 1, Fail = 2 };

    Engine::Ref<BingoHallHeaderView> _header;
    Engine::Ref<Engine::InputField> _codeInput;
    Engine::Ref<Engine::SceneObject> _validationState;
    Engine::Ref<Engine::SceneObject> _resultState;
    Engine::Ref<Engine::SceneObject> _resultSuccess;
    Engine::Ref<Engine::SceneObject> _resultFail;

    void Init(Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel,
              Di::Optional<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen) {
        bingoHallViewModel_ = std::move(bingoHallViewModel);
        genericPopUpViewModel_ = std::move(genericPopUpViewModel);
        transparentLoadingScreen_ = std::move(transparentLoadingScreen);
    }
    using Level = Di::Level<BingoHallAgentPopUpView, Application::BingoHallAgentPopUpView>;
    using Injection = Di::Method<&BingoHallAgentPopUpView::Init>;
    using References =
        Engine::References<&BingoHallAgentPopUpView::_header, &BingoHallAgentPopUpView::_codeInput,
                           &BingoHallAgentPopUpView::_validationState, &BingoHallAgentPopUpView::_resultState,
                           &BingoHallAgentPopUpView::_resultSuccess, &BingoHallAgentPopUpView::_resultFail>;

    void SetData() override;
    void SetState(State state);
    // Asks the server in validation; back to validation with an empty field from a result. Never closes.
    void Confirm() override;

    State CurrentState() const { return state_; }

protected:
    void OnDestroy() override;

private:
    void OnRefused(const std::exception_ptr& error);
    void SetLoading(bool active) const;

    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen_;
    Engine::NotCopied<Rx::SerialDisposable> validation_;
    State state_ = State::Validation;
};

}  // namespace Tovak::Views
