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
      boosterCoolDownEndTime_(Core::DateTime::MinValue()) {}

// The timers hold the service by a plain pointer: they end with it even when it was never disposed.
BingoService::~BingoService() {
    roundStartNotification_.Dispose();
    firstRoundJoinedStep_.Dispose();
}

void BingoService::Initialize() {
    AService::Initialize();
    Rx::Disposable::Create([this] {
        roundStartNotification_.Dispose();
        firstRoundJoinedStep_.Dispose();
    }).AddTo(*DisposeWithService);
    bingoLeft_.AsDisposable().AddTo(*DisposeWithService);
    isRoundFinishRoutineInProgress_.AsDisposable().AddTo(*DisposeWithService);

    Net::IBingoApiService& api = *services_.BingoApi;
    connections_.push_back(api.GameJoined().Connect([this](const auto& state) { OnGameJoined(state); }));
    connections_.push_back(api.BallCalled().Connect([this](const auto& ball) { OnBallCalled(ball); }));
    connections_.push_back(api.BingoCalled().Connect([this](const auto& calls) { OnBingoCalled(calls); }));
    connections_.push_back(api.RoundFinished().Connect([this](const auto& end) { OnRoundFinished(end); }));
    connections_.push_back(
        api.RoundStartTimeChanged().Connect([this](const auto& change) { OnRoundStartTimeChanged(change); }));
    connections_.push_back(services_.Inventory->InventoryChanged().Connect([this] { OnInventoryChanged(); }));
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

    std::shared_ptr<Framework::IControlMinigame> self = shared_from_this();
    services_.WaitingFlows->SetupMiniGameControls(std::make_shared<WeakMiniGameControl>(self));
    services_.WaitingFlows->SetupShowGameApi(services_.ShowGameApi);
    services_.WaitingFlows->SetupBingoViewModel(services_.BingoPopUps);
}

void BingoService::Dispose() {
    AService::Dispose();
}

std::optional<std::string> BingoService::RoundId() const {
    if (!round_) {
        return std::nullopt;
    }
    return round_->round_id();
}

const Api::RoundRules* BingoService::RoundRules() const {
    return round_ && round_->has_round_rules() ? &round_->round_rules() : nullptr;
}

int BingoService::ScheduledRoundCardsCount() const {
    if (!scheduledRound_) {
        return 0;
    }
    return static_cast<int>(std::count_if(cardsMap_.begin(), cardsMap_.end(), [this](const auto& entry) {
        return entry.second->RoundId() == scheduledRound_->round_id();
    }));
}

bool BingoService::IsLateRoundJoinBingoThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    if (rules == nullptr) {
        return false;
    }
    return Api::RoundRulesExtensions::GetBingoThreshold(bingoPool_, rules->join_active_round_threshold()) <
           bingoLeft_.Value();
}

bool BingoService::IsPostFtueJoinBingoThresholdValid() const {
    return Api::RoundRulesExtensions::GetBingoThreshold(bingoPool_, 25) < bingoLeft_.Value();
}

bool BingoService::IsAutoplayBingoCallThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    const int percent = rules != nullptr ? rules->autoplay_bingo_call_threshold() : 0;
    return bingoLeft_.Value() < Api::RoundRulesExtensions::GetBingoThreshold(bingoPool_, percent);
}

bool BingoService::IsLastWinnersThresholdValid() const {
    return bingoLeft_.Value() < Api::RoundRulesExtensions::GetBingoThreshold(bingoPool_, 50);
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
    std::vector<std::shared_ptr<ICardViewModel>> cards;
    std::copy_if(cards_.begin(), cards_.end(), std::back_inserter(cards),
                 [isBuddy](const auto& card) { return card->IsBuddy() == isBuddy; });
    return cards;
}

void BingoService::OnLiveShowStatusChanged(const Api::LiveShowNotification& notification) {
    isLiveShow_ = Api::RoundPushExtensions::IsShowOnAir(notification.status()).value_or(false);
}

void BingoService::UpdateCardState(const std::shared_ptr<CardViewModel>& card) {
    cardStateUpdated_.Raise(card);
    card->UpdateCardState();
    UpdateMiniGameState();
}

void BingoService::UpdateGameState() {
    services_.Container->SetGameState(ballCalls_.Count() > 0 ? BingoClient::GameState::InGame
                                                             : BingoClient::GameState::WaitingToStart);
}

bool BingoService::AreThereAnyPlayableCards() const {
    return std::any_of(cards_.begin(), cards_.end(),
                       [](const auto& card) { return card->CardState() == Api::playable; });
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
    std::vector<std::shared_ptr<CardViewModel>> models;
    models.reserve(cardsMap_.size());
    for (const auto& [id, card] : cardsMap_) {
        models.push_back(card);
    }
    return models;
}

}  // namespace Tovak::BingoClient
