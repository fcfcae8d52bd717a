#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/AApiService.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Api {
class GetListOfGamesResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The client's copy of the games list ("games/"). Each reply is compared with the last one taken over by
// a canonical text of its hosts and of its rooms (the deterministic wire encoding of each element); a
// changed part is taken over and announced. The texts are kept only once the announcements ran without
// failure, so a list that a listener failed on is applied again next time. Fetches again each time the
// application is sent to the lobby. Main thread only.
class ShowApiService final : public Net::AApiService, public IShowApiService {
public:
    explicit ShowApiService(std::shared_ptr<Framework::IApplicationService> applicationService);

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& OnlineCounterUpdated() override { return onlineCounterUpdated_; }
    Core::Event<>& HostsConfigUpdated() override { return hostsConfigUpdated_; }
    Core::Event<>& ShowScheduleConfigUpdated() override { return showScheduleConfigUpdated_; }
    // Declared for the talking points; never raised.
    Core::Event<>& TalkingPointsConfigUpdated() { return talkingPointsConfigUpdated_; }

    std::vector<Framework::ShowGameModel> ShowGames() const override { return showGames_; }
    std::optional<Framework::ShowGameModel> MainGame() const override;
    std::optional<Framework::ShowGameModel> NewbieGame() const override;
    std::shared_ptr<const Api::HostsConfig> HostsConfig() const override { return hostsConfig_; }
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return nullptr;
    }

    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) override;
    Rx::Observable<Rx::Unit> GetListOfGames() override;
    Rx::Observable<Rx::Unit> GetListOfGamesStrict() override;

    // Takes the reply over as the fetch does; a listener's failure passes on.
    void Apply(const std::shared_ptr<const Api::GetListOfGamesResponse>& reply);

private:
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    std::vector<Framework::ShowGameModel> showGames_;
    std::shared_ptr<const Api::HostsConfig> hostsConfig_;
    std::optional<std::string> cachedGamesText_;
    std::optional<std::string> cachedHostsText_;
    Core::EventConnection stateChanges_;
    Core::Event<> onlineCounterUpdated_;
    Core::Event<> hostsConfigUpdated_;
    Core::Event<> showScheduleConfigUpdated_;
    Core::Event<> talkingPointsConfigUpdated_;
};

}  // namespace Tovak::Application
