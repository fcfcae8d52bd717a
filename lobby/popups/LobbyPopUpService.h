#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/popups/APopUpOpener.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The lobby's pop-up opener on the one gatekeeper: the room code, the move to a host's room and the host
// schedule, each from the template at its address (LobbyPopUpAddresses). Main thread only.
class LobbyPopUpService final : public Framework::APopUpOpener, public ILobbyPopUps {
public:
    using Action = ILobbyPopUps::Action;
    using Stream = ILobbyPopUps::Stream;
    using Interfaces = Di::Interfaces<ILobbyPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel>;

    explicit LobbyPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper)
        : APopUpOpener(std::move(gatekeeper)) {}

    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) override;
    Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<IHostViewModel> host,
                               const std::string& currentGameRoom, Action doOnConfirm) override;
    Stream ShowHostSchedulePopup() override;
};

}  // namespace Tovak::Application
