/*
 * Stands in for the room's show, show API, video break, gift, video and host-follow services in
 * tests. Data flows two ways through public fields: the test sets what queries return and raises
 * the events, and the code under test leaves its commands as lines in calls. Some methods that
 * return a stream take a stored reply in place of the default one; JoinMainRoom and
 * FetchTalkingPointsConfig do not. No fake raises its own events, so a test changes the fields
 * first and raises the event after, letting listeners read the new state.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Application {

using CallLines = std::shared_ptr<std::vector<std::string>>;

// Each records its calls as lines ("JoinMainRoom", "SetHintRoomCloseActive(true)",
// "FetchTalkingPointsConfig(room-1)", "UpdateRoundBreakState(2024-01-01T00:00:30.000Z)",
// "ScheduleFailsafe(2024-01-01T00:00:30.000Z, false)", "TryFinishVideoBrake", "JoinChannel(room-1, token,
// 7)", "LeaveChannel", "MuteStream(true)", "FetchHostFollowsList") in calls, which a test may share with
// other fakes. Streams complete at once.
// The rooms and hosts the test sets; the lookups read them.
class FakeShowViewModel final : public IShowService {
public:
    Core::Event<>& ShowUpdated() override { return showUpdated; }
    Core::Event<>& RoomCountChanged() override { return roomCountChanged; }
    Core::Event<>& RoomCloseSoon() override { return roomCloseSoon; }
    Core::Event<>& HintRoomCloseHide() override { return hintRoomCloseHide; }
    std::optional<ShowRoomViewModel> MainGame() const override;
    std::optional<ShowRoomViewModel> NewbieGame() const override;
    std::optional<ShowRoomViewModel> GetRoom(const std::string& roomId) const override;
    const std::vector<ShowRoomViewModel>& Rooms() const override { return rooms; }
    // Returns a copy of the list, though the hosts in it are shared. Unset is told apart from
    // empty: nullopt means no list at all.
    std::optional<std::vector<std::shared_ptr<IHostViewModel>>> Hosts() const override { return hosts; }
    Rx::ReadOnlyReactiveProperty<std::optional<OnlineCounterMap>> OnlineCounter() const override {
        return onlineCounter;
    }
    void SetHintRoomCloseActive(bool active) override;
    std::shared_ptr<IHostViewModel> GetHostById(const std::string& hostId) const override;
    // Ignores the id and the rooms: each call gives the enum's zero value.
    Api::GameType GetGameTypeById(const std::string&) const override { return Api::GameType{}; }
    Rx::Observable<Rx::Unit> JoinMainRoom() override;
    void UpdateOnlineCounter() override { calls->emplace_back("UpdateOnlineCounter"); }

    Core::Event<> showUpdated;
    Core::Event<> roomCountChanged;
    Core::Event<> roomCloseSoon;
    Core::Event<> hintRoomCloseHide;
    std::vector<ShowRoomViewModel> rooms;
    std::optional<std::vector<std::shared_ptr<IHostViewModel>>> hosts;
    Rx::ReactiveProperty<std::optional<OnlineCounterMap>> onlineCounter;
    // Dereferenced without a check, so it must not be null. To see the order across fakes, give
    // them the same pointer before the first call; with a show and a video fake sharing it,
    // JoinMainRoom then LeaveChannel read as two neighbouring lines.
    CallLines calls = std::make_shared<std::vector<std::string>>();
};

// The rooms and hosts the test sets; MainGame and NewbieGame are looked up in them. GetListOfGames and
// GetListOfGamesStrict record their calls and answer the stream the test set, a completed one when none.
class FakeShowApiService final : public IShowApiService {
public:
    Core::Event<>& OnlineCounterUpdated() override { return onlineCounterUpdated; }
    Core::Event<>& HostsConfigUpdated() override { return hostsConfigUpdated; }
    Core::Event<>& ShowScheduleConfigUpdated() override { return showScheduleConfigUpdated; }
    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string& roomId) override;
    Rx::Observable<Rx::Unit> GetListOfGames() override {
        calls->emplace_back("GetListOfGames");
        return fetchReply ? *fetchReply : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> GetListOfGamesStrict() override {
        calls->emplace_back("GetListOfGamesStrict");
        return fetchReply ? *fetchReply : Rx::Observable<>::ReturnUnit();
    }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return showGames; }
    std::optional<Framework::ShowGameModel> MainGame() const override;
    std::optional<Framework::ShowGameModel> NewbieGame() const override;
    std::shared_ptr<const Api::HostsConfig> HostsConfig() const override { return hostsConfig; }
    // Null at all times, even after FetchTalkingPointsConfig completes, so the caller's path for
    // no config is the one that runs.
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return nullptr;
    }

    std::vector<Framework::ShowGameModel> showGames;
    std::shared_ptr<const Api::HostsConfig> hostsConfig;
    // One reply serves both GetListOfGames and GetListOfGamesStrict; only the recorded line tells
    // which was called. A test puts a failing or pending stream here to reach those paths, and
    // must do so before the call, since the reply is read then.
    std::optional<Rx::Observable<Rx::Unit>> fetchReply;
    Core::Event<> onlineCounterUpdated;
    Core::Event<> hostsConfigUpdated;
    Core::Event<> showScheduleConfigUpdated;

    CallLines calls = std::make_shared<std::vector<std::string>>();
};

// Runs no timer and makes no decisions: scheduling a failsafe or trying to finish a break leaves
// isVideoBreakActive as it was. A test moves the break on by setting the flag and raising
// videoBreakStarted or videoBreakFinished.
class FakeVideoBreakViewModel final : public IVideoBreakViewModel {
public:
    Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() override { return videoBreakStarted; }
    Core::Event<>& VideoBreakFinished() override { return videoBreakFinished; }
    bool IsVideoBreakActive() const override { return isVideoBreakActive; }
    void SetIsVideoBreakActive(bool active) override {
        isVideoBreakActive = active;
        calls->push_back(std::string("SetIsVideoBreakActive(") + (active ? "true" : "false") + ")");
    }

    Core::Event<Core::DateTime, const std::string&> videoBreakStarted;
    Core::Event<> videoBreakFinished;
    bool isVideoBreakActive = false;
    void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) override;
    void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) override;
    void TryFinishVideoBrake() override;

    CallLines calls = std::make_shared<std::vector<std::string>>();
};

// The catalogue the test sets; sends are kept ("SendGift(ThumbUpGift, false, Thumbs Up)") in calls with the
// panel's changes ("PanelStateChanged(true)"); the test raises giftReceived.
class FakeGiftService final : public IGiftService, public IGiftViewModel {
public:
    FakeGiftService();
    ~FakeGiftService() override;
    bool IsPanelOpen() const override { return isPanelOpen; }
    void PanelStateChanged(bool active) override;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override { return giftReceived; }
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override { return gifts; }
    const Api::GiftItem* GetGift(Api::ItemId giftId) const override;
    void SendGift(Api::ItemId giftId, bool isFreeGift, const std::string& name) override;

    bool isPanelOpen = false;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived;
    // Unset and empty differ for callers of Gifts, yet GetGift answers null for both. Replace the
    // list only when no pointer from GetGift is still in use.
    std::optional<std::vector<Api::GiftItem>> gifts;
    CallLines calls = std::make_shared<std::vector<std::string>>();
};

// Records channel and mute commands without changing state: after JoinChannel the state is still
// Stopped until the test sets another.
class FakeVideoViewModel final : public IVideoViewModel {
public:
    Application::RemoteVideoState RemoteVideoState() const override { return state; }
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return stateChanged; }
    void JoinChannel(const std::string& channelId, const std::string& token, std::uint32_t uid) override;
    void LeaveChannel() override { calls->emplace_back("LeaveChannel"); }
    void MuteStream(bool mute) override;
    void SetRemoteVideoSurface(Engine::SceneObject& videoSurface) override {
        surface = &videoSurface;
        calls->emplace_back("SetRemoteVideoSurface");
    }

    // Not owned: the scene object passed in must live for as long as the test uses this pointer.
    // Null until SetRemoteVideoSurface is called, and a second call replaces it.
    Engine::SceneObject* surface = nullptr;
    // Application:: is needed because the method RemoteVideoState hides the type here; in
    // RemoteVideoState::Stopped, lookup before :: skips functions and finds the type.
    Application::RemoteVideoState state = RemoteVideoState::Stopped;
    // Carries no state of its own, so set state before pushing a unit here, or listeners will read
    // the old one.
    Rx::Subject<Rx::Unit> stateChanged;
    CallLines calls = std::make_shared<std::vector<std::string>>();
};

// Answers the stream the test set for each call, a completed one when none is set; the follow state is
// what the test sets.
class FakeHostFollowViewModel final : public IHostFollowViewModel {
public:
    Core::Event<>& HostFollowsListFetched() override { return hostFollowsListFetched; }
    Core::Event<Api::LiveShowStatus, bool>& LiveShowStatusChanged() override { return liveShowStatusChanged; }
    const std::vector<std::string>& FollowedHostsList() const override { return followedHostsList; }
    bool IsHostLive() const override { return isHostLive; }
    bool IsLiveHostFollowed() const override { return isLiveHostFollowed; }
    Rx::Observable<Rx::Unit> FetchHostFollowsList() override {
        calls->emplace_back("FetchHostFollowsList");
        return reply ? *reply : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> FollowHost() override {
        calls->emplace_back("FollowHost");
        return followReply ? *followReply : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UnfollowHost() override {
        calls->emplace_back("UnfollowHost");
        return followReply ? *followReply : Rx::Observable<>::ReturnUnit();
    }
    // Drops the list and leaves no line; followedHostsList changes only when the test writes to
    // it.
    void UpdateHostFollowsList(const std::vector<std::string>&) override {}

    Core::Event<> hostFollowsListFetched;
    Core::Event<Api::LiveShowStatus, bool> liveShowStatusChanged;
    std::vector<std::string> followedHostsList;
    bool isHostLive = false;
    bool isLiveHostFollowed = false;
    std::optional<Rx::Observable<Rx::Unit>> reply;
    // Shared by FollowHost and UnfollowHost, while reply is for FetchHostFollowsList. Neither call
    // changes isLiveHostFollowed, so the test sets it to match the outcome it plays.
    std::optional<Rx::Observable<Rx::Unit>> followReply;
    CallLines calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
