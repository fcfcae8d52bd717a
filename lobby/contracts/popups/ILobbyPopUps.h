#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Application {

class IHostViewModel;

// The lobby's pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the room code, the move to a host's room and the host schedule. Each
// stream is as the gatekeeper's. Main thread only.
class ILobbyPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~ILobbyPopUps() = default;

    virtual Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) = 0;
    virtual Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<IHostViewModel> host,
                                       const std::string& currentGameRoom, Action doOnConfirm) = 0;
    virtual Stream ShowHostSchedulePopup() = 0;
};

}  // namespace Tovak::Application
