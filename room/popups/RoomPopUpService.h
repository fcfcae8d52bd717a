#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/popups/APopUpOpener.h"
#include "platform/di/Declarations.h"
#include "room/contracts/popups/IRoomPopUps.h"

namespace Tovak::Application {

// The live room's pop-up opener on the one gatekeeper: the league board and its reward, and the chat's mute
// questions, each from the template at its address (RoomPopUpAddresses). Main thread only.
class RoomPopUpService final : public Framework::APopUpOpener, public IRoomPopUps {
public:
    using Action = IRoomPopUps::Action;
    using CollectAction = IRoomPopUps::CollectAction;
    using Stream = IRoomPopUps::Stream;
    using Interfaces = Di::Interfaces<IRoomPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel, IPlayerViewModel>;

    RoomPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                     std::shared_ptr<IPlayerViewModel> playerViewModel);

    Stream ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) override;
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                      CollectAction doOnCollect) override;
    Stream ShowMutePopup(const Api::ChatMessage& message, Action doOnConfirm, Action silentMute) override;
    Stream ShowPersonalMutePopup(const Api::ChatMessage& message, Action doOnConfirm) override;

    // The description of both mute pop-ups, the player's name shown as typed.
    static std::string MuteDescription(const std::string& playerName);

private:
    std::shared_ptr<IPlayerViewModel> playerViewModel_;
};

}  // namespace Tovak::Application
