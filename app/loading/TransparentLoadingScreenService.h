#pragma once

#include <string>

#include "app/loading/BaseLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application {

// The see-through blocking overlay with a short text, shown while the player waits; SetWaitingActivityActive
// shows it only when the wait outlasts the activity delay (1.5 s on the frame loop's scaled clock). Bound
// only under its two transparent contracts, which the decorator wraps, and the lifetime contracts.
class TransparentLoadingScreenService final : public BaseLoadingScreenService,
                                              public Framework::ITransparentLoadingScreenService,
                                              public Framework::ITransparentLoadingScreenViewModel {
public:
    static constexpr std::string_view PleaseWaitText = "Please Wait...";

    using Interfaces = Di::Interfaces<Framework::ITransparentLoadingScreenViewModel,
                                      Framework::ITransparentLoadingScreenService>;

    void Initialize() override;

    // Hiding clears the text, so the next show without one has the view's default.
    void SetLoadingScreenActive(bool active) override;
    void SetWaitingActivityActive(bool active) override;
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive_; }
    std::string LoadingText() const override { return LoadingText_; }
    void SetLoadingText(std::string text) override { LoadingText_ = std::move(text); }

private:
    void StopWaitingActivity();

    std::string LoadingText_;
    Rx::SerialDisposable _waitingActivityDisposable;
};

}  // namespace Tovak::Application
