#pragma once

#include <string>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/ARewardPopUpView.h"

namespace Tovak::Api {
class BingoHallCodeResponse;
class BingoHallProgressResponse;
class BingoHallUnclaimedRewardData;
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live-ops events' pop-ups that the overlay pop-ups fill before they open; the views land with the
// events.

// An event's pop-up by event id. The collection events' pop-ups (item collection, animal quest, bingo
// quest) are event pop-ups too, each at its own address: the address picks the kind.
class AEventIdPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<AEventIdPopUpView, Framework::APopUpView>;
    virtual void SetData(const std::string& eventId) = 0;
};

class EventPopUpView : public AEventIdPopUpView {
public:
    using Level = Di::Level<EventPopUpView, AEventIdPopUpView>;
};

// A timed event's stage reward: a bonus reward pop-up of its payout.
class EventRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<EventRewardPopUpView, BonusRewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

class GoldenBallEventFinishedPopupView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<GoldenBallEventFinishedPopupView, Framework::ARewardPopUpView>;
    virtual void SetData(const Api::BonusReward& bonusReward) = 0;
};

// The drop board and the party: nothing but the close action is set on them.
class GoldenBallDropPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<GoldenBallDropPopupView, Framework::APopUpView>;
};

class PullTabPartyPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<PullTabPartyPopupView, Framework::APopUpView>;
};

class BingoHallPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<BingoHallPopUpView, Framework::APopUpView>;
    virtual void SetData(const Api::BingoHallProgressResponse& progress) = 0;
};

class BingoHallRewardClaimPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<BingoHallRewardClaimPopUpView, Framework::APopUpView>;
    virtual void SetData(const Api::BingoHallCodeResponse& code) = 0;
};

class BingoHallAgentPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<BingoHallAgentPopUpView, Framework::APopUpView>;
    virtual void SetData() = 0;
};

// A reached milestone's reward: closes 1.5 s after its close begins, as a bonus reward pop-up does.
class BingoHallRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<BingoHallRewardPopUpView, BonusRewardPopUpView>;
    virtual void SetData(const Api::BingoHallUnclaimedRewardData& data) = 0;
};

class BingoHallRewardClaimedPopUpView : public Framework::ARewardPopUpView {
public:
    using Level = Di::Level<BingoHallRewardClaimedPopUpView, Framework::ARewardPopUpView>;
    virtual void SetData() = 0;
};

}  // namespace Tovak::Application
