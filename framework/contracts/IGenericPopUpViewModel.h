#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/GenericErrorPopupId.h"
#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The app-wide generic pop-ups. Each call returns a stream that shows the pop-up and finishes once the
// player has closed it.
class IGenericPopUpViewModel {
public:
    virtual ~IGenericPopUpViewModel() = default;

    // The canned error of the id, its text filled with the values; for the ids that report analytics the
    // first value names the place of the failure.
    virtual Rx::Observable<Rx::Unit> ShowErrorPopUp(GenericErrorPopupId id,
                                                    std::vector<std::string> values) = 0;
    // An error with its own texts and icon; confirming opens the support desk when asked.
    virtual Rx::Observable<Rx::Unit> ShowErrorPopUp(std::string message, std::shared_ptr<Engine::Sprite> icon,
                                                    std::string title, std::string okButtonText,
                                                    bool openSupportOnConfirm) = 0;
    // None for the button text keeps the template's.
    virtual Rx::Observable<Rx::Unit> ShowInfoPopUp(std::string title, std::string text,
                                                   std::optional<std::string> buttonText,
                                                   std::function<void()> beforeOpen) = 0;
    virtual Rx::Observable<Rx::Unit> ShowForceUpdateRequiredPopUp() = 0;
    // While one is open, a second call finishes at once.
    virtual Rx::Observable<Rx::Unit> ShowMaintenancePopUp(Core::DateTime endTime,
                                                          std::function<void()> onClose) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPlayerBannedPopUp(Core::DateTime endTime) = 0;
    // The log-in failed; confirming opens the support desk.
    virtual Rx::Observable<Rx::Unit> ShowLogInFailPopUp() = 0;
};

}  // namespace Tovak::Framework
