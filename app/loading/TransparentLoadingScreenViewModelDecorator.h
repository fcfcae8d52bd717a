#pragma once

#include <memory>
#include <string>

#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// What every resolution of the two transparent contracts yields: each member forwards to the decorated
// service, and the service's LoadingScreenSetActive is raised again as the decorator's own, once per call.
class TransparentLoadingScreenViewModelDecorator : public Framework::ITransparentLoadingScreenViewModel,
                                                   public Framework::ITransparentLoadingScreenService {
public:
    using Dependencies = Di::Dependencies<Framework::ITransparentLoadingScreenViewModel>;
    explicit TransparentLoadingScreenViewModelDecorator(
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> decorated);

    void SetWaitingActivityActive(bool active) override { decorated_->SetWaitingActivityActive(active); }
    void SetLoadingScreenActive(bool active) override { decorated_->SetLoadingScreenActive(active); }
    std::string LoadingText() const override { return decorated_->LoadingText(); }
    void SetLoadingText(std::string text) override { decorated_->SetLoadingText(std::move(text)); }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive_; }

private:
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> decorated_;
    Core::Event<bool> loadingScreenSetActive_;
    Core::EventConnection forwarding_;
};

// The same decorator where the service contract is resolved: the decorated object is the one transparent
// service, which is its view model too.
class TransparentLoadingScreenServiceDecorator final : public TransparentLoadingScreenViewModelDecorator {
public:
    using Dependencies = Di::Dependencies<Framework::ITransparentLoadingScreenService>;
    explicit TransparentLoadingScreenServiceDecorator(
        const std::shared_ptr<Framework::ITransparentLoadingScreenService>& decorated);
};

}  // namespace Tovak::Application
