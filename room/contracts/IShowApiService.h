#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/ShowGameModel.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "room/contracts/IShowApiViewModel.h"

namespace Tovak::Api {
class HostsConfig;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The client's copy of the server's games list: the rooms, the hosts configuration and the video SDK's
// application id.
class IShowApiService : public IShowApiViewModel {
public:
    ~IShowApiService() override = default;

    // The rooms changed (every counter change is one); raised before ShowScheduleConfigUpdated.
    virtual Core::Event<>& OnlineCounterUpdated() = 0;
    // A new hosts configuration was taken over.
    virtual Core::Event<>& HostsConfigUpdated() = 0;
    // The rooms changed; raised right after OnlineCounterUpdated.
    virtual Core::Event<>& ShowScheduleConfigUpdated() = 0;

    // The rooms in the order of the last list that changed them, empty until the first; a copy, so a
    // consumer reads it anew for the current list.
    virtual std::vector<Framework::ShowGameModel> ShowGames() const = 0;
    // The first room marked immortal, and the first kept for new players; none without one.
    virtual std::optional<Framework::ShowGameModel> MainGame() const = 0;
    virtual std::optional<Framework::ShowGameModel> NewbieGame() const = 0;
    // None until the first list; a new object at each change.
    virtual std::shared_ptr<const Api::HostsConfig> HostsConfig() const = 0;

    virtual Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) = 0;
    // Fetches and applies the games list on each subscription. A failure is logged and swallowed (the
    // stream completes as if it had succeeded) unless some room has an empty game id: for the periodic
    // callers, which only want the list fresh when they can.
    virtual Rx::Observable<Rx::Unit> GetListOfGames() = 0;
    // The same fetch, passing every failure on: for callers that go on with the list they asked for.
    virtual Rx::Observable<Rx::Unit> GetListOfGamesStrict() = 0;
};

}  // namespace Tovak::Application
