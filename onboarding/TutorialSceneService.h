/*
 * Declares one object that plays many roles in the tutorial scene, with most answers fixed inline.
 * Events are handed out by reference for others to subscribe to; the class itself raises only the
 * chat unlock and the game configuration change. The state that changes is small: the gift list
 * filled by Initialize, the configuration stored by SetGameConfig and the chat interaction flag.
 * Collaborators arrive together in one struct at construction.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "net/IBingoApiService.h"
#include "net/IGameApiService.h"
#include "net/ILiveShowViewModel.h"
#include "onboarding/contracts/ITutorialSceneService.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Api {
// A declaration is enough for references, pointers and return types. Code that creates, copies or
// destroys the gift vector needs the full GiftItem definition, which the implementation includes.
class GiftItem;
class GiftNotification;
class GiftResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
// These types are only held through shared_ptr here, so their full headers are needed just where
// their methods are called.
class IApplicationService;
class IInventoryViewModel;
class ILoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IBingoHallViewModel;
class IHostLoadingScreenService;
class IPostTutorialService;
class IRewardViewModel;
class IShowApiService;
class ITopHudViewModel;
class ITutorialViewModel;

// Stands in, for the tutorial scene, for the round's bingo and game APIs, the live show, the chat and the
// gifts: every request answers at once with an empty reply, no round event is ever raised, and the chat
// stays locked or unlocked by the player's level. Its own operations leave the scene for the lobby or the
// first show game's room. Lives with the tutorial scene.
class TutorialSceneService final : public Framework::AService,
                                   public ITutorialSceneService,
                                   public Net::IBingoApiService,
                                   public IChatService,
                                   public Net::IGameApiService,
                                   public Net::ILiveShowViewModel,
                                   public IChatViewModel,
                                   public IGiftViewModel,
                                   public IGiftService {
public:
    // The shared pointers keep every collaborator alive as long as the service. The service calls
    // them without null checks, so each member has to be set before the struct is passed in.
    struct Dependencies {
        std::shared_ptr<Framework::ILoadingScreenService> LoadingScreen;
        std::shared_ptr<IHostLoadingScreenService> HostLoadingScreen;
        std::shared_ptr<Framework::IApplicationService> Application;
        std::shared_ptr<Net::IApplicationApiService> Api;
        std::shared_ptr<Framework::IInventoryViewModel> Inventory;
        std::shared_ptr<IRewardViewModel> Rewards;
        std::shared_ptr<ITutorialViewModel> Tutorial;
        std::shared_ptr<IShowApiService> Shows;
        std::shared_ptr<IBingoHallViewModel> BingoHall;
        std::shared_ptr<IPostTutorialService> PostTutorial;
        std::shared_ptr<ITopHudViewModel> TopHud;
    };

    explicit TutorialSceneService(Dependencies dependencies);
    ~TutorialSceneService() override;

    // Has to run before the gift list can be read; the constructor only stores the dependencies.
    void Initialize() override;
    void Dispose() override;

    // The scene's own operations.
    void PlayGame() override;
    // With TutorialService behind the view model, a skip also stores the finish, because its
    // SkipTutorial calls FinishTutorial before sending the skip analytics.
    void FinishTutorial(bool isSkipped) override;
    // Read from the client configuration at each call, so a configuration that arrives later is
    // picked up.
    int ChatUnlockLvl() const override;
    bool IsChatLevelLocked() const override;

    // The round's bingo API.
    Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() override { return gameJoined_; }
    // This and the other round events exist so that subscribers have something to attach to; the
    // class raises none of them.
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled_;
    }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled_;
    }
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&>& RoundFinished() override {
        return roundFinished_;
    }
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&>& RoundStartTimeChanged() override {
        return roundStartTimeChanged_;
    }
    // The parameters of the request methods are left unnamed because the replies do not depend on
    // them.
    Net::ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(const std::string&,
                                                                 const Api::PurchaseCardRequest&) override;
    Net::ApiReply<Api::BingoCallResponse> BingoCall(const std::string&,
                                                    const Api::BingoCallRequest&) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(const std::string&,
                                                                const Api::ApplyLuckyRocketRequest&) override;
    Rx::Observable<Rx::Unit> UpdatePlayerState() override;
    // Accepts every daub without checking the cell, sending a request or recording the analytics
    // data.
    bool DaubCell(const Api::DaubCellRequest&, std::optional<Framework::AnalyticsData>, bool) override {
        return true;
    }
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string&,
                                                          const Api::ApplyBoosterRequest&) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(const std::string&,
                                                                const Api::ApplyLuckyRocketRequest&) override;
    Net::ApiReply<Api::GetNextBoosterResponse> GetNextBooster() override;
    Net::ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string&, const std::string&,
                                                                  const Api::BitArray&) override;
    Net::ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string&, const std::string&,
                                                                   const Api::BitArray&) override;
    // True for any item and any number, as no state is consulted.
    bool IsBoosterApplicable(Api::ItemId, int) override { return true; }

    // The chat service.
    void ShowChatPanel() override {}
    // Neither showing nor hiding the panel does anything, and neither raises ChatStateChanged.
    void HideChatPanel() override {}
    void SetGameConfig(const Net::ChatGameConfig& config) override;

    // The game API.
    bool IsLiveShow() const override { return false; }
    // Returns a reference, so the token has to be a member, and the reference must not be kept
    // beyond the service's life.
    const std::string& AgoraToken() const override { return agoraToken_; }
    std::uint32_t AgoraUserId() const override { return 0; }
    Core::Event<const Net::WebSocketErrorEvent&>& SocketErrorReceived() override {
        return socketErrorReceived_;
    }
    Core::Event<const Net::WebSocketCloseEvent&>& SocketClosed() override { return socketClosed_; }
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&>& GameRestartChanged() override {
        return gameRestartChanged_;
    }
    // Stays false even after JoinGame has emitted its value, because no socket is opened here.
    // Code that waits for a live socket would not proceed.
    bool IsSocketAlive() const override { return false; }
    // Joined and closed at once: one value, so that the scene's controller hears its game loaded.
    Rx::Observable<Rx::Unit> JoinGame(const std::string&) override { return Rx::Observable<>::ReturnUnit(); }
    // Emits one value instead of completing empty, so a following step that reacts to a value
    // still runs.
    Rx::Observable<Rx::Unit> CloseSocketAsync() override { return Rx::Observable<>::ReturnUnit(); }

    // The live show.
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    // The four video-break events are offered for subscription only; no method of this class
    // raises them.
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>&
    VideoRoundBreakListChanged() override {
        return videoRoundBreakListChanged_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&>& VideoRoundBreakScheduled()
        override {
        return videoRoundBreakScheduled_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&>& VideoRoundBreakStarted()
        override {
        return videoRoundBreakStarted_;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&>& VideoRoundBreakStopped()
        override {
        return videoRoundBreakStopped_;
    }

    // The chat view model.
    Core::Event<>& MessageSent() override { return messageSent_; }
    // Raised from the level subscription made in Initialize, and only if the chat was locked then.
    // A listener has to ask IsChatLevelLocked for the starting state.
    Core::Event<>& ChatIsUnlocked() override { return chatIsUnlocked_; }
    // Not raised by SetIsChatInteracting or by the panel methods.
    Core::Event<bool>& ChatStateChanged() override { return chatStateChanged_; }
    // Handlers receive a reference to the stored configuration, so one that needs the values later
    // should copy them.
    Core::Event<const Net::ChatGameConfig&>& GameConfigChanged() override { return gameConfigChanged_; }
    // Empty, and it never changes: the tutorial has no chat lines.
    const Rx::ReactiveCollection<ChatMessagePtr>& ChatMessages() const override { return chatMessages_; }
    // Stays false whatever the mute methods below are given, as they keep nothing.
    bool IsMuted() const override { return false; }
    bool IsBanned() override { return false; }
    bool IsChatInteracting() const override { return isChatInteracting_; }
    // Only stores the flag for IsChatInteracting to read back; no event tells listeners about the
    // change.
    void SetIsChatInteracting(bool interacting) override { isChatInteracting_ = interacting; }
    // Returns a copy, so a later SetGameConfig does not alter what the caller holds.
    Net::ChatGameConfig CurrentGameConfig() const override { return gameConfig_; }
    // No ban exists here, as IsBanned shows, so there is no date to give.
    std::string GetBanFinishDate() override { return {}; }
    // The text is dropped: ChatMessages does not grow and MessageSent is not raised.
    void SendMessage(const std::string&) override {}
    void MutePlayer(const std::string&, bool) override {}
    void PersonallyMutePlayer(const Api::ChatMessage&) override {}
    void ClearPlayerMessages(const std::string&) override {}

    // The gift view model: nothing arrives and nothing is sent.
    Core::Event<const std::shared_ptr<Api::GiftNotification>&>& GiftReceived() override { return giftReceived_; }
    // An unset optional means that no list has been taken, which differs from a list without
    // entries, so callers must test it before reading.
    const std::optional<std::vector<Api::GiftItem>>& Gifts() const override { return gifts_; }
    // The first gift of Gifts with that id; none when there is none.
    const Api::GiftItem* GetGift(Api::ItemId giftId) const override;
    // The view model's form with three arguments gives no reply, unlike the overload with two
    // arguments further down. The argument count alone decides which one a call reaches.
    void SendGift(Api::ItemId, bool, const std::string&) override {}
    // The gift service: the panel never covers the round.
    bool IsPanelOpen() const override { return false; }
    // The reported state is ignored, which keeps IsPanelOpen false.
    void PanelStateChanged(bool) override {}

    // One empty reply at once.
    Net::ApiReply<Api::GiftResponse> SendGift(Api::ItemId giftId, bool isFree);
    // The current time (UTC).
    Core::DateTime GetMuteFinishDate() const;

private:
    // Steps 1 and 2 of the way out: the host loading screen gets the first show game's live host and shows.
    void ShowHostLoadingScreen();

    Dependencies deps_;
    // The configuration's list, taken at initialisation; none before.
    std::optional<std::vector<Api::GiftItem>> gifts_;
    // Holds a default-constructed configuration until the first SetGameConfig, and
    // CurrentGameConfig returns that default until then.
    Net::ChatGameConfig gameConfig_;
    // Changed only by SetIsChatInteracting.
    bool isChatInteracting_ = false;
    // No method assigns it; it is a member so that AgoraToken can return a reference.
    std::string agoraToken_;
    // No method adds to it. It is a member because ChatMessages hands out a reference that
    // observers may hold while the scene lives.
    Rx::ReactiveCollection<ChatMessagePtr> chatMessages_;

    // The events are members, so the references given to subscribers end with the service. Their
    // payloads are shared pointers passed by const reference; a handler that keeps one should copy
    // the pointer.
    Core::Event<const std::shared_ptr<Api::RoundState>&> gameJoined_;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&> roundFinished_;
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&> roundStartTimeChanged_;
    Core::Event<const Net::WebSocketErrorEvent&> socketErrorReceived_;
    Core::Event<const Net::WebSocketCloseEvent&> socketClosed_;
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&> gameRestartChanged_;
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&> liveShowStatusChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>
        videoRoundBreakListChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&> videoRoundBreakScheduled_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&> videoRoundBreakStarted_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&> videoRoundBreakStopped_;
    Core::Event<> messageSent_;
    // Raised by the level subscription, whose handler uses this object.
    Core::Event<> chatIsUnlocked_;
    Core::Event<bool> chatStateChanged_;
    // Raised after gameConfig_ has been replaced, with that member as its argument.
    Core::Event<const Net::ChatGameConfig&> gameConfigChanged_;
    Core::Event<const std::shared_ptr<Api::GiftNotification>&> giftReceived_;
};

}  // namespace Tovak::Application
