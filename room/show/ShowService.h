#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "platform/core/Random.h"
#include "room/contracts/IShowService.h"

namespace Tovak::Framework {
class IApplicationService;
class IImageViewModel;
class ITransparentLoadingScreenViewModel;
struct ShowGameModel;
}  // namespace Tovak::Framework

namespace Tovak::Api {
class Host;
}  // namespace Tovak::Api

namespace Tovak::Application {

class HostViewModel;
class IHostLoadingScreenService;
class ILobbyPopUps;
class IShowApiService;

// What the show stands on; none may be null. Without a seed the displayed counts draw from the system's
// entropy.
struct ShowServiceDependencies {
    std::shared_ptr<IShowApiService> ShowApi;
    std::shared_ptr<Framework::IImageViewModel> Images;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> WaitingIndicator;
    // Asks whether to move to a live host's room.
    std::shared_ptr<ILobbyPopUps> LobbyPopUps;
    std::shared_ptr<Framework::IApplicationService> Application;
    std::shared_ptr<IHostLoadingScreenService> HostLoadingScreen;
    std::optional<std::uint64_t> RandomSeed;
};

// Turns the show API's games list into what the screens show: the room views, one host model per host
// (owned here, held by the screens that show them), the live hosts, and a displayed player count per room.
// A show update rebuilds the rooms every time; the hosts in show and the live hosts only when their marks
// changed, through a buffer of host models that becomes the host map at the end, which drops the hosts
// neither configured nor live. ShowUpdated follows a change of the rooms' ids or texts, the hosts in show
// or the live hosts. Main thread only.
class ShowService final : public Framework::AService, public IShowService {
public:
    static constexpr double ChangeRoomPopupWaitSeconds = 10;
    static constexpr int JoinMainRoomRuns = 4;

    explicit ShowService(ShowServiceDependencies dependencies);
    ~ShowService() override;

    void Initialize() override;
    void Dispose() override;

    void UpdateOnlineCounter() override;

    Core::Event<>& ShowUpdated() override { return showUpdated_; }
    Core::Event<>& RoomCountChanged() override { return roomCountChanged_; }
    Core::Event<>& RoomCloseSoon() override { return roomCloseSoon_; }
    Core::Event<>& HintRoomCloseHide() override { return hintRoomCloseHide_; }
    std::optional<ShowRoomViewModel> MainGame() const override;
    std::optional<ShowRoomViewModel> NewbieGame() const override;
    std::optional<ShowRoomViewModel> GetRoom(const std::string& roomId) const override;
    const std::vector<ShowRoomViewModel>& Rooms() const override { return rooms_; }
    std::optional<std::vector<std::shared_ptr<IHostViewModel>>> Hosts() const override;
    Rx::ReadOnlyReactiveProperty<std::optional<OnlineCounterMap>> OnlineCounter() const override {
        return onlineCounter_;
    }
    void SetHintRoomCloseActive(bool active) override;
    std::shared_ptr<IHostViewModel> GetHostById(const std::string& hostId) const override;
    Api::GameType GetGameTypeById(const std::string& gameId) const override;
    Rx::Observable<Rx::Unit> JoinMainRoom() override;

    // The live hosts, one per room with a live host in room order (a host may be there twice).
    std::vector<std::shared_ptr<IHostViewModel>> LiveHosts() const;

private:
    using HostMap = std::map<std::string, std::shared_ptr<HostViewModel>>;

    void UpdateHosts();
    void UpdateShow();
    void CheckShowUpdate(const std::vector<Framework::ShowGameModel>& games);
    void UpdateHostsInShow(const std::vector<Framework::ShowGameModel>& games);
    void UpdateLiveHost(const std::vector<Framework::ShowGameModel>& games);
    std::shared_ptr<HostViewModel> Lookup(const std::string& id);
    std::shared_ptr<HostViewModel> GetOrCreate(const std::string& id);
    std::shared_ptr<HostViewModel> Create(const std::string& id);
    void Remove(const HostViewModel& host);
    Rx::Observable<Rx::Unit> MoveToMainRoom();
    void JoinRoomInternal(const Framework::ShowGameModel& room);

    ShowServiceDependencies services_;
    Core::Random random_;
    std::vector<Core::EventConnection> showApiEvents_;
    Core::Event<> showUpdated_;
    Core::Event<> roomCountChanged_;
    Core::Event<> roomCloseSoon_;
    Core::Event<> hintRoomCloseHide_;
    Rx::ReactiveProperty<std::optional<OnlineCounterMap>> onlineCounter_;
    std::optional<std::map<std::string, std::shared_ptr<const Api::Host>>> hostConfigsMap_;
    HostMap hostsMap_;
    std::optional<HostMap> hostsMapUpdateBuffer_;
    std::optional<std::set<const HostViewModel*>> hostsInShow_;
    std::optional<std::vector<std::shared_ptr<HostViewModel>>> hosts_;
    std::optional<std::vector<std::shared_ptr<HostViewModel>>> liveHosts_;
    std::vector<ShowRoomViewModel> rooms_;
    std::string hostsInShowHash_;
    std::string liveHostHash_;
    std::string showMetaHash_;
    bool isShowUpdated_ = false;
};

}  // namespace Tovak::Application
