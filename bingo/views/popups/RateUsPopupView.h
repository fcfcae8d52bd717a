#pragma once

#include <memory>

#include "framework/contracts/IApplicationService.h"
#include "framework/popups/APopUpView.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Engine {
class AText;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// Asks whether the player likes the game: yes opens the app's store page, no (or the hidden close cross)
// records the refusal, at most 20 times per device. Each pop-up tells the waiting flows once that the
// prompt was answered, however it closes.
class RateUsPopupView : public Framework::APopUpView {
public:
    static constexpr const char* GateTitle = "Do you like playing\n the game?";
    static constexpr int ClosedEventLimit = 20;

    Engine::Ref<Engine::Button> _yesButton;
    Engine::Ref<Engine::Button> _noButton;
    Engine::Ref<Engine::AText> _title;

    using Level = Di::Level<RateUsPopupView, Framework::APopUpView>;
    using References = Engine::References<&RateUsPopupView::_yesButton, &RateUsPopupView::_noButton,
                                          &RateUsPopupView::_title>;

    void Init(std::shared_ptr<Application::IWaitingFlowsService> rateUsService,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<Native::IUrlOpener> urlOpener);
    using Injection = Di::Method<&RateUsPopupView::Init>;

    void Close() override;

protected:
    void OnStart() override;

private:
    void SendClosed(const char* method) const;

    std::shared_ptr<Application::IWaitingFlowsService> _rateUsService;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    bool _rateUsClosed = false;
};

}  // namespace Tovak::BingoClient
