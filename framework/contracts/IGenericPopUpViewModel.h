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
    // An information pop-up whose text is read again once a second of game time while it is open, for a
    // text that counts down.
    virtual Rx::Observable<Rx::Unit> ShowCountdownInfoPopUp(std::string title,
                                                            std::function<std::string()> text,
                                                            std::string buttonText) = 0;
    // Finishes once no generic pop-up is open.
    virtual Rx::Observable<Rx::Unit> WaitForAllPopUps() = 0;
    // Confirming writes a mail to the support desk that asks for the player's data to be deleted.
    virtual Rx::Observable<Rx::Unit> ShowDeleteAccount() = 0;
    // A yes/no question: the cancel action runs when it is closed, the confirm action when confirmed.
    virtual Rx::Observable<Rx::Unit> ShowChoosePopUp(std::string title, std::string description,
                                                     std::function<void()> confirmAction,
                                                     std::string confirmButtonText,
                                                     std::function<void()> cancelAction,
                                                     std::string closeButtonText,
                                                     std::function<void()> beforeOpen) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPlayerMutedPopUp(Core::DateTime endTime) = 0;
    // Asks whether to leave the app; none for a text keeps the default one. The confirm action runs two
    // frames after the close animation of a confirmed pop-up, never for one closed without confirming.
    virtual Rx::Observable<Rx::Unit> ShowExitPopUp(std::function<void()> confirmAction,
                                                   std::optional<std::string> title,
                                                   std::optional<std::string> description) = 0;
    virtual Rx::Observable<Rx::Unit> ShowLocationBlocked(std::string message) = 0;
    virtual Rx::Observable<Rx::Unit> ShowForceUpdateRequiredPopUp() = 0;
    // While one is open, a second call finishes at once.
    virtual Rx::Observable<Rx::Unit> ShowMaintenancePopUp(Core::DateTime endTime,
                                                          std::function<void()> onClose) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPlayerBannedPopUp(Core::DateTime endTime) = 0;
    // The log-in failed; confirming opens the support desk.
    virtual Rx::Observable<Rx::Unit> ShowLogInFailPopUp() = 0;
};

}  // namespace Tovak::Framework
