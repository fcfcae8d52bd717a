#include "bingo/BingoService.h"

#include <algorithm>

#include "bingo/CardViewModel.h"
#include "bingo/WeakMiniGameControl.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "net/IBingoApiService.h"
#include "net/ILiveShowViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "protocol/RoundPushExtensions.h"
#include "protocol/RoundRulesExtensions.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "room/contracts/IGiftService.h"

namespace Tovak::BingoClient {

namespace {

const Core::IClock& MainClock() {
    return Core::FrameLoop::Main().Clock();
}

}  // namespace

BingoService::BingoService(BingoServiceDependencies dependencies)
    : services_(std::move(dependencies)),
      roundData_(services_.FileStorage, MainClock()),
      miniGame_(state_, RoundMiniGameDependencies{services_.PostTutorial, services_.Collections}),
      wins_(state_, *this,
            RoundWinsDependencies{services_.GenericPopUps, services_.Audio, services_.Multipliers,
                                  services_.Events, services_.PostTutorial, services_.Application}),
      cellPrizes_(
          state_, *this, wins_,
          RoundCellPrizesDependencies{services_.BingoApi, services_.PostTutorial, services_.Audio,
                                      services_.GenericPopUps, services_.Events, services_.GoldenBallDrop}),
      boosters_(state_, *this, cellPrizes_,
                RoundBoostersDependencies{services_.BingoApi, services_.Inventory, services_.PostTutorial,
                                          services_.Events, services_.GenericPopUps}),
      luckyDaub_(state_, *this, wins_, cellPrizes_, boosters_,
                 RoundLuckyDaubDependencies{services_.BingoApi, services_.Multipliers,
                                            services_.TransparentLoadingScreen, services_.LuckyDaub,
                                            services_.Inventory, services_.GenericPopUps,
                                            services_.Statistics, services_.Events, services_.Audio}),
      bingoCalls_(state_, *this, wins_, cellPrizes_,
                  RoundBingoCallsDependencies{services_.BingoApi, services_.PostTutorial, services_.Inventory,
                                              services_.BadBingoPrevention, services_.GenericPopUps,
                                              services_.WaitingFlows, services_.Audio, services_.Statistics,
                                              services_.Events, services_.IsBadBingoDenied}),
      cardChanged_(state_.CardChanged.Connect([this] { miniGame_.UpdateMiniGameState(); })) {}

BingoService::~BingoService() = default;

void BingoService::Initialize() {
    AService::Initialize();
    Rx::Disposable::Create([this] { miniGame_.Stop(); }).AddTo(*DisposeWithService);
    state_.BingoLeft.AsDisposable().AddTo(*DisposeWithService);
    state_.IsRoundFinishRoutineInProgress.AsDisposable().AddTo(*DisposeWithService);

    Net::IBingoApiService& api = *services_.BingoApi;
    connections_.push_back(api.GameJoined().Connect([this](const auto& state) { OnGameJoined(state); }));
    connections_.push_back(api.BallCalled().Connect([this](const auto& ball) { OnBallCalled(ball); }));
    connections_.push_back(api.BingoCalled().Connect([this](const auto& calls) { OnBingoCalled(calls); }));
    connections_.push_back(api.RoundFinished().Connect([this](const auto& end) { OnRoundFinished(end); }));
    connections_.push_back(
        api.RoundStartTimeChanged().Connect([this](const auto& change) { OnRoundStartTimeChanged(change); }));
    connections_.push_back(
        services_.Inventory->InventoryChanged().Connect([this] { boosters_.OnInventoryChanged(); }));
    connections_.push_back(boosters_.BoosterFired().Connect([this] { SaveClientRoundData(); }));
    connections_.push_back(bingoCalls_.ClaimCompleted().Connect([this] { SaveClientRoundData(); }));
    connections_.push_back(services_.LiveShow->LiveShowStatusChanged().Connect(
        [this](const auto& notification) { OnLiveShowStatusChanged(*notification); }));
    connections_.push_back(services_.AutoDaub->AutoDaubStateChanged().Connect(
        [this](bool active) { OnAutoDaubStateChanged(active); }));
    connections_.push_back(
        services_.Container->ConnectionLost().Connect([this] { DisposeNextBallCallDue(); }));
    if (Core::FrameLoop* loop = Core::FrameLoop::Current()) {
        connections_.push_back(loop->Paused().Connect([this] { DisposeNextBallCallDue(); }));
        connections_.push_back(loop->Resumed().Connect([this] { ScheduleNextBallCallDue(); }));
        connections_.push_back(loop->Quitting().Connect([this] { roundData_.Flush(); }));
        // A frame's daubs are written together once the frame's work is done.
        Rx::Observable<>::EveryLateUpdate()
            .Subscribe([this](std::int64_t) { roundData_.Flush(); })
            .AddTo(*DisposeWithService);
    }

    Rx::Disposable::Create([this] {
        roundData_.Flush();
        connections_.clear();
        services_.PostTutorial->DisposeHand();
        std::vector<int> zeroed(services_.Multipliers->DisabledMultipliers().size(), 0);
        services_.Multipliers->SetDisabledMultipliers(std::move(zeroed));
        ClearCardsMap();
        DisposeNextBallCallDue();
        daubCellDispose_.Dispose();
    }).AddTo(*DisposeWithService);

    services_.WaitingFlows->SetupMiniGameControls(
        std::make_shared<WeakMiniGameControl>(miniGame_, alive_.Token()));
    services_.WaitingFlows->SetupShowGameApi(services_.ShowGameApi);
    services_.WaitingFlows->SetupBingoViewModel(services_.BingoPopUps);
}

void BingoService::Dispose() {
    AService::Dispose();
}

std::optional<std::string> BingoService::RoundId() const {
    return state_.RoundId();
}

const Api::RoundRules* BingoService::RoundRules() const {
    return state_.RoundRules();
}

int BingoService::ScheduledRoundCardsCount() const {
    if (!state_.ScheduledRound) {
        return 0;
    }
    return static_cast<int>(std::count_if(
        state_.CardsMap.begin(), state_.CardsMap.end(),
        [this](const auto& entry) { return entry.second->RoundId() == state_.ScheduledRound->round_id(); }));
}

bool BingoService::IsLateRoundJoinBingoThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    if (rules == nullptr) {
        return false;
    }
    return Api::RoundRulesExtensions::GetBingoThreshold(
               state_.BingoPool, rules->join_active_round_threshold()) < state_.BingoLeft.Value();
}

bool BingoService::IsPostFtueJoinBingoThresholdValid() const {
    return Api::RoundRulesExtensions::GetBingoThreshold(state_.BingoPool, 25) < state_.BingoLeft.Value();
}

bool BingoService::IsAutoplayBingoCallThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    const int percent = rules != nullptr ? rules->autoplay_bingo_call_threshold() : 0;
    return state_.BingoLeft.Value() < Api::RoundRulesExtensions::GetBingoThreshold(state_.BingoPool, percent);
}

bool BingoService::IsLastWinnersThresholdValid() const {
    return state_.BingoLeft.Value() < Api::RoundRulesExtensions::GetBingoThreshold(state_.BingoPool, 50);
}

bool BingoService::ShowLateRoundJoinPopup() const {
    const Api::RoundRules* rules = RoundRules();
    const int level = services_.Inventory->Level().Value();
    return level >= (rules != nullptr ? rules->do_not_show_popup_until_level() : 0);
}

bool BingoService::IsUiOverlapped() const {
    return isSlotLobbyOpen_ || services_.Gifts->IsPanelOpen();
}

Api::GameType BingoService::GameType() const {
    const auto game = services_.Application->CurrentRoomGame();
    return game ? game->GameType : Api::game_type_regular;
}

bool BingoService::IsNewbieRoom() const {
    const auto game = services_.Application->CurrentRoomGame();
    return game && game->IsNewbie;
}

void BingoService::CardsSideChanged(bool cardsOnLeftPosition) {
    services_.PostTutorial->SetCardsPosition(cardsOnLeftPosition);
}

std::vector<std::shared_ptr<ICardViewModel>> BingoService::GetCards(bool isBuddy) const {
    return state_.GetCards(isBuddy);
}

void BingoService::OnLiveShowStatusChanged(const Api::LiveShowNotification& notification) {
    state_.IsLiveShow = Api::RoundPushExtensions::IsShowOnAir(notification.status()).value_or(false);
}

void BingoService::UpdateCardState(const std::shared_ptr<CardViewModel>& card) {
    state_.UpdateCardState(card);
}

void BingoService::UpdateGameState() {
    services_.Container->SetGameState(state_.BallCalls.Count() > 0 ? BingoClient::GameState::InGame
                                                                   : BingoClient::GameState::WaitingToStart);
}

bool BingoService::AreThereAnyPlayableCards() const {
    return state_.AreThereAnyPlayableCards();
}

bool BingoService::HasPlayerParticipatedInRound(std::string_view roundId,
                                                const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [roundId](const auto& card) { return card->RoundId() == roundId; });
}

bool BingoService::HasPlayerWonInRound(const std::vector<Api::RewardWinner>& rewardWinners) {
    const std::string& playerId = Framework::Config::PlayerId();
    return std::any_of(
        rewardWinners.begin(), rewardWinners.end(),
        [&playerId](const Api::RewardWinner& winner) { return winner.player_id() == playerId; });
}

std::vector<Application::CollectionCellPrize> BingoService::GetCollectionCellPrizes(
    const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    std::vector<Application::CollectionCellPrize> prizes;
    for (const auto& card : cards) {
        for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
            if (!prize.collection_item_id().empty()) {
                prizes.push_back({std::make_shared<const Api::CellPrize>(prize), card->IsBuddy()});
            }
        }
    }
    return prizes;
}

std::vector<std::shared_ptr<CardViewModel>> BingoService::CardModels() const {
    return state_.CardModels();
}

}  // namespace Tovak::BingoClient
