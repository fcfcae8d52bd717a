#pragma once

#include <memory>
#include <string>

#include "framework/ADisposableService.h"
#include "platform/core/Liveness.h"
#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IImageService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// Sends the bonus codes the player types, warns of a refusal and tells its listeners the outcome. An
// accepted code hides the enter-code button until the next client configuration. The code itself is never
// logged. Main thread only.
class ReferralCodeService final : public Framework::ADisposableService, public IReferralCodeService {
public:
    static constexpr int AlreadyUsedCode = 29;
    static constexpr int ExpiredCode = 68;

    ReferralCodeService(std::shared_ptr<Net::IApplicationApiService> api,
                        std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
                        std::shared_ptr<Framework::IImageService> images);

    Core::Event<bool>& SendCodeResponseHandled() override { return sendCodeResponseHandled_; }
    void TrySendCode(const std::string& code) override;
    Rx::Observable<Rx::Unit> HandleInvalidRefCode() override;

    // The warning for a failed request: by the server's error code, or the retry text without an answer.
    static std::string WarningText(std::exception_ptr error);

private:
    Rx::Observable<Rx::Unit> ShowWarning(std::string text);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    std::shared_ptr<Framework::IImageService> images_;
    Core::Event<bool> sendCodeResponseHandled_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
