#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/popups/APopUpService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Native {
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::Framework {
class IImageService;
enum class SystemIcon;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class ISupportService;

// The app's generic pop-ups: the canned errors by id, free-text errors, information and yes/no questions,
// and the pop-ups of the fixed situations (log-in failed, forced update, maintenance, banned, muted, exit,
// account deletion, whose mail, when no mail program takes it, gives the support address to write to). Each
// waits its turn behind the other pop-ups of this gatekeeper and behind the lock, except the maintenance
// pop-up, which opens at once and only one at a time. Main thread only.
class GenericPopUpService final : public Framework::APopUpService, public Framework::IGenericPopUpViewModel {
public:
    static constexpr std::string_view DefaultExitTitle = "PLEASE CONFIRM";
    static constexpr std::string_view DefaultExitDescription = "Do you want to exit <b>Corvel Bingo</b>?";
    // The title of the pop-up with the support address, shown when no mail program took the deletion mail.
    static constexpr std::string_view DeleteAccountTitle = "DELETE ACCOUNT";

    using Interfaces = Di::Interfaces<Framework::IGenericPopUpViewModel>;

    // One template per kind (BuildGenericPopUpViews fills them).
    std::shared_ptr<Engine::SceneTemplate> _infoPopUpView;
    std::shared_ptr<Engine::SceneTemplate> _errorPopupView;
    std::shared_ptr<Engine::SceneTemplate> _logInFailPopupView;
    std::shared_ptr<Engine::SceneTemplate> _forceUpdatePopupView;
    std::shared_ptr<Engine::SceneTemplate> _exitPopUpView;
    std::shared_ptr<Engine::SceneTemplate> _maintenancePopUpView;
    std::shared_ptr<Engine::SceneTemplate> _playerBannedPopUpView;
    std::shared_ptr<Engine::SceneTemplate> _playerMutedPopUpView;
    std::shared_ptr<Engine::SceneTemplate> _choosePopUpView;
    std::shared_ptr<Engine::SceneTemplate> _deleteAccountPopUpView;

    // The URL opener takes the store page and the account-deletion mail; the device fills that mail.
    void Init(std::shared_ptr<Framework::IImageService> imageService,
              std::shared_ptr<ISupportService> supportService, std::shared_ptr<Native::IUrlOpener> urlOpener,
              std::shared_ptr<Engine::Device> device);
    using Level = Di::Level<GenericPopUpService, APopUpService>;
    using Injection = Di::Method<&GenericPopUpService::Init>;

    Rx::Observable<Rx::Unit> ShowErrorPopUp(Framework::GenericErrorPopupId id,
                                            std::vector<std::string> values) override;
    Rx::Observable<Rx::Unit> ShowErrorPopUp(std::string message, std::shared_ptr<Engine::Sprite> icon,
                                            std::string title, std::string okButtonText,
                                            bool openSupportOnConfirm) override;
    Rx::Observable<Rx::Unit> ShowInfoPopUp(std::string title, std::string text,
                                           std::optional<std::string> buttonText,
                                           std::function<void()> beforeOpen) override;
    Rx::Observable<Rx::Unit> ShowCountdownInfoPopUp(std::string title, std::function<std::string()> text,
                                                    std::string buttonText) override;
    Rx::Observable<Rx::Unit> WaitForAllPopUps() override { return APopUpService::WaitForAllPopUps(); }
    Rx::Observable<Rx::Unit> ShowDeleteAccount() override;
    Rx::Observable<Rx::Unit> ShowChoosePopUp(std::string title, std::string description,
                                             std::function<void()> confirmAction,
                                             std::string confirmButtonText,
                                             std::function<void()> cancelAction, std::string closeButtonText,
                                             std::function<void()> beforeOpen) override;
    Rx::Observable<Rx::Unit> ShowLogInFailPopUp() override;
    Rx::Observable<Rx::Unit> ShowForceUpdateRequiredPopUp() override;
    Rx::Observable<Rx::Unit> ShowMaintenancePopUp(Core::DateTime endTime,
                                                  std::function<void()> onClose) override;
    Rx::Observable<Rx::Unit> ShowPlayerBannedPopUp(Core::DateTime endTime) override;
    Rx::Observable<Rx::Unit> ShowPlayerMutedPopUp(Core::DateTime endTime) override;
    Rx::Observable<Rx::Unit> ShowExitPopUp(std::function<void()> confirmAction,
                                           std::optional<std::string> title,
                                           std::optional<std::string> description) override;
    Rx::Observable<Rx::Unit> ShowLocationBlocked(std::string message) override;

    bool IsMaintenancePopUpOpened() const { return _isMaintenancePopUpOpened; }

private:
    using Fill = std::function<void(Framework::GenericPopUpView&)>;

    Rx::Observable<Rx::Unit> Show(const std::shared_ptr<Engine::SceneTemplate>& view, Fill fill,
                                  bool showImmediately = false);
    // The system icon, or none (logged) while the icons are not loaded: the pop-up shows without it.
    std::shared_ptr<Engine::Sprite> SystemIconOrNone(Framework::SystemIcon icon) const;
    std::function<void()> OpenSupportAction() const;
    // Runs the action two frames after the close animation of the view's first confirm.
    void RunAfterConfirmedClose(Framework::GenericPopUpView& view, std::function<void()> action);

    std::shared_ptr<Framework::IImageService> _imageService;
    std::shared_ptr<ISupportService> _supportService;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    std::shared_ptr<Engine::Device> device_;
    bool _isMaintenancePopUpOpened = false;
};

}  // namespace Tovak::Application
