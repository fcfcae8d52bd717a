/*
 * Plays the server's side of the bingo API in tests. Each request method writes a line to the call
 * log, in most cases keeps the request, and returns the answer the test has set. The remaining
 * methods work the other way and raise the server's notifications to whoever has subscribed. No
 * round state is kept, so the order and consistency of those notifications are up to the test.
 */
#include "bingo/testing/FakeBingoApiService.h"

#include <fmt/format.h>

namespace Tovak::BingoClient::Testing {

namespace {

// With no reply set, the result completes without a value or an error, so code waiting for a value
// is not run. A set reply is not used up: later calls get it again. The choice is made at the
// call, so a reply set afterwards affects only later calls.
template <class T>
T ReplyOr(const std::optional<T>& reply) {
    if (reply) {
        return *reply;
    }
    return Rx::Observable<>::Empty<typename T::ValueType>();
}

}  // namespace

Net::ApiReply<Api::PurchaseCardResponse> FakeBingoApiService::PurchaseCardPackage(
    const std::string& roundId, const Api::PurchaseCardRequest& request) {
    // The call is recorded when it is made, even if nobody subscribes to the returned reply.
    calls->push_back("PurchaseCardPackage(" + roundId + ")");
    purchaseRequests.push_back(request);
    return ReplyOr(purchaseCardPackageReply);
}

Net::ApiReply<Api::BingoCallResponse> FakeBingoApiService::BingoCall(const std::string& roundId,
                                                                     const Api::BingoCallRequest& request) {
    calls->push_back("BingoCall(" + roundId + ")");
    bingoCallRequests.push_back(request);
    return ReplyOr(bingoCallReply);
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> FakeBingoApiService::LuckyBingoCall(
    const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) {
    calls->push_back("LuckyBingoCall(" + roundId + ")");
    // ApplyLuckyDaub adds to this same list. After one call of each it holds two requests in call
    // order, and only the call log tells which method took which.
    luckyRocketRequests.push_back(request);
    return ReplyOr(luckyBingoCallReply);
}

Rx::Observable<Rx::Unit> FakeBingoApiService::UpdatePlayerState() {
    calls->emplace_back("UpdatePlayerState");
    return ReplyOr(updatePlayerStateReply);
}

bool FakeBingoApiService::DaubCell(const Api::DaubCellRequest& request,
                                   std::optional<Framework::AnalyticsData> analytics, bool forceSend) {
    // Cell 3 with number 4 on card-1 after 7 balls gives a line starting "DaubCell(card-1, 3, 4,
    // 7". The analytics are left out of the line and can be checked in `daubs`.
    calls->push_back(fmt::format("DaubCell({}, {}, {}, {}, {}, {})", request.card_id(), request.cell_index(),
                                 request.cell_number(), request.balls_called(), request.booster_daub(),
                                 forceSend));
    daubs.push_back({request, std::move(analytics), forceSend});
    return daubCellAnswer;
}

Net::ApiReply<Api::ApplyBoosterResponse> FakeBingoApiService::ApplyBooster(
    const std::string& roundId, const Api::ApplyBoosterRequest& request) {
    calls->push_back("ApplyBooster(" + roundId + ")");
    boosterRequests.push_back(request);
    return ReplyOr(applyBoosterReply);
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> FakeBingoApiService::ApplyLuckyDaub(
    const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) {
    calls->push_back("ApplyLuckyDaub(" + roundId + ")");
    luckyRocketRequests.push_back(request);
    return ReplyOr(applyLuckyDaubReply);
}

Net::ApiReply<Api::GetNextBoosterResponse> FakeBingoApiService::GetNextBooster() {
    calls->emplace_back("GetNextBooster");
    return ReplyOr(getNextBoosterReply);
}

Net::ApiReply<Api::CollectRewardsResponse> FakeBingoApiService::ExecuteCoinBooster(const std::string& roundId,
                                                                                   const std::string& cardId,
                                                                                   const Api::BitArray&) {
    // The bit array is neither logged nor kept, so a test can check only the round and the card.
    calls->push_back("ExecuteCoinBooster(" + roundId + ", " + cardId + ")");
    return ReplyOr(executeCoinBoosterReply);
}

Net::ApiReply<Api::BingoCallResponse> FakeBingoApiService::ExecuteInstantWinBooster(
    const std::string& roundId, const std::string& cardId, const Api::BitArray&) {
    calls->push_back("ExecuteInstantWinBooster(" + roundId + ", " + cardId + ")");
    return ReplyOr(executeInstantWinBoosterReply);
}

bool FakeBingoApiService::IsBoosterApplicable(Api::ItemId item, int cardIndex) {
    // The item is logged as its number: item 3 on card index 1 gives "IsBoosterApplicable(3, 1)".
    calls->push_back(fmt::format("IsBoosterApplicable({}, {})", static_cast<int>(item), cardIndex));
    return isBoosterApplicableAnswer;
}

// Subscribers get a fresh copy, so the test can change and reuse its own state without altering
// what was delivered.
void FakeBingoApiService::Join(const Api::RoundState& state) {
    gameJoined.Raise(std::make_shared<Api::RoundState>(state));
}

void FakeBingoApiService::CallBall(const Api::BallCallNotification& ball) {
    ballCalled.Raise(std::make_shared<Api::BallCallNotification>(ball));
}

// The parameter hides the call log of the same name; like the other notifications, this one adds
// no line to it.
void FakeBingoApiService::CallBingos(const Api::BingoCallNotification& calls) {
    bingoCalled.Raise(std::make_shared<Api::BingoCallNotification>(calls));
}

void FakeBingoApiService::FinishRound(const Api::RoundFinishedNotification& finished) {
    roundFinished.Raise(std::make_shared<Api::RoundFinishedNotification>(finished));
}

void FakeBingoApiService::ChangeStartTime(const Api::RoundStartTimeChanged& change) {
    roundStartTimeChanged.Raise(std::make_shared<Api::RoundStartTimeChanged>(change));
}

}  // namespace Tovak::BingoClient::Testing
