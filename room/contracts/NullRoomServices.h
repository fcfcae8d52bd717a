#pragma once

#include "room/contracts/IGiftService.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Application {

// Bound until the live room is built: streams complete at once, questions answer false or none, the rest
// does nothing.
class NullShowViewModel : public IShowService {
public:
    Core::Event<>& ShowUpdated() override { return showUpdated_; }
    Core::Event<>& RoomCountChanged() override { return roomCountChanged_; }
    Core::Event<>& RoomCloseSoon() override { return roomCloseSoon_; }
    Core::Event<>& HintRoomCloseHide() override { return hintRoomCloseHide_; }
    std::optional<ShowRoomViewModel> MainGame() const override { return std::nullopt; }
    std::optional<ShowRoomViewModel> NewbieGame() const override { return std::nullopt; }
    std::optional<ShowRoomViewModel> GetRoom(const std::string&) const override { return std::nullopt; }
    const std::vector<ShowRoomViewModel>& Rooms() const override { return rooms_; }
    std::optional<std::vector<std::shared_ptr<IHostViewModel>>> Hosts() const override { return std::nullopt; }
    Rx::ReadOnlyReactiveProperty<std::optional<OnlineCounterMap>> OnlineCounter() const override {
        return onlineCounter_;
    }
    void SetHintRoomCloseActive(bool) override {}
    std::shared_ptr<IHostViewModel> GetHostById(const std::string&) const override { return nullptr; }
    Api::GameType GetGameTypeById(const std::string&) const override { return Api::GameType{}; }
    Rx::Observable<Rx::Unit> JoinMainRoom() override { return Rx::Observable<>::ReturnUnit(); }
    void UpdateOnlineCounter() override {}

private:
    Core::Event<> showUpdated_;
    Core::Event<> roomCountChanged_;
    Core::Event<> roomCloseSoon_;
    Core::Event<> hintRoomCloseHide_;
    std::vector<ShowRoomViewModel> rooms_;
    Rx::ReactiveProperty<std::optional<OnlineCounterMap>> onlineCounter_;
};

// No rooms, no hosts, and fetches that complete at once.
class NullShowApiService final : public IShowApiService {
public:
    Core::Event<>& OnlineCounterUpdated() override { return onlineCounterUpdated_; }
    Core::Event<>& HostsConfigUpdated() override { return hostsConfigUpdated_; }
    Core::Event<>& ShowScheduleConfigUpdated() override { return showScheduleConfigUpdated_; }
    Rx::Observable<Rx::Unit> GetListOfGames() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> GetListOfGamesStrict() override { return Rx::Observable<>::ReturnUnit(); }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return {}; }
    std::optional<Framework::ShowGameModel> MainGame() const override { return std::nullopt; }
    std::optional<Framework::ShowGameModel> NewbieGame() const override { return std::nullopt; }
    std::shared_ptr<const Api::HostsConfig> HostsConfig() const override { return nullptr; }
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return nullptr;
    }
    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    Core::Event<> onlineCounterUpdated_;
    Core::Event<> hostsConfigUpdated_;
    Core::Event<> showScheduleConfigUpdated_;
};

class NullVideoBreakViewModel final : public IVideoBreakViewModel {
public:
    Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() override { return started_; }
    Core::Event<>& VideoBreakFinished() override { return finished_; }
    bool IsVideoBreakActive() const override { return false; }
    void SetIsVideoBreakActive(bool) override {}
    void UpdateRoundBreakState(const Api::RoundBreak&, Core::DateTime) override {}
    void ScheduleFailsafe(Core::DateTime, bool) override {}
    void TryFinishVideoBrake() override {}

private:
    Core::Event<Core::DateTime, const std::string&> started_;
    Core::Event<> finished_;
};

class NullGiftService final : public IGiftService {
public:
    bool IsPanelOpen() const override { return false; }
};

// No video: the state stays stopped and joining or leaving does nothing.
class NullVideoViewModel final : public IVideoViewModel {
public:
    Application::RemoteVideoState RemoteVideoState() const override { return RemoteVideoState::Stopped; }
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return Rx::Observable<>::Never(); }
    void JoinChannel(const std::string&, const std::string&, std::uint32_t) override {}
    void LeaveChannel() override {}
    void MuteStream(bool) override {}
    void SetRemoteVideoSurface(Engine::SceneObject&) override {}
};

class NullHostFollowViewModel final : public IHostFollowViewModel {
public:
    Rx::Observable<Rx::Unit> FetchHostFollowsList() override { return Rx::Observable<>::ReturnUnit(); }
};

class NullLeaderboardService final : public ILeaderboardService {};

}  // namespace Tovak::Application
