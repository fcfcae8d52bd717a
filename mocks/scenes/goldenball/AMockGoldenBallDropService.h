#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/AService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Api {
class GoldenBallEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// What the golden ball drop's two server-less back ends share: a canned event (three bumpers, five
// milestones to 1600 points, multipliers 1, 2, 3, 5, 10 and 25, baskets worth 1, 2, 3, 4, 3, 2 and 1, a
// random balance of 50 to 249, amounts drawn from the shared random source), loaded one frame after the
// service starts and drawn anew by each GetEventConfig; the pop-up's open and close hooks; the bumpers the
// board shows. The first load ends with the service.
class AMockGoldenBallDropService : public Framework::AService, public Application::IGoldenBallDropViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IGoldenBallDropViewModel>;

    static constexpr const char* CannedEventId = "test_event";

    ~AMockGoldenBallDropService() override;

    void Initialize() override;

    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    Core::Event<>& OnGameClosed() override { return onGameClosed_; }
    Rx::Observable<Rx::Unit> GetEventConfig() override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    void ClosePopUp() override;
    Bumper GetBumper() override;
    std::vector<Bumper> GetBumpers(int count) override;

    // The canned event; null until the first load.
    const Api::GoldenBallEventResponse* EventStatus() const { return _eventStatus.get(); }

protected:
    AMockGoldenBallDropService();

    // The canned event's bumpers, held by the board and changed by its hits in place.
    std::vector<Bumper>& EventBumpers() { return bumpers_; }

    // Guards the service's own timers' callbacks, whoever holds their streams.
    Core::LivenessToken Alive() const { return alive_.Token(); }

    // The bumpers hit since the last reset, by index.
    std::map<int, Bumper> _activeBumpers;
    std::unique_ptr<Api::GoldenBallEventResponse> _eventStatus;

private:
    Core::Event<> eventConfigChanged_;
    Core::Event<> onGameClosed_;
    std::vector<Bumper> bumpers_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Mock
