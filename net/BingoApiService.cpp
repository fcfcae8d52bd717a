#include "net/BingoApiService.h"

#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "net/NotificationLogLine.h"
#include "net/NotificationRoutes.h"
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
    using Bingo = BingoApiService;
    static const NotificationRoutes<Bingo> routes{
        {Api::ball_call,
         [](Bingo& bingo, const std::string& payload) {
             bingo.ballCalled_.Raise(
                 DecodeLogged<Api::BallCallNotification>(payload, "BallCallNotification - "));
             bingo.StartDaubTimerIfNeeded();
         }},
        {Api::round_finished,
         [](Bingo& bingo, const std::string& payload) {
             bingo.roundFinished_.Raise(
                 DecodeLogged<Api::RoundFinishedNotification>(payload, "RoundFinishedNotification - "));
             bingo.StartDaubTimerIfNeeded();
         }},
        {Api::stream_entry_notification, RaiseLogged<Api::StreamEntryHostNotification>(
                                             "Stream Entry Received - ", &Bingo::streamHostEntered_)},
        {Api::start_stream_host_notification,
         RaiseLogged<Api::StartStreamHostNotification>("Stream Start Received - ", &Bingo::hostCanStart_)},
        {Api::stop_stream_host_notification,
         RaiseLogged<Api::StopStreamHostNotification>("Stream Stop Received - ", &Bingo::hostMustStop_)},
        {Api::stream_queue_position_change,
         RaiseLogged<Api::StreamQueuePositionChangeNotification>("Stream Queue Position Changed - ",
                                                                 &Bingo::hostQueuePositionChanged_)},
        {Api::round_start_time_changed_notification,
         RaiseLogged<Api::RoundStartTimeChanged>("Round Start Time Changed - ",
                                                 &Bingo::roundStartTimeChanged_)},
        {Api::live_show_game_notification, RaiseLogged<Api::LiveShowGameNotification>(
                                               "LiveShowGameNotification - ", &Bingo::showGameTriggered_)},
        {Api::live_show_game_winners_notification,
         RaiseLogged<Api::LiveShowGameWinnersNotification>("LiveShowGameWinnersNotification - ",
                                                           &Bingo::showGameRewarded_)},
        {Api::live_show_game_result_notification,
         RaiseLogged<Api::LiveShowGameResultNotification>("LiveShowGameResultNotification - ",
                                                          &Bingo::showGameCompleted_)},
        {Api::live_show_game_scheduled_notification,
         RaiseLogged<Api::LiveShowGameScheduledNotification>("LiveShowGameScheduledNotification - ",
                                                             &Bingo::showGameScheduled_)},
    };
    if (!routes.Dispatch(*this, type, payload)) {
        WarnUnroutedNotification(ClassName(), type);
    }
    return true;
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
