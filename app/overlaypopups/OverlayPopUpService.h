#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/popups/IShellPopUps.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/popups/APopUpService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {
enum class SystemIcon;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The one gatekeeper of the pop-ups over the lobby and the game, on the overlay scene's own canvas: the
// features' pop-up openers ask it for the pop-up at an address, and it keeps their queue, locks and count
// (APopUpService). Each pop-up's view comes from the template registered at its address; a view that a later
// feature builds fails its showing until it is registered (logged, the stream fails, the next pop-up passes).
// It shows the shell's own pop-ups itself (IShellPopUps). Main thread only.
class OverlayPopUpService final : public Framework::APopUpService,
                                  public Framework::IOverlayPopUpViewModel,
                                  public IShellPopUps {
public:
    using Action = IShellPopUps::Action;
    using Stream = IShellPopUps::Stream;
    using Interfaces = Di::Interfaces<Framework::IOverlayPopUpViewModel, IShellPopUps>;

    void Init(std::shared_ptr<Framework::IImageService> imageService);
    using Level = Di::Level<OverlayPopUpService, APopUpService>;
    using Injection = Di::Method<&OverlayPopUpService::Init>;

    bool IsAnyPopupOpened() const override { return APopUpService::IsAnyPopupOpened(); }
    bool ArePopUpsLocked() const override { return APopUpService::ArePopUpsLocked(); }
    void SetPopUpsLocked(bool isLocked) override { APopUpService::SetPopUpsLocked(isLocked); }
    Stream WaitForAllPopUps() override { return APopUpService::WaitForAllPopUps(); }
    std::optional<Engine::Rect> OpenPopUpsContentRect() const override {
        return APopUpService::OpenPopUpsContentRect();
    }
    Stream ShowPopUpOfKind(const std::string& address, const Framework::PopUpViewKind& kind,
                           std::function<void(Framework::APopUpView&)> doBeforeOpen, bool onTop) override;
    Stream ShowPopUpOfKindWhenReady(const std::string& address, const Framework::PopUpViewKind& kind,
                                    Stream ready,
                                    std::function<void(Framework::APopUpView&)> doBeforeOpen) override;

    Stream ShowConnectedToFacebookPopUp() override;
    Stream ShowDisconnectedFromFacebookPopUp() override;
    Stream ShowConnectedToApplePopUp() override;
    Stream ShowDisconnectedFromApplePopUp() override;
    Stream ShowConnectedToGooglePopUp() override;
    Stream ShowDisconnectedFromGooglePopUp() override;
    Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowDeepLinkExpiredPopUp() override;
    Stream ShowFriendInvitePopUp(const std::string& refCode,
                                 const std::vector<Framework::InventoryItem>& payout,
                                 Action doOnShareCode) override;

    // The friend invitation's description for the rounds an invited friend must play.
    static std::string FriendInviteDescription(int roundsThreshold);

private:
    using Generic = Framework::GenericPopUpView;

    // Shows a copy of the template at the address whose view is a T (its own class may derive from T): loaded
    // on demand, released after the close animation.
    template <class T>
    Stream Show(std::string_view address, std::function<void(T&)> doBeforeOpen = {}, bool onTop = false) {
        return ShowPopUpAt<T>(address, std::move(doBeforeOpen), onTop);
    }
    Stream ShowAccountPopUp(std::string_view address, std::string title, std::string description,
                            Framework::SystemIcon icon, std::optional<Framework::SystemIcon> smallIcon,
                            Action doOnConfirm);
    std::shared_ptr<Engine::Sprite> SystemIconOrNone(Framework::SystemIcon icon) const;

    std::shared_ptr<Framework::IImageService> _imageService;
};

}  // namespace Tovak::Application
