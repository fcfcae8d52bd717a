#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/IJsonSerializer.h"
#include "net/DaubQueue.h"
#include "net/IBingoApiService.h"
#include "net/IBingoSlotApiService.h"
#include "net/IMiniGameApiService.h"
#include "net/IShowGameApiService.h"
#include "net/IStreamApiService.h"
#include "net/RoomApiService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Random.h"

namespace Tovak::Api {
class JoinGameNotificationV2;
class LiveShowGameNotification;
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::Net {

// What the bingo API is built with, beyond the room API's services.
struct BingoApiServices {
    // Counts a player's action toward the live events' tasks (each daub sent); may be empty.
    std::function<void(Api::PlayerEvent)> trackPlayerEvent;
    std::shared_ptr<Framework::IJsonSerializer> jsonSerializer;
    // Draws the daub flush period once.
    std::shared_ptr<Core::Random> random;
    // Refreshes the inventory without the unlockables (the inventory's update); empty yields at once.
    std::function<Rx::Observable<Rx::Unit>()> updateInventory;
};

// A bingo room's API on its websocket: joins the game (the socket, the REST join with its retries, the
// reply applied in one go), turns the round's notifications into the round events, queues the player's
// daubs and sends them in "daub" frames, and makes the round's REST calls. Every event hands its handlers
// one shared message. Frames are offered to the room level first and reach the bingo level only once the
// join reply is applied. Main thread only.
class BingoApiService final : public RoomApiService,
                              public IBingoApiService,
                              public IStreamApiService,
                              public IShowGameApiService,
                              public IMiniGameApiService,
                              public IBingoSlotApiService {
public:
    // The longest flush period drawn; each instance draws one in [0, MaxDaubFlushSeconds].
    static constexpr float MaxDaubFlushSeconds = 1.5f;

    BingoApiService(RoomApiServices room, BingoApiServices bingo, WebSocketOptions options = {});
    ~BingoApiService() override;

    void Initialize() override;
    void Dispose() override;

    // IGameApiService
    Rx::Observable<Rx::Unit> JoinGame(const std::string& gameId) override;

    // IBingoApiService
    Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() override { return gameJoined_; }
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
    ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(const std::string& roundId,
                                                            const Api::PurchaseCardRequest& request) override;
    ApiReply<Api::BingoCallResponse> BingoCall(const std::string& roundId,
                                               const Api::BingoCallRequest& request) override;
    ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    Rx::Observable<Rx::Unit> UpdatePlayerState() override;
    bool DaubCell(const Api::DaubCellRequest& request, std::optional<Framework::AnalyticsData> analytics,
                  bool forceSend) override;
    ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                     const Api::ApplyBoosterRequest& request) override;
    ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    ApiReply<Api::GetNextBoosterResponse> GetNextBooster() override;
    ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string& roundId,
                                                             const std::string& cardId,
                                                             const Api::BitArray& daubs) override;
    ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string& roundId,
                                                              const std::string& cardId,
                                                              const Api::BitArray& daubs) override;
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override;

    // IStreamApiService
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

    // IShowGameApiService (BallCalled and BingoCalled above)
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&>& ShowGameScheduled()
        override {
        return showGameScheduled_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&>& ShowGameTriggered() override {
        return showGameTriggered_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&>& ShowGameCompleted() override {
        return showGameCompleted_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&>& ShowGameRewarded() override {
        return showGameRewarded_;
    }
    Rx::Observable<Rx::Unit> SendShowGameAnswer(const std::string& liveShowGameId,
                                                const std::string& liveShowGameRoundId,
                                                int answerIndex) override;

    // IMiniGameApiService
    Core::Event<const std::shared_ptr<const MiniGameConfiguration>&>& MiniGameConfigReceived() override {
        return miniGameConfigReceived_;
    }
    ApiReply<Api::MiniGameResponse> SpinMiniGame() override;
    bool IsMiniGameEnabled() const override { return isMiniGameEnabled_; }

    // IBingoSlotApiService
    ApiReply<Api::SlotGameSpinResponse> Spin(Api::SlotGameId slotGameId, int betPerLine) override;

    // Daubs that will never be sent: those waiting when the service is disposed or when JoinGame fails for
    // good, in queue order. They are logged with their count and cards first.
    Core::Event<const std::vector<DaubCellCacheData>&>& DaubsNotSent() { return daubsNotSent_; }
    // The flush period this instance drew.
    Core::TimeSpan DaubFlushPeriod() const { return daubFlushPeriod_; }

protected:
    // The join's reply (BingoGameJoin.cpp).
    void RaiseGameJoined(const std::shared_ptr<Api::JoinGameNotificationV2>& reply) override;
    bool ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) override;
    void ProcessBatchedNotification(const std::shared_ptr<Api::BatchedNotification>& batched) override;

private:
    void ReadMiniGameConfig(const std::string& json);

    // The daubs (BingoApiServiceDaubs.cpp).
    void StartDaubTimerIfNeeded();
    void FlushDaubs();
    void GiveUpDaubs();

    BingoApiServices bingo_;
    Core::Event<const std::shared_ptr<Api::RoundState>&> gameJoined_;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&> roundFinished_;
    Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&> streamHostEntered_;
    Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&> hostCanStart_;
    Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&> hostMustStop_;
    Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&> hostQueuePositionChanged_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&> showGameScheduled_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&> showGameTriggered_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&> showGameCompleted_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&> showGameRewarded_;
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&> roundStartTimeChanged_;
    Core::Event<const std::shared_ptr<const MiniGameConfiguration>&> miniGameConfigReceived_;
    Core::Event<const std::vector<DaubCellCacheData>&> daubsNotSent_;
    bool isMiniGameEnabled_ = false;

    DaubQueue cachedDaubs_;
    Core::TimeSpan daubFlushPeriod_;
    bool cachedDaubsTimerRunning_ = false;
    // Write outcomes of daub frames stop counting once the service is disposed.
    Core::Liveness daubsAlive_;
};

}  // namespace Tovak::Net
