/*
 * Drives the agent's code pop-up through three states: entering a code, success and fail. Confirm
 * sends the code to the view model and the answer picks the result; with a result on show, the
 * same Confirm leads back to entry. An error takes another path, OnRefused, which either returns
 * to entry or closes this pop-up in favour of the generic error one.
 */
#include "liveops/views/bingohall/BingoHallAgentPopUpView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"

namespace Tovak::Views {

void BingoHallAgentPopUpView::SetData() {
    if (_header && bingoHallViewModel_) {
        _header->SetData(bingoHallViewModel_->LogoUrl());
    }
    SetState(State::Validation);
}

void BingoHallAgentPopUpView::SetState(State state) {
    state_ = state;
    if (_validationState) {
        _validationState->SetActive(state == State::Validation);
    }
    // The result panel is the parent condition for both outcomes: Fail turns on _resultState and
    // _resultFail and turns off the other two.
    if (_resultState) {
        _resultState->SetActive(state != State::Validation);
    }
    if (_resultSuccess) {
        _resultSuccess->SetActive(state == State::Success);
    }
    if (_resultFail) {
        _resultFail->SetActive(state == State::Fail);
    }
}

void BingoHallAgentPopUpView::Confirm() {
    // The panel's own active flag, not state_, tells that a result is on show.
    if (_resultState && _resultState->ActiveSelf()) {
        SetState(State::Validation);
        if (_codeInput) {
            _codeInput->SetText("");
        }
        return;
    }
    if (!bingoHallViewModel_) {
        SetState(State::Fail);
        return;
    }
    // Raised before subscribing: an answer that came during Subscribe would otherwise lower the
    // loading screen first and leave it up.
    SetLoading(true);
    const std::string code = _codeInput ? _codeInput->Text() : std::string();
    validation_->Set(bingoHallViewModel_->ActiveBingoHallCode(code).Subscribe(
        [this](bool validated) {
            SetLoading(false);
            SetState(validated ? State::Success : State::Fail);
        },
        [this](std::exception_ptr error) { OnRefused(error); }));
}

void BingoHallAgentPopUpView::OnRefused(const std::exception_ptr& error) {
    SetLoading(false);
    Framework::Log::Error(fmt::format("EX: {0}", Core::ExceptionMessage(error)));
    std::optional<Framework::ApiServerError> body;
    // Rethrowing is how the type behind an exception_ptr is found; only an HTTP API error can fill
    // `body`.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refusal) {
        body = refusal.ApiServerError();
    } catch (...) {
        // A network failure: the agent may try again from the validation state.
    }
    // Without a body, or with any code but these three, the pop-up stays open and the typed code
    // is kept for another try.
    if (!body || (body->code != Framework::ApiErrorCodes::BingoHallUnavailable &&
                  body->code != Framework::ApiErrorCodes::BingoHallAgentCodeInvalid &&
                  body->code != Framework::ApiErrorCodes::BingoHallAgentCodeRefused)) {
        SetState(State::Validation);
        return;
    }
    // `body` is a local, so its detail can still be read after closing.
    Close();
    if (genericPopUpViewModel_) {
        // The generic pop-up shows its own text and reports the server's detail in its analytics. It is the
        // gatekeeper's and touches nothing of this pop-up, which closes now: it runs on.
        const std::vector<std::string> values{body->detail};
        (void)genericPopUpViewModel_
            ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, values)
            .Subscribe();
    }
}

void BingoHallAgentPopUpView::SetLoading(bool active) const {
    if (transparentLoadingScreen_) {
        transparentLoadingScreen_->SetLoadingScreenActive(active);
    }
}

void BingoHallAgentPopUpView::OnDestroy() {
    // Ends the subscription, whose callbacks hold `this`, before the base class tears down.
    validation_->Dispose();
    Application::BingoHallAgentPopUpView::OnDestroy();
}

}  // namespace Tovak::Views
