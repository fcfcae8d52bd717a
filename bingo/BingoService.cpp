/*
 * Connects the parts of a round to each other and to the outside. Initialize subscribes to the
 * server's pushes, the neighbouring services and the frame loop, and forwards each event to the
 * part that handles it; some parts also raise events that are answered by another part. All of
 * them work on the shared state_ and services_. Stop, which runs when the service is disposed,
 * saves what is pending, drops the subscriptions and then clears the parts.
 */
#include "bingo/BingoService.h"

#include "bingo/WeakMiniGameControl.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "net/IBingoApiService.h"
#include "net/ILiveShowViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "protocol/RoundPushExtensions.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {

// The bases receive *this before BingoService's own members exist, so they may keep the reference
// but not use those members yet. The state_ is inherited and therefore ready when cardChanged_
// connects. That connection is held apart from connections_, so Stop does not drop it.
BingoService::BingoService(BingoServiceDependencies dependencies)
    : RoundParts(std::move(dependencies), *this),
      RoundViewModel(static_cast<RoundParts&>(*this)),
      cardChanged_(state_.CardChanged.Connect([this] { miniGame_.UpdateMiniGameState(); })) {}

BingoService::~BingoService() = default;

void BingoService::Initialize() {
    AService::Initialize();
    Rx::Disposable::Create([this] { miniGame_.Stop(); }).AddTo(*DisposeWithService);
    state_.BingoLeft.AsDisposable().AddTo(*DisposeWithService);
    state_.IsRoundFinishRoutineInProgress.AsDisposable().AddTo(*DisposeWithService);

    Net::IBingoApiService& api = *services_.BingoApi;
    // The handlers capture this, so their connections are kept in connections_, which Stop clears.
    connections_.push_back(
        api.GameJoined().Connect([this](const auto& state) { joining_.OnGameJoined(state); }));
    connections_.push_back(api.BallCalled().Connect([this](const auto& ball) { balls_.OnBallCalled(ball); }));
    connections_.push_back(
        api.BingoCalled().Connect([this](const auto& calls) { balls_.OnBingoCalled(calls); }));
    connections_.push_back(
        api.RoundFinished().Connect([this](const auto& end) { finish_.OnRoundFinished(end); }));
    connections_.push_back(api.RoundStartTimeChanged().Connect(
        [this](const auto& change) { startTimes_.OnRoundStartTimeChanged(change); }));
    connections_.push_back(
        services_.Inventory->InventoryChanged().Connect([this] { boosters_.OnInventoryChanged(); }));
    // The parts' events that need the work of another part, connected at the point the work is due.
    connections_.push_back(boosters_.BoosterFired().Connect([this] { clientData_.Save(); }));
    connections_.push_back(bingoCalls_.ClaimCompleted().Connect([this] { clientData_.Save(); }));
    connections_.push_back(
        joining_.RoundJoined().Connect([this] { cardShop_.ReportUnknownPurchaseOutcome(); }));
    // The finish part announces that the routine is due, and the service starts it through its own
    // RunRoundFinishRoutine.
    connections_.push_back(finish_.RoutineDue().Connect(
        [this](const auto& notification, int bingosWon) { RunRoundFinishRoutine(notification, bingosWon); }));
    connections_.push_back(services_.LiveShow->LiveShowStatusChanged().Connect(
        [this](const auto& notification) { OnLiveShowStatusChanged(*notification); }));
    connections_.push_back(services_.AutoDaub->AutoDaubStateChanged().Connect(
        [this](bool active) { balls_.OnAutoDaubStateChanged(active); }));
    connections_.push_back(
        services_.Container->ConnectionLost().Connect([this] { balls_.DisposeNextBallCallDue(); }));
    // There may be no current frame loop. Pausing, resuming and the flush in each frame are then
    // not handled, and the flush in Stop is the only one this class makes.
    if (Core::FrameLoop* loop = Core::FrameLoop::Current()) {
        connections_.push_back(loop->Paused().Connect([this] { balls_.DisposeNextBallCallDue(); }));
        connections_.push_back(loop->Resumed().Connect([this] { balls_.ScheduleNextBallCallDue(); }));
        // Writes what is pending at once, without waiting for another late update.
        connections_.push_back(loop->Quitting().Connect([this] { clientData_.Flush(); }));
        // A frame's daubs are written together once the frame's work is done.
        Rx::Observable<>::EveryLateUpdate()
            .Subscribe([this](std::int64_t) { clientData_.Flush(); })
            .AddTo(*DisposeWithService);
    }

    Rx::Disposable::Create([this] { Stop(); }).AddTo(*DisposeWithService);

    // WaitingFlows is an outside service and may hold the control longer than the round lives, so
    // the control gets a liveness token along with the mini game.
    services_.WaitingFlows->SetupMiniGameControls(
        std::make_shared<WeakMiniGameControl>(miniGame_, alive_.Token()));
    services_.WaitingFlows->SetupShowGameApi(services_.ShowGameApi);
    services_.WaitingFlows->SetupBingoViewModel(services_.BingoPopUps);
}

void BingoService::Stop() {
    // Flushes first, while the cards are still in the map.
    clientData_.Flush();
    // Drops the subscriptions before the teardown below, so that no push reaches a part that is
    // half cleared.
    connections_.clear();
    services_.PostTutorial->DisposeHand();
    // Keeps the length of the list and sets each entry to zero: {2, 0, 5} becomes {0, 0, 0}.
    std::vector<int> zeroed(services_.Multipliers->DisabledMultipliers().size(), 0);
    services_.Multipliers->SetDisabledMultipliers(std::move(zeroed));
    joining_.ClearCardsMap();
    balls_.DisposeNextBallCallDue();
    daubs_.Stop();
}

void BingoService::Dispose() {
    AService::Dispose();
}

void BingoService::OnLiveShowStatusChanged(const Api::LiveShowNotification& notification) {
    // A status that yields no on-air answer counts as not live.
    state_.IsLiveShow = Api::RoundPushExtensions::IsShowOnAir(notification.status()).value_or(false);
}

void BingoService::RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                                         int bingosWon) {
    finish_.RunRoundFinishRoutine(notification, bingosWon);
}

}  // namespace Tovak::BingoClient
