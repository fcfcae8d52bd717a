#pragma once

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class BonusReward;
class ChatMessage;
class Leaderboard;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live room's pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the league board and its reward, and the chat's mute questions. Each
// stream is as the gatekeeper's. Main thread only.
class IRoomPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~IRoomPopUps() = default;

    virtual Stream ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) = 0;
    virtual Stream ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) = 0;
    virtual Stream ShowMutePopup(const Api::ChatMessage& message, Action doOnConfirm, Action silentMute) = 0;
    virtual Stream ShowPersonalMutePopup(const Api::ChatMessage& message, Action doOnConfirm) = 0;
};

}  // namespace Tovak::Application
