#pragma once

#include "lobby/contracts/popups/ILobbyPopUps.h"

namespace Tovak::Application {

// The lobby's pop-ups where the lobby is not handed in: each request answers as if its pop-up had been shown
// and closed at once; no action it is given is run.
class NullLobbyPopUps final : public ILobbyPopUps {
public:
    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)>) override { return Shown(); }
    Stream ShowChangeRoomPopup(bool, std::shared_ptr<IHostViewModel>, const std::string&, Action) override {
        return Shown();
    }
    Stream ShowHostSchedulePopup() override { return Shown(); }

private:
    static Stream Shown() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
