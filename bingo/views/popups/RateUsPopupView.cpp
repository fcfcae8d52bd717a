/*
 * Sets the title and wires the answer buttons, then reports how the prompt ended. Both answers
 * finish in Close, which runs the base close and then signals the waiting flows; the no path first
 * sends an analytics event through SendClosed, while the yes path sends none. Init has to run
 * before an answer is tapped, since the handlers use the services it stores.
 */
#include "bingo/views/popups/RateUsPopupView.h"

#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::BingoClient {

void RateUsPopupView::Init(std::shared_ptr<Application::IWaitingFlowsService> rateUsService,
                           std::shared_ptr<Framework::IApplicationService> applicationService,
                           std::shared_ptr<Native::IUrlOpener> urlOpener) {
    _rateUsService = std::move(rateUsService);
    _applicationService = std::move(applicationService);
    urlOpener_ = std::move(urlOpener);
}

void RateUsPopupView::OnStart() {
    APopUpView::OnStart();
    if (Engine::AText* title = _title.Get()) {
        title->SetText(GateTitle);
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->Object().SetActive(false);
        // The close cross counts as a refusal of its own.
        close->OnClickAsObservable().Subscribe([this](Rx::Unit) { SendClosed("cross_button"); }).AddTo(*this);
    }
    if (Engine::Button* no = _noButton.Get()) {
        no->Object().SetActive(true);
        no->OnClickAsObservable()
            .Subscribe([this](Rx::Unit) {
                SendClosed("no_button");
                Close();
            })
            .AddTo(*this);
    }
    if (Engine::Button* yes = _yesButton.Get()) {
        yes->Object().SetActive(true);
        yes->OnClickAsObservable()
            .Subscribe([this](Rx::Unit) {
                urlOpener_->OpenUrl(Framework::Config::ApplicationStoreUrl);
                Close();
            })
            .AddTo(*this);
    }
}

void RateUsPopupView::SendClosed(const char* method) const {
    // A missing application service counts as no round, so the location falls back to "lobby".
    const bool inRound = _applicationService != nullptr && _applicationService->IsAnyGameState();
    Framework::AnalyticsEvent::SendLimited(
        ClosedEventLimit, Framework::AnalyticsHook::rating_popup_closed,
        Framework::AnalyticsData{{"location", std::string(inRound ? "round" : "lobby")},
                                 {"closed_method", std::string(method)}});
}

void RateUsPopupView::Close() {
    APopUpView::Close();
    // The flag is set before the call, so a Close reached again from inside CloseRateUs, or called
    // a second time later, does not signal twice.
    if (!_rateUsClosed) {
        _rateUsClosed = true;
        _rateUsService->CloseRateUs();
    }
}

}  // namespace Tovak::BingoClient
