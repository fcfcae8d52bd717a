#pragma once

#include <memory>

#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Framework {

// Hears a tap anywhere on the screen (the pointer went down this frame) without taking it from what lies
// under the finger; none while a pop-up is open, unless told to ignore pop-ups.
class ScreenClickView : public ADisposableView {
public:
    bool _disableAfterClick = false;
    bool _ignoreOpenedPopups = false;

    void Init(std::shared_ptr<ILoadingScreenService> loadingScreenService,
              std::shared_ptr<IOverlayPopUpViewModel> overlayPopUpViewModel) {
        _loadingScreenService = std::move(loadingScreenService);
        _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
    }
    using Level = Di::Level<ScreenClickView, ADisposableView>;
    using Injection = Di::Method<&ScreenClickView::Init>;

    // The scene's action, then the code's.
    Core::Event<>& _onClickAction() { return *onClickAction_; }
    Core::Event<>& OnClickAction() { return *OnClickAction_; }

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<ILoadingScreenService> _loadingScreenService;
    std::shared_ptr<IOverlayPopUpViewModel> _overlayPopUpViewModel;
    Engine::NotCopied<Core::Event<>> onClickAction_;
    Engine::NotCopied<Core::Event<>> OnClickAction_;
};

}  // namespace Tovak::Framework
