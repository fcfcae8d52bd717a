/*
 * Implements the room's interfaces with objects that hold no state worth reading and start no
 * work. Event accessors hand out references to members that nothing here raises, so handlers can
 * be added as usual but do not run. Setters drop their arguments, so a value that was set cannot
 * be read back. Requests complete at once, while the video state stream stays silent. Callers must
 * therefore cope with none, null and empty answers even after a request has completed.
 */
#pragma once

#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "room/contracts/IStreamService.h"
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
    // None here is the same answer as for a show without an immortal room, so callers must test
    // the optional before using it.
    std::optional<ShowRoomViewModel> MainGame() const override { return std::nullopt; }
    std::optional<ShowRoomViewModel> NewbieGame() const override { return std::nullopt; }
    std::optional<ShowRoomViewModel> GetRoom(const std::string&) const override { return std::nullopt; }
    // The interface returns a reference, so an empty member backs it; a temporary vector would
    // dangle.
    const std::vector<ShowRoomViewModel>& Rooms() const override { return rooms_; }
    // None rather than an empty list: by the contract that means no update has happened yet.
    std::optional<std::vector<std::shared_ptr<IHostViewModel>>> Hosts() const override {
        return std::nullopt;
    }
    // Nothing assigns the property, so no recount reaches a subscriber.
    Rx::ReadOnlyReactiveProperty<std::optional<OnlineCounterMap>> OnlineCounter() const override {
        return onlineCounter_;
    }
    // Raises neither RoomCloseSoon nor HintRoomCloseHide, whichever value is passed.
    void SetHintRoomCloseActive(bool) override {}
    std::shared_ptr<IHostViewModel> GetHostById(const std::string&) const override { return nullptr; }
    // Value-initialisation gives the enum value 0 for every id. The enum's fixed underlying type
    // lets this work without naming an enumerator.
    Api::GameType GetGameTypeById(const std::string&) const override { return Api::GameType{}; }
    // Completes like a successful move, but shows no waiting indicator and sends nobody to the
    // lobby. Code chained to the completion runs straight away with the player where they were.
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
    // The three events stay silent even after a fetch completes, because no list is ever taken
    // over.
    Core::Event<>& OnlineCounterUpdated() override { return onlineCounterUpdated_; }
    Core::Event<>& HostsConfigUpdated() override { return hostsConfigUpdated_; }
    Core::Event<>& ShowScheduleConfigUpdated() override { return showScheduleConfigUpdated_; }
    // Both fetches behave alike here: nothing can fail, so there is no error to swallow or to pass
    // on. A caller that continues on completion still finds ShowGames empty and MainGame none.
    Rx::Observable<Rx::Unit> GetListOfGames() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> GetListOfGamesStrict() override { return Rx::Observable<>::ReturnUnit(); }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return {}; }
    std::optional<Framework::ShowGameModel> MainGame() const override { return std::nullopt; }
    std::optional<Framework::ShowGameModel> NewbieGame() const override { return std::nullopt; }
    // Null is also what the contract gives before the first list, so callers need the same check
    // for both cases.
    std::shared_ptr<const Api::HostsConfig> HostsConfig() const override { return nullptr; }
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return nullptr;
    }
    // Completion does not mean that prompts exist: TalkingPointsConfig still returns null
    // afterwards.
    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    Core::Event<> onlineCounterUpdated_;
    Core::Event<> hostsConfigUpdated_;
    Core::Event<> showScheduleConfigUpdated_;
};

// No clip break ever runs. UpdateRoundBreakState ignores even an active break, so neither event is
// raised and there is no fail-safe timer to start or end. IsVideoBreakActive stays false after
// SetIsVideoBreakActive(true).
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

// No gifts: no catalogue, none arrives, sending does nothing and the panel is never open.
class NullGiftService final : public IGiftService, public IGiftViewModel {
public:
    // Independent of PanelStateChanged: reporting an open panel leaves this false.
    bool IsPanelOpen() const override { return false; }
    void PanelStateChanged(bool) override {}
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override { return giftReceived_; }
    // Defined in the source file, so this header does not need the complete GiftItem. The result
    // is none, not an empty catalogue.
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override;
    // Null for every id, in step with the absent catalogue; callers must check before
    // dereferencing.
    const Api::GiftItem* GetGift(Api::ItemId) const override { return nullptr; }
    void SendGift(Api::ItemId, bool, const std::string&) override {}

private:
    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived_;
};

// No video: the state stays stopped and joining or leaving does nothing.
class NullVideoViewModel final : public IVideoViewModel {
public:
    Application::RemoteVideoState RemoteVideoState() const override { return RemoteVideoState::Stopped; }
    // Each signal stands for a state assignment, and none happens here, so the stream neither
    // yields nor completes. Code that waits for its first value or its end keeps waiting until it
    // drops the subscription.
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return Rx::Observable<>::Never(); }
    // The join is dropped, not queued: a real service bound later does not learn of it.
    void JoinChannel(const std::string&, const std::string&, std::uint32_t) override {}
    void LeaveChannel() override {}
    void MuteStream(bool) override {}
    // The reference is not kept, so the object's lifetime does not matter here.
    void SetRemoteVideoSurface(Engine::SceneObject&) override {}
};

// No broadcaster: nothing streams and no event is raised.
class NullStreamService final : public IStreamService {
public:
    Core::Event<const std::string&, int>& ChannelBusy() override { return busy_; }
    Core::Event<const std::string&>& ChannelJoinError() override { return joinError_; }
    Core::Event<>& ChannelJoined() override { return joined_; }
    Core::Event<>& ChannelDisconnected() override { return disconnected_; }
    Core::Event<>& PauseDisconnected() override { return pauseDisconnected_; }
    // Stays false after SetChromaKeyActive(true), and ChromaKeyUpdated is not raised either.
    bool IsChromaKey() const override { return false; }
    Core::Event<>& ChromaKeyUpdated() override { return chromaKeyUpdated_; }
    Core::Event<const StreamStats&>& StreamStatsUpdate() override { return stats_; }
    void SetLocalVideoSurface(Engine::SceneObject&) override {}
    // Activating the stream brings neither ChannelJoined nor ChannelJoinError, so a caller must
    // not block its flow until one of them arrives.
    void SetStreamActive(bool) override {}
    void SetChromaKeyActive(bool) override {}
    void SetStreamSound(bool) override {}
    void SetPause(bool) override {}

private:
    Core::Event<const std::string&, int> busy_;
    Core::Event<const std::string&> joinError_;
    Core::Event<> joined_;
    Core::Event<> disconnected_;
    Core::Event<> pauseDisconnected_;
    Core::Event<> chromaKeyUpdated_;
    Core::Event<const StreamStats&> stats_;
};

// Nobody is followed and no host is live. Following and unfollowing complete as if they had
// worked, yet the list stays empty and no event is raised.
class NullHostFollowViewModel final : public IHostFollowViewModel {
public:
    Core::Event<>& HostFollowsListFetched() override { return fetched_; }
    Core::Event<Api::LiveShowStatus, bool>& LiveShowStatusChanged() override { return statusChanged_; }
    // Refers to a member that stays empty, so the reference is valid as long as this object lives.
    const std::vector<std::string>& FollowedHostsList() const override { return followed_; }
    bool IsHostLive() const override { return false; }
    bool IsLiveHostFollowed() const override { return false; }
    Rx::Observable<Rx::Unit> FetchHostFollowsList() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> FollowHost() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> UnfollowHost() override { return Rx::Observable<>::ReturnUnit(); }
    // The given list is discarded; FollowedHostsList does not change.
    void UpdateHostFollowsList(const std::vector<std::string>&) override {}

private:
    Core::Event<> fetched_;
    Core::Event<Api::LiveShowStatus, bool> statusChanged_;
    std::vector<std::string> followed_;
};

// No chat: no lines, nothing locked, muted or banned; sending and the mutes do nothing.
class NullChatViewModel final : public IChatViewModel, public IChatService {
public:
    Core::Event<>& MessageSent() override { return messageSent_; }
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked_; }
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged_; }
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged_; }
    // Views can observe the collection as usual; it stays empty because SendMessage adds no line.
    const Rx::ReactiveCollection<ChatMessagePtr>& ChatMessages() const override { return messages_; }
    bool IsMuted() const override { return false; }
    bool IsBanned() override { return false; }
    // Level 0 agrees with IsChatLevelLocked answering false: no level has to be reached first.
    int ChatUnlockLvl() const override { return 0; }
    bool IsChatInteracting() const override { return false; }
    void SetIsChatInteracting(bool) override {}
    // A default-made configuration, returned by value. SetGameConfig does not replace it and does
    // not raise GameConfigChanged.
    Net::ChatGameConfig CurrentGameConfig() const override { return {}; }
    // Empty because IsBanned is false, so there is no end date to show.
    std::string GetBanFinishDate() override { return {}; }
    void SendMessage(const std::string&) override {}
    void MutePlayer(const std::string&, bool) override {}
    void PersonallyMutePlayer(const Api::ChatMessage&) override {}
    void ClearPlayerMessages(const std::string&) override {}
    bool IsChatLevelLocked() const override { return false; }
    void ShowChatPanel() override {}
    void HideChatPanel() override {}
    void SetGameConfig(const Net::ChatGameConfig&) override {}

private:
    Core::Event<> messageSent_;
    Core::Event<> chatIsUnlocked_;
    Core::Event<bool> chatStateChanged_;
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged_;
    Rx::ReactiveCollection<ChatMessagePtr> messages_;
};

// Unlocked, no tutorial due, and leaderboards that complete at once with none.
class NullLeaderboardService final : public ILeaderboardService {
public:
    Core::Event<>& LeaderboardsUpdated() override { return leaderboardsUpdated_; }
    Core::Event<>& TriggerTutorial() override { return triggerTutorial_; }
    Core::Event<>& UnlockFeature() override { return unlockFeature_; }
    bool IsLocked() const override { return false; }
    bool IsNeedToShowTutorial() const override { return false; }
    // Empty completes without yielding a value, so a handler for the response does not run; only
    // completion is seen. This differs from the unit streams above, and spares callers a null
    // response.
    Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>> GetLeaderboard(Api::LeaderboardLeagueType) override {
        return Rx::Observable<>::Empty<std::shared_ptr<Api::LeaderboardResponse>>();
    }
    void UpdateLeaderboardInfo() override {}
    // Nothing needs remembering, since IsNeedToShowTutorial is false from the start.
    void SetTutorialShowed() override {}
    void LeaguePointsAcquired() override {}
    bool IsTutorialTriggered() const override { return false; }

private:
    Core::Event<> leaderboardsUpdated_;
    Core::Event<> triggerTutorial_;
    Core::Event<> unlockFeature_;
};

}  // namespace Tovak::Application
