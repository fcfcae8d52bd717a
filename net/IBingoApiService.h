#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/analytics/AnalyticsData.h"
#include "net/ApiReply.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "protocol/BitArray.h"

namespace Tovak::Api {
enum ItemId : int;
class ApplyBoosterRequest;
class ApplyBoosterResponse;
class ApplyLuckyRocketRequest;
class ApplyLuckyRocketResponse;
class BallCallNotification;
class BingoCallNotification;
class BingoCallRequest;
class BingoCallResponse;
class CollectRewardsResponse;
class DaubCellRequest;
class GetNextBoosterResponse;
class PurchaseCardRequest;
class PurchaseCardResponse;
class RoundFinishedNotification;
class RoundStartTimeChanged;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Net {

// A bingo room's round as the round engine sees it: the five round events and the round's calls.
// Every event hands each handler the same parsed message (one shared pointer, never a copy), so a
// decorator may fill in a joined state's cards and the card models keep those very messages.
class IBingoApiService {
public:
    virtual ~IBingoApiService() = default;

    // The join reply was applied.
    virtual Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() = 0;
    virtual Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() = 0;
    // Others' bingo calls (from a batched frame).
    virtual Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() = 0;
    virtual Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&>& RoundFinished() = 0;
    virtual Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&>& RoundStartTimeChanged() = 0;

    // POST "rounds/<round id>/purchase-card-package".
    virtual ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(
        const std::string& roundId, const Api::PurchaseCardRequest& request) = 0;
    // POST "rounds/<round id>/bingo-call".
    virtual ApiReply<Api::BingoCallResponse> BingoCall(const std::string& roundId,
                                                       const Api::BingoCallRequest& request) = 0;
    virtual ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) = 0;
    // Refreshes the inventory (without unlockables): one value, then the end.
    virtual Rx::Observable<Rx::Unit> UpdatePlayerState() = 0;
    // Queues the daub (with the analytics event that goes with it, if any); with forceSend, sends every
    // queued daub at once. False only when the daub was not queued.
    virtual bool DaubCell(const Api::DaubCellRequest& request,
                          std::optional<Framework::AnalyticsData> analytics, bool forceSend) = 0;
    virtual ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                             const Api::ApplyBoosterRequest& request) = 0;
    virtual ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) = 0;
    virtual ApiReply<Api::GetNextBoosterResponse> GetNextBooster() = 0;
    // POST "rounds/<round id>/execute-booster" with the coins booster.
    virtual ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string& roundId,
                                                                     const std::string& cardId,
                                                                     const Api::BitArray& daubs) = 0;
    // The same path with the instant-win booster.
    virtual ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string& roundId,
                                                                      const std::string& cardId,
                                                                      const Api::BitArray& daubs) = 0;
    virtual bool IsBoosterApplicable(Api::ItemId item, int cardIndex) = 0;
};

}  // namespace Tovak::Net
