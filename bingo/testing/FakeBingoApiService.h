/*
 * Stands in for the room's network connection so that a test can play the server. Code under test
 * connects handlers through the interface's event getters and sends its requests through the
 * overridden calls. The test pushes messages into the same event objects and afterwards reads what
 * was sent. Replies are optional members which the test fills before the call that needs them,
 * while the two yes-or-no calls answer from plain flags. All state is public and belongs to one
 * instance, so nothing carries over between two fakes unless the test makes them share `calls`.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsData.h"
#include "net/IBingoApiService.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient::Testing {

// The bingo API of a room, scripted by the test: it raises the five round events (Join, CallBall, ...)
// and answers each call with the reply the test set (an empty stream when none is set). Every call is
// recorded as a line in calls ("DaubCell(card-1, 7, 12, 3, false, false)": card, cell, number, balls
// called, booster daub, force send; "BingoCall(round-1, card-1)"), which a test may share with other
// fakes, and the requests are kept whole.
class FakeBingoApiService final : public Net::IBingoApiService {
public:
    // One daub as it was sent: the message together with the two arguments that travel beside it
    // and are not part of it. Tests pick out the daubs of one card by `request.card_id()`.
    struct Daub {
        Api::DaubCellRequest request;
        // Empty means that the daub came without analytics, which stays distinct from analytics
        // data with default fields.
        std::optional<Framework::AnalyticsData> analytics;
        bool forceSend = false;
    };

    // Hands out the public member itself, by reference. A handler connected here is therefore
    // reached when the test raises `gameJoined`; the four getters below work the same way.
    Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() override { return gameJoined; }
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled;
    }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled;
    }
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&>& RoundFinished() override {
        return roundFinished;
    }
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&>& RoundStartTimeChanged() override {
        return roundStartTimeChanged;
    }

    Net::ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(
        const std::string& roundId, const Api::PurchaseCardRequest& request) override;
    Net::ApiReply<Api::BingoCallResponse> BingoCall(const std::string& roundId,
                                                    const Api::BingoCallRequest& request) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    // Answers a bare stream instead of an ApiReply, so its scripted reply below has a type of its
    // own.
    Rx::Observable<Rx::Unit> UpdatePlayerState() override;
    // Answers at once with a bool, not with a stream, so the test scripts it through
    // `daubCellAnswer`. A daub that should fail needs that flag set to false before the call.
    bool DaubCell(const Api::DaubCellRequest& request, std::optional<Framework::AnalyticsData> analytics,
                  bool forceSend) override;
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                          const Api::ApplyBoosterRequest& request) override;
    // Shares its request and response types with LuckyBingoCall but has a separate reply member,
    // so a test can let one succeed while the other fails.
    Net::ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    Net::ApiReply<Api::GetNextBoosterResponse> GetNextBooster() override;
    // Takes loose arguments instead of a request message, and none of the request lists below has
    // a type for them. Tests have the line in `calls` to go by.
    Net::ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string& roundId,
                                                                  const std::string& cardId,
                                                                  const Api::BitArray& daubs) override;
    Net::ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string& roundId,
                                                                   const std::string& cardId,
                                                                   const Api::BitArray& daubs) override;
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override;

    // Raise the round events with the message given, as the room connection does.
    void Join(const Api::RoundState& state);
    // The event carries a shared pointer while this takes a plain message, so a test can pass a
    // temporary such as MakeBall(1, {}, 10, "round-1").
    void CallBall(const Api::BallCallNotification& ball);
    void CallBingos(const Api::BingoCallNotification& calls);
    // A default-constructed message is accepted too and stands for a round end that names no next
    // round.
    void FinishRound(const Api::RoundFinishedNotification& finished);
    void ChangeStartTime(const Api::RoundStartTimeChanged& change);

    // The object behind GameJoined(). Subscribers hold on to it by reference, so the fake has to
    // stay alive while they may still connect.
    Core::Event<const std::shared_ptr<Api::RoundState>&> gameJoined;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled;
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&> roundFinished;
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&> roundStartTimeChanged;

    // The replies; unset ones answer an empty stream.
    std::optional<Net::ApiReply<Api::PurchaseCardResponse>> purchaseCardPackageReply;
    // Kept apart from `executeInstantWinBoosterReply`, which has the same type, so that an
    // ordinary bingo call and an instant win can be answered differently in one test.
    std::optional<Net::ApiReply<Api::BingoCallResponse>> bingoCallReply;
    std::optional<Net::ApiReply<Api::ApplyLuckyRocketResponse>> luckyBingoCallReply;
    std::optional<Rx::Observable<Rx::Unit>> updatePlayerStateReply;
    std::optional<Net::ApiReply<Api::ApplyBoosterResponse>> applyBoosterReply;
    std::optional<Net::ApiReply<Api::ApplyLuckyRocketResponse>> applyLuckyDaubReply;
    std::optional<Net::ApiReply<Api::GetNextBoosterResponse>> getNextBoosterReply;
    std::optional<Net::ApiReply<Api::CollectRewardsResponse>> executeCoinBoosterReply;
    std::optional<Net::ApiReply<Api::BingoCallResponse>> executeInstantWinBoosterReply;
    // A plain flag, not an optional: the call must return a value even when the test has set
    // nothing, and then it is true.
    bool daubCellAnswer = true;
    bool isBoosterApplicableAnswer = true;

    // Holds the daubs of all cards together, so a test about one card has to filter by card id.
    std::vector<Daub> daubs;
    std::vector<Api::PurchaseCardRequest> purchaseRequests;
    std::vector<Api::BingoCallRequest> bingoCallRequests;
    // The one list with the request type that LuckyBingoCall and ApplyLuckyDaub have in common;
    // the names in `calls` tell the two apart.
    std::vector<Api::ApplyLuckyRocketRequest> luckyRocketRequests;
    std::vector<Api::ApplyBoosterRequest> boosterRequests;
    // Starts as a list of its own. Assigning another fake's pointer puts the lines of both into
    // one sequence, which lets a test check the order between them. Assign it before the calls
    // that matter, as lines already written stay in the old list.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient::Testing
