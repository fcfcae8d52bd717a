#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"

namespace Tovak::Application {

// Records each lobby pop-up asked for in its record (FakePopUpRecord), by name; keeps what the room-code and
// change-room pop-ups were given, and answers their replies when the test set them.
class FakeLobbyPopUps final : public Framework::FakePopUps, public ILobbyPopUps {
public:
    using Action = ILobbyPopUps::Action;
    using Stream = ILobbyPopUps::Stream;

    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) override {
        lobbyTokenSubmit = std::move(validateToken);
        Stream shownNow = Shown("LobbyToken");
        return lobbyTokenReply ? *lobbyTokenReply : shownNow;
    }
    Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<IHostViewModel> host,
                               const std::string& currentGameRoom, Action doOnConfirm) override {
        changeRoomCanReturn = canReturn;
        changeRoomHost = std::move(host);
        changeRoomCurrentRoom = currentGameRoom;
        changeRoomConfirm = std::move(doOnConfirm);
        Stream shownNow = Shown("ChangeRoom");
        return changeRoomReply ? *changeRoomReply : shownNow;
    }
    Stream ShowHostSchedulePopup() override { return Shown("HostSchedule"); }

    std::function<void(const std::string&)> lobbyTokenSubmit;
    std::optional<Stream> lobbyTokenReply;
    std::optional<Stream> changeRoomReply;
    bool changeRoomCanReturn = true;
    std::shared_ptr<IHostViewModel> changeRoomHost;
    std::string changeRoomCurrentRoom;
    Action changeRoomConfirm;
};

}  // namespace Tovak::Application
