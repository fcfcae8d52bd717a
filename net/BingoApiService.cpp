#include "net/BingoApiService.h"

#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "net/NotificationLogLine.h"
#include "net/PathSegment.h"
#include "net/RoomNotification.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/ExecuteBoosterRequest.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/LiveShowGameAnswerRequest.pb.h"
#include "protocol/api/LiveShowGameAnswerResponse.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/SlotGameSpinRequest.pb.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"

namespace Tovak::Net {

namespace {

using Framework::HttpApiMethod;
using Framework::Log;

template <class T>
std::shared_ptr<T> DecodeAndLog(const std::string& payload, std::string_view prefix) {
    auto message = DecodeNotification<T>(payload);
    Log::Info(NotificationLogLine{prefix, message});
    return message;
}

std::shared_ptr<Api::ExecuteBoosterRequest> ExecuteBoosterRequest(std::string boosterName,
                                                                  const std::string& cardId,
                                                                  const Api::BitArray& daubs) {
    auto request = std::make_shared<Api::ExecuteBoosterRequest>();
    request->set_booster_name(std::move(boosterName));
    request->set_card_id(cardId);
    for (const bool daub : daubs) {
        request->add_daubs(daub);
    }
    return request;
}

std::string RoundPath(const std::string& roundId, std::string_view action) {
    return "rounds/" + PathSegment(roundId) + "/" + std::string(action);
}

}  // namespace

BingoApiService::BingoApiService(RoomApiServices room, BingoApiServices bingo, WebSocketOptions options)
    : RoomApiService("BingoApiService", std::move(room), std::move(options)), bingo_(std::move(bingo)) {}

BingoApiService::~BingoApiService() = default;

void BingoApiService::Initialize() {
    RoomApiService::Initialize();
    auto copyMiniGameEnabled = [this] {
        const auto config = ApplicationApiService() ? ApplicationApiService()->BaseClientConfig() : nullptr;
        if (config) {
            isMiniGameEnabled_ = config->IsMiniGameEnabled;
        }
    };
    if (ApplicationApiService()) {
        auto connection = std::make_shared<Core::EventConnection>(
            ApplicationApiService()->BaseClientConfigUpdated().Connect(copyMiniGameEnabled));
        DisposeWithService->Add(Rx::Disposable::Create([connection] { connection->Disconnect(); }));
    }
    copyMiniGameEnabled();
    Core::Random& random =
        bingo_.random ? *bingo_.random : *(bingo_.random = std::make_shared<Core::Random>());
    daubFlushPeriod_ = Core::TimeSpan::FromSeconds(random.Range(0.0f, MaxDaubFlushSeconds));
}

void BingoApiService::Dispose() {
    // The socket goes first: its unwritten daub frames come back to the queue, which is then given up.
    RoomApiService::Dispose();
    GiveUpDaubs();
    daubsAlive_.Kill();
}

bool BingoApiService::ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) {
    if (!IsGameJoined()) {
        return false;
    }
    if (RoomApiService::ParseMessage(type, payload)) {
        return true;
    }
    switch (type) {
        case Api::ball_call:
            ballCalled_.Raise(DecodeAndLog<Api::BallCallNotification>(payload, "BallCallNotification - "));
            StartDaubTimerIfNeeded();
            return true;
        case Api::round_finished:
            roundFinished_.Raise(
                DecodeAndLog<Api::RoundFinishedNotification>(payload, "RoundFinishedNotification - "));
            StartDaubTimerIfNeeded();
            return true;
        case Api::stream_entry_notification:
            streamHostEntered_.Raise(
                DecodeAndLog<Api::StreamEntryHostNotification>(payload, "Stream Entry Received - "));
            return true;
        case Api::start_stream_host_notification:
            hostCanStart_.Raise(
                DecodeAndLog<Api::StartStreamHostNotification>(payload, "Stream Start Received - "));
            return true;
        case Api::stop_stream_host_notification:
            hostMustStop_.Raise(
                DecodeAndLog<Api::StopStreamHostNotification>(payload, "Stream Stop Received - "));
            return true;
        case Api::stream_queue_position_change:
            hostQueuePositionChanged_.Raise(DecodeAndLog<Api::StreamQueuePositionChangeNotification>(
                payload, "Stream Queue Position Changed - "));
            return true;
        case Api::round_start_time_changed_notification:
            roundStartTimeChanged_.Raise(
                DecodeAndLog<Api::RoundStartTimeChanged>(payload, "Round Start Time Changed - "));
            return true;
        case Api::live_show_game_notification:
            showGameTriggered_.Raise(
                DecodeAndLog<Api::LiveShowGameNotification>(payload, "LiveShowGameNotification - "));
            return true;
        case Api::live_show_game_winners_notification:
            showGameRewarded_.Raise(DecodeAndLog<Api::LiveShowGameWinnersNotification>(
                payload, "LiveShowGameWinnersNotification - "));
            return true;
        case Api::live_show_game_result_notification:
            showGameCompleted_.Raise(DecodeAndLog<Api::LiveShowGameResultNotification>(
                payload, "LiveShowGameResultNotification - "));
            return true;
        case Api::live_show_game_scheduled_notification:
            showGameScheduled_.Raise(DecodeAndLog<Api::LiveShowGameScheduledNotification>(
                payload, "LiveShowGameScheduledNotification - "));
            return true;
        default:
            throw std::out_of_range(
                "Specified argument was out of the range of valid values. (Parameter 'type')\n"
                "Actual value was " +
                std::to_string(static_cast<int>(type)) + ".");
    }
}

void BingoApiService::ProcessBatchedNotification(const std::shared_ptr<Api::BatchedNotification>& batched) {
    RoomApiService::ProcessBatchedNotification(batched);
    if (batched->has_bingo_call_notification()) {
        RaiseIsolated(bingoCalled_, std::shared_ptr<Api::BingoCallNotification>(
                                        batched, batched->mutable_bingo_call_notification()));
    }
    if (batched->has_round_start_time_changed()) {
        auto changed =
            std::shared_ptr<Api::RoundStartTimeChanged>(batched, batched->mutable_round_start_time_changed());
        Log::Info(NotificationLogLine{"Round Start Time Changed - ", changed});
        RaiseIsolated(roundStartTimeChanged_, changed);
    }
}

ApiReply<Api::PurchaseCardResponse> BingoApiService::PurchaseCardPackage(
    const std::string& roundId, const Api::PurchaseCardRequest& request) {
    return Rx::Observable<>::Defer([session = ApplicationApiService(), roundId,
                                    body = std::make_shared<Api::PurchaseCardRequest>(request)] {
        return session->SendSpendingRequest<Api::PurchaseCardResponse>(
            RoundPath(roundId, "purchase-card-package"), body);
    });
}

ApiReply<Api::BingoCallResponse> BingoApiService::BingoCall(const std::string& roundId,
                                                            const Api::BingoCallRequest& request) {
    return Rx::Observable<>::Defer([session = ApplicationApiService(), roundId, request] {
        return session->SendApiRequest<Api::BingoCallResponse>(RoundPath(roundId, "bingo-call"), request,
                                                               HttpApiMethod::POST);
    });
}

ApiReply<Api::ApplyLuckyRocketResponse> BingoApiService::LuckyBingoCall(
    const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) {
    return ApplicationApiService()->LuckyBingoCall(roundId, request);
}

Rx::Observable<Rx::Unit> BingoApiService::UpdatePlayerState() {
    return bingo_.updateInventory ? bingo_.updateInventory() : Rx::Observable<>::ReturnUnit();
}

ApiReply<Api::ApplyBoosterResponse> BingoApiService::ApplyBooster(const std::string& roundId,
                                                                  const Api::ApplyBoosterRequest& request) {
    // A time-out fails the call like any other failure: the booster may have been applied on the server, so
    // nothing is taken out of the inventory here.
    return ApplicationApiService()->ApplyBooster(roundId, request);
}

ApiReply<Api::ApplyLuckyRocketResponse> BingoApiService::ApplyLuckyDaub(const std::string& /*roundId*/,
                                                                        const Api::ApplyLuckyRocketRequest&) {
    return Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>());
}

ApiReply<Api::GetNextBoosterResponse> BingoApiService::GetNextBooster() {
    throw std::logic_error("GetNextBooster is not implemented for BingoApiService");
}

ApiReply<Api::CollectRewardsResponse> BingoApiService::ExecuteCoinBooster(const std::string& roundId,
                                                                          const std::string& cardId,
                                                                          const Api::BitArray& daubs) {
    return Rx::Observable<>::Defer([session = ApplicationApiService(), roundId,
                                    body = ExecuteBoosterRequest("coins_booster", cardId, daubs)] {
        return session->SendSpendingRequest<Api::CollectRewardsResponse>(
            RoundPath(roundId, "execute-booster"), body);
    });
}

ApiReply<Api::BingoCallResponse> BingoApiService::ExecuteInstantWinBooster(const std::string& roundId,
                                                                           const std::string& cardId,
                                                                           const Api::BitArray& daubs) {
    auto body = ExecuteBoosterRequest("instant_win", cardId, daubs);
    body->set_player_level(Services().inventory ? Services().inventory->Level().Value() : 0);
    return Rx::Observable<>::Defer([session = ApplicationApiService(), roundId, body = std::move(body)] {
        return session->SendSpendingRequest<Api::BingoCallResponse>(RoundPath(roundId, "execute-booster"),
                                                                    body);
    });
}

bool BingoApiService::IsBoosterApplicable(Api::ItemId, int) {
    throw std::logic_error("IsBoosterApplicable is not implemented for BingoApiService");
}

Rx::Observable<Rx::Unit> BingoApiService::SendShowGameAnswer(const std::string& liveShowGameId,
                                                             const std::string& liveShowGameRoundId,
                                                             int answerIndex) {
    return Rx::Observable<>::Defer(
        [session = ApplicationApiService(), liveShowGameId, liveShowGameRoundId, answerIndex] {
            auto request = std::make_shared<Api::LiveShowGameAnswerRequest>();
            // The server counts answers from 1. One answer a question: never sent again once it may have
            // reached the server.
            request->set_answer_index(answerIndex + 1);
            return session
                ->SendSpendingRequest<Api::LiveShowGameAnswerResponse>(
                    "live-show-game/" + PathSegment(liveShowGameId) + "/" + PathSegment(liveShowGameRoundId),
                    std::move(request))
                .AsUnitObservable();
        });
}

ApiReply<Api::MiniGameResponse> BingoApiService::SpinMiniGame() {
    return Rx::Observable<>::Defer([session = ApplicationApiService()] {
        return session->SendSpendingRequest<Api::MiniGameResponse>("minigame/spin");
    });
}

ApiReply<Api::SlotGameSpinResponse> BingoApiService::Spin(Api::SlotGameId slotGameId, int betPerLine) {
    auto body = std::make_shared<Api::SlotGameSpinRequest>();
    body->set_slot_game_id(slotGameId);
    body->set_bet_per_line(betPerLine);
    return Rx::Observable<>::Defer([session = ApplicationApiService(), body = std::move(body)] {
        return session->SendSpendingRequest<Api::SlotGameSpinResponse>("slots/spin", body);
    });
}

}  // namespace Tovak::Net
