#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BingoHallCodeResponse;
class BingoHallProgressResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The bingo hall the player is linked to: whether the promotion is on, the hall's configuration, the track
// of milestones and the code of a prize being claimed, the agent's validation of a code, and the chain of
// the hall's pop-ups. Every stream yields one value and completes, or fails. Main thread only.
class IBingoHallViewModel {
public:
    virtual ~IBingoHallViewModel() = default;

    // Raised after UnclaimedRewards changed.
    virtual Core::Event<>& UnclaimedRewardsUpdated() = 0;
    // The promotion is on for this player: a subscriber gets the current value at once and every change.
    virtual Rx::ReadOnlyReactiveProperty<bool> Enabled() const = 0;
    // From the hall's configuration; false, empty or none without one.
    virtual bool IsAgent() const = 0;
    virtual std::string Name() const = 0;
    virtual std::optional<std::string> LogoUrl() const = 0;
    virtual std::optional<std::string> IconUrl() const = 0;
    // The milestone whose prize is being claimed, written by the views before they open the claim.
    virtual std::int32_t MilestoneIndex() const = 0;
    virtual void SetMilestoneIndex(std::int32_t milestoneIndex) = 0;
    virtual std::int32_t UnclaimedRewards() const = 0;
    // The last track and code replies; none until the first.
    virtual std::shared_ptr<const Api::BingoHallProgressResponse> Progress() const = 0;
    virtual std::shared_ptr<const Api::BingoHallCodeResponse> Code() const = 0;
    // The agent's validation of a typed code: false without a request for a non-agent or an empty code.
    virtual Rx::Observable<bool> ActiveBingoHallCode(const std::string& code) = 0;
    virtual Rx::Observable<Rx::Unit> FetchBingoHallProgress() = 0;
    virtual Rx::Observable<Rx::Unit> FetchBingoHallCode(std::int32_t milestoneIndex) = 0;
    // Completes at once without a bingo-hall id; otherwise links it and fails when the request fails.
    virtual Rx::Observable<Rx::Unit> LinkBingoHall() = 0;
    // The track pop-up, its confirm leading to the claim.
    virtual Rx::Observable<Rx::Unit> ShowPopUp() = 0;
    // The claim pop-up with the milestone's code; its close shows the claimed rewards, then the track.
    virtual Rx::Observable<Rx::Unit> ShowRewardClaimPopUp(std::int32_t milestoneIndex) = 0;
};

}  // namespace Tovak::Application
