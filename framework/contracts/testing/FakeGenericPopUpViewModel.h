#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/contracts/IGenericPopUpViewModel.h"

namespace Tovak::Framework {

// Records every pop-up asked for, as "Kind: texts", and returns `result` (a pop-up closed at once unless a
// test puts a stream of its own there).
class FakeGenericPopUpViewModel final : public IGenericPopUpViewModel {
public:
    Rx::Observable<Rx::Unit> ShowErrorPopUp(GenericErrorPopupId id, std::vector<std::string> values) override;
    Rx::Observable<Rx::Unit> ShowErrorPopUp(std::string message, std::shared_ptr<Engine::Sprite> icon,
                                            std::string title, std::string okButtonText,
                                            bool openSupportOnConfirm) override;
    Rx::Observable<Rx::Unit> ShowInfoPopUp(std::string title, std::string text,
                                           std::optional<std::string> buttonText,
                                           std::function<void()> beforeOpen) override;
    // Records the text as it reads when asked; `lastCountdownText` keeps the source for a test to read again.
    Rx::Observable<Rx::Unit> ShowCountdownInfoPopUp(std::string title, std::function<std::string()> text,
                                                    std::string buttonText) override;
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override;
    Rx::Observable<Rx::Unit> ShowDeleteAccount() override;
    Rx::Observable<Rx::Unit> ShowChoosePopUp(std::string title, std::string description,
                                             std::function<void()> confirmAction,
                                             std::string confirmButtonText,
                                             std::function<void()> cancelAction, std::string closeButtonText,
                                             std::function<void()> beforeOpen) override;
    Rx::Observable<Rx::Unit> ShowPlayerMutedPopUp(Core::DateTime endTime) override;
    Rx::Observable<Rx::Unit> ShowExitPopUp(std::function<void()> confirmAction,
                                           std::optional<std::string> title,
                                           std::optional<std::string> description) override;
    Rx::Observable<Rx::Unit> ShowLocationBlocked(std::string message) override;
    Rx::Observable<Rx::Unit> ShowForceUpdateRequiredPopUp() override;
    Rx::Observable<Rx::Unit> ShowMaintenancePopUp(Core::DateTime endTime,
                                                  std::function<void()> onClose) override;
    Rx::Observable<Rx::Unit> ShowPlayerBannedPopUp(Core::DateTime endTime) override;
    Rx::Observable<Rx::Unit> ShowLogInFailPopUp() override;

    std::vector<std::string> shown;
    std::vector<GenericErrorPopupId> errorIds;
    // The actions of the last choose and exit pop-ups, for a test to press.
    std::function<void()> lastConfirmAction;
    std::function<void()> lastCancelAction;
    std::function<std::string()> lastCountdownText;
    // The close action of the last maintenance pop-up, for a test to close it.
    std::function<void()> lastMaintenanceClose;
    Rx::Observable<Rx::Unit> result = Rx::Observable<>::ReturnUnit();
};

}  // namespace Tovak::Framework
