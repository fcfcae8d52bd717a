/*
 * Answers seven service interfaces with one object, so that whatever a scene asks for comes from
 * the same room. Many members are answered in place, with a constant or a reference to an event.
 * The scripted ones share the called balls, the held cards and the current round: JoinGame sets
 * these up, PurchaseCardPackage exchanges the cards, and ApplyBooster reads all three and writes
 * to the cards. A booster therefore has an effect only after a join and a purchase, in that order,
 * because a join empties the cards.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "net/ChatGameConfig.h"
#include "net/IBingoApiService.h"
#include "net/IChatApiService.h"
#include "net/IEventApiService.h"
#include "net/IGameApiService.h"
#include "net/IHostApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IStreamApiService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
// Names alone are enough here, as these three types appear below only behind pointers and
// references.
class Card;
class Round;
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// The room of the test scenes, with no server: a subscribed join answers after 0.25 s with round "RoundId"
// (four packages, no cards), ball 13 comes 4 s later and the round ends 4 s after it with one winner; the
// next round it announces never starts. A purchase always gives the same four cards 0.5 s later, a booster
// its placement on them 0.5 s later, a bingo call and a lucky bingo their canned answers at once. Only
// GameJoined, BallCalled, RoundFinished and, just before it, the winner's BingoCalled are ever raised. Every
// time it writes is relative to the moment it raises, in ISO UTC.
class MockBingoApiService final : public Framework::AService,
                                  public Net::IGameApiService,
                                  public Net::ILiveShowViewModel,
                                  public Net::IChatApiService,
                                  public Net::IHostApiService,
                                  public Net::IStreamApiService,
                                  public Net::IEventApiService,
                                  public Net::IBingoApiService {
public:
    using Interfaces = Di::Interfaces<Net::IGameApiService, Net::ILiveShowViewModel, Net::IChatApiService,
                                      Net::IHostApiService, Net::IStreamApiService, Net::IEventApiService,
                                      Net::IBingoApiService>;
    using Dependencies = Di::Dependencies<Core::Random>;
    // The random source names the winner.
    explicit MockBingoApiService(std::shared_ptr<Core::Random> random);

    // The first number on each canned card, so the one ball that is called hits every purchased
    // card.
    static constexpr int ScriptedBall = 13;
    // The canned winner's level, which the winners panel's badge shows.
    static constexpr int WinnerLevel = 12;

    // The game.
    bool IsLiveShow() const override { return false; }
    // The interface wants a reference, so a member has to stand behind it. The service does not
    // set it, so it stays empty.
    const std::string& AgoraToken() const override { return agoraToken_; }
    std::uint32_t AgoraUserId() const override { return 0; }
    // The caller gets the service's own event, not a copy, so the reference must not be used once
    // the service is gone.
    Core::Event<const Net::WebSocketErrorEvent&>& SocketErrorReceived() override {
        return socketErrorReceived_;
    }
    Core::Event<const Net::WebSocketCloseEvent&>& SocketClosed() override { return socketClosed_; }
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&>& GameRestartChanged() override {
        return gameRestartChanged_;
    }
    // Constant, and neither socket event is raised, so this service never reports a lost
    // connection.
    bool IsSocketAlive() const override { return true; }
    // Cold: the script starts when the stream is subscribed, once per subscription.
    Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) override;
    // No socket to close: a stream that never delivers.
    Rx::Observable<Rx::Unit> CloseSocketAsync() override;

    // The live show: never raised.
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    // An event that stays silent still needs a member of its own: the interface hands out a
    // reference, and subscribers must have something to connect to.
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

    // The chat: never raised, nothing sent.
    Core::Event<const std::shared_ptr<Api::ChatMessage>&>& ChatMessageReceived() override {
        return chatMessageReceived_;
    }
    Core::Event<const std::string&>& ChatPlayerMessagesRemoveReceived() override {
        return chatPlayerMessagesRemoveReceived_;
    }
    Core::Event<const std::shared_ptr<Api::ChatMute>&>& ChatMuteReceived() override {
        return chatMuteReceived_;
    }
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&>& ChatHistoryReceived() override {
        return chatHistoryReceived_;
    }
    Core::Event<const Net::ChatGameConfig&>& ChatGameConfigChanged() override {
        return chatGameConfigChanged_;
    }
    // The message is dropped without an echo: ChatMessageReceived is not raised for it, so a
    // sender does not get the text back.
    void SendChatMessage(const Api::ChatMessageRequest&) override {}
    // Streams that never deliver.
    Net::ApiReply<Api::MutePlayerResponse> SendMutePlayerRequest(
        const Api::MutePlayerRequest& request) override;
    Net::ApiReply<Api::RemovePlayerMessagesResponse> RemovePlayerMessagesRequest(
        const Api::RemovePlayerMessagesRequest& request) override;
    // Default values throughout: no member changes the configuration, so what is read once stays
    // valid and ChatGameConfigChanged has nothing to tell.
    const Net::ChatGameConfig& ChatGameConfig() const override { return chatGameConfig_; }

    // The host's, the stream's and the events' notifications: never raised.
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived_;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed_;
    }
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&>& PlayerJoined() override {
        return playerJoined_;
    }
    Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&>& StreamHostEntered() override {
        return streamHostEntered_;
    }
    Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&>& HostCanStart() override {
        return hostCanStart_;
    }
    Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&>& HostMustStop() override {
        return hostMustStop_;
    }
    Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&>&
    HostQueuePositionChanged() override {
        return hostQueuePositionChanged_;
    }
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&>& EventCompleted() override {
        return eventCompleted_;
    }

    // The round.
    Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() override { return gameJoined_; }
    // By the time this is raised the ball is already in CalledBalls.
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled_;
    }
    // Tells of the canned winner only. BingoCall answers its own caller and raises nothing here,
    // so a player's bingo is not announced through this event.
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled_;
    }
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&>& RoundFinished() override {
        return roundFinished_;
    }
    // Start times travel inside the joined state and the finished notification instead, so this
    // one stays silent.
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&>& RoundStartTimeChanged() override {
        return roundStartTimeChanged_;
    }
    // The service goes on holding the reply it gives, and boosters placed later write into its
    // cards, so a receiver that wants them unchanged must copy them.
    Net::ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(
        const std::string& roundId, const Api::PurchaseCardRequest& request) override;
    // Says bingo to every request without looking at the card or its daubs.
    Net::ApiReply<Api::BingoCallResponse> BingoCall(const std::string& roundId,
                                                    const Api::BingoCallRequest& request) override;
    // The result is the same for each request: a bingo at place 1.
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    Rx::Observable<Rx::Unit> UpdatePlayerState() override { return Rx::Observable<>::ReturnUnit(); }
    // Each daub is accepted but not recorded, so the called balls and the held cards are the same
    // before and after the call.
    bool DaubCell(const Api::DaubCellRequest&, std::optional<Framework::AnalyticsData>, bool) override {
        return true;
    }
    // The reply's effect map holds just the cards that were given features; a card missing from it
    // got nothing.
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                          const Api::ApplyBoosterRequest& request) override;
    // Waits as long as a purchase does and then gives a reply with no call results.
    Net::ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    // Names the coin booster, as the joined state and the purchase do, whereas the reply to an
    // applied booster names the triple daub.
    Net::ApiReply<Api::GetNextBoosterResponse> GetNextBooster() override;
    // Answers without delay and with an empty reply, so no reward is reported.
    Net::ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string& roundId,
                                                                  const std::string& cardId,
                                                                  const Api::BitArray& daubs) override;
    Net::ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string& roundId,
                                                                   const std::string& cardId,
                                                                   const Api::BitArray& daubs) override;
    // Says yes to every booster. Whether a card really takes one is settled in PlaceBooster, by
    // its round, its bingo state and the placement.
    bool IsBoosterApplicable(Api::ItemId, int) override { return true; }

    // What the room holds: the numbers called so far, the cards the boosters reach, the last joined game.
    const std::set<int>& CalledBalls() const { return calledBalls_; }
    // A new list for each call, so it does not follow later purchases.
    std::vector<std::string> CardIds() const;
    // The id of the latest JoinGame call, even if the stream it returned was never subscribed.
    const std::string& GameId() const { return gameId_; }

private:
    // Holds a message and the card records inside it; the records are those the reply's receiver got.
    template <class TOwner>
    void ReplaceCards(const std::shared_ptr<TOwner>& owner);
    // Has to run before GameJoined is raised, since handlers may ask for the state it records.
    void TakeInJoinedState(const std::shared_ptr<Api::RoundState>& state);
    // Each subscribed join that gets this far starts a script of its own, so the balls of two
    // joins would run side by side.
    void StartBallScript();
    // Takes new random letters on each call, so a round's end should be built once and then
    // shared.
    std::shared_ptr<Api::RoundFinishedNotification> BuildRoundFinished();
    // Static, because all it tells comes from the winner passed in.
    static std::shared_ptr<Api::BingoCallNotification> WinnerBingo(const Api::RewardWinner& winner);
    // Changes the held cards as well as building the reply, so calling it twice places two
    // boosters.
    std::shared_ptr<Api::ApplyBoosterResponse> PlaceBooster(Api::ItemId item);

    std::shared_ptr<Core::Random> random_;
    // The replies' delays belong to the callers' subscriptions and end silently with the service.
    Core::Liveness liveness_;
    std::string agoraToken_;
    std::string gameId_;
    // Filled by joins and by the ball script, and not emptied by either. As a set it holds a
    // repeated number once.
    std::set<int> calledBalls_;
    // Keeps alive the joined state or purchase reply whose cards are listed below. The two members
    // must change together, as ReplaceCards does, or the pointers would outlive their message.
    std::shared_ptr<const void> cardsOwner_;
    // Card id to a record that the map does not own. The order by id also fixes the order in which
    // a booster visits the cards.
    std::map<std::string, Api::Card*> cards_;
    // Null until the first join, and a copy of the round in the joined message from then on.
    std::shared_ptr<Api::Round> currentRound_;
    // Null until GetNextBooster is first called.
    std::shared_ptr<Api::GetNextBoosterResponse> nextBooster_;
    Net::ChatGameConfig chatGameConfig_;

    // The events stand after the state, and members are destroyed in reverse order, so they go
    // first, while the cards and the random source still exist.
    Core::Event<const Net::WebSocketErrorEvent&> socketErrorReceived_;
    Core::Event<const Net::WebSocketCloseEvent&> socketClosed_;
    Core::Event<const std::shared_ptr<Api::GameRestartNotification>&> gameRestartChanged_;
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&> liveShowStatusChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>
        videoRoundBreakListChanged_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&> videoRoundBreakScheduled_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&> videoRoundBreakStarted_;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&> videoRoundBreakStopped_;
    Core::Event<const std::shared_ptr<Api::ChatMessage>&> chatMessageReceived_;
    Core::Event<const std::string&> chatPlayerMessagesRemoveReceived_;
    Core::Event<const std::shared_ptr<Api::ChatMute>&> chatMuteReceived_;
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&> chatHistoryReceived_;
    Core::Event<const Net::ChatGameConfig&> chatGameConfigChanged_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived_;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed_;
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&> playerJoined_;
    Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&> streamHostEntered_;
    Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&> hostCanStart_;
    Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&> hostMustStop_;
    Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&> hostQueuePositionChanged_;
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&> eventCompleted_;
    // The message raised here is the one that cardsOwner_ keeps, so handlers and the service look
    // at the same object.
    Core::Event<const std::shared_ptr<Api::RoundState>&> gameJoined_;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    // The service keeps no copy of this message; it lives as long as some handler holds it.
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&> roundFinished_;
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&> roundStartTimeChanged_;
};

}  // namespace Tovak::Mock
