/*
 * Sends a player's code to the server and reports the outcome as one event. An accepted reply
 * clears the referral button's flag and raises true; an error is worded by WarningText, shown
 * through ShowWarning and raises false. HandleInvalidRefCode shows the same kind of pop-up without
 * a request and without raising the event.
 */
#include "social/codes/ReferralCodeService.h"

#include <utility>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/assets/AssetCollections.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/images/IImageService.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"

namespace Tovak::Application {
namespace {

constexpr const char* RetryText = "Invalid bonus code. Please try again";

}  // namespace

ReferralCodeService::ReferralCodeService(std::shared_ptr<Net::IApplicationApiService> api,
                                         std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
                                         std::shared_ptr<Framework::IImageService> images)
    : api_(std::move(api)), popUps_(std::move(popUps)), images_(std::move(images)) {}

void ReferralCodeService::TrySendCode(const std::string& code) {
    // Both handlers hold this raw pointer, so each asks the token before touching a member: a
    // reply may come after the service has gone.
    const Core::LivenessToken alive = alive_.Token();
    // The code goes as one percent-encoded path segment (the endpoint's path composition).
    DisposeWithService->Add(api_->ApplyReferralCode(code).Subscribe(
        [this, alive](const std::shared_ptr<Api::ApplyReferralCodeResponse>&) {
            if (!alive.IsAlive()) {
                return;
            }
            // Cleared before the event, so a listener that reads the flag already finds it off.
            Framework::Config::SetIsNeedToShowReferralButton(false);
            sendCodeResponseHandled_.Raise(true);
        },
        [this, alive](std::exception_ptr error) {
            if (!alive.IsAlive()) {
                return;
            }
            // The subscription is what starts the pop-up's stream; the event below does not wait
            // for the player to close it.
            DisposeWithService->Add(ShowWarning(WarningText(error)).Subscribe([](const Rx::Unit&) {}));
            sendCodeResponseHandled_.Raise(false);
        }));
}

Rx::Observable<Rx::Unit> ReferralCodeService::HandleInvalidRefCode() {
    return ShowWarning(RetryText);
}

std::string ReferralCodeService::WarningText(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Framework::HttpApiErrorException& refused) {
        // An error without a server body counts as 0, which matches neither known code and so ends
        // in the general refusal: 29 gives "already been used", 68 "expired", 0 or 5 "Invalid
        // bonus code".
        const int code = refused.ApiServerError() ? refused.ApiServerError()->code : 0;
        if (code == AlreadyUsedCode) {
            return "Bonus code has already been used";
        }
        if (code == ExpiredCode) {
            return "Bonus code expired";
        }
        return "Invalid bonus code";
    } catch (...) {
        // Any other exception type means no refusal was read, so the player is asked to try again.
        return RetryText;
    }
}

Rx::Observable<Rx::Unit> ReferralCodeService::ShowWarning(std::string text) {
    // Without an image service the warning goes out with a null icon.
    std::shared_ptr<Engine::Sprite> icon =
        images_ != nullptr ? images_->GetSystemIcon(Framework::SystemIcon::Warning) : nullptr;
    return popUps_->ShowErrorPopUp(std::move(text), std::move(icon), "Warning", "OK", false);
}

}  // namespace Tovak::Application
