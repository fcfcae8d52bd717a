#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "bingo/BingoServiceDependencies.h"
#include "bingo/ClientRoundDataStore.h"
#include "bingo/RoundBingoCalls.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundLuckyDaub.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "collections/contracts/CollectionCellPrize.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Api {
class ApplyBoosterResponse;
class ApplyLuckyRocketResponse;
class BallCallNotification;
class BingoCallResponse;
class CardFeatures;
class CellPrize;
class BingoCallNotification;
class Card;
class LiveShowNotification;
class PurchaseCardResponse;
class RewardWinner;
class Round;
class RoundFinishedNotification;
class RoundStartTimeChanged;
class RoundState;
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

class CardViewModel;

// The client side of the bingo round of the room the player is in, and the only writer of its state
// (BingoRoundState): the round and its rules, the next ("scheduled") round, the player's cards of both, the
// called balls, the bingo calls of all players, the bingos left and the round's bingo pool. Driven by the
// bingo API's round events and by the views' requests; one instance per bingo scene. Main thread only.
//
// It joins the round and keeps its state itself (BingoService.cpp, BingoServiceJoining.cpp), calls and
// daubs balls (BingoServiceBallCalls.cpp, BingoServiceDaubing.cpp), keeps start times
// (BingoServiceStartTimes.cpp), sells cards (BingoServiceCardPurchase.cpp) and ends the round
// (BingoServiceRoundFinish.cpp); the rest is in parts of their own, each with its own dependencies, which it
// composes and forwards to: the mini game (RoundMiniGame), a bingo's check and what a win sets off
// (RoundWins), the player's bingo calls and their settlement (RoundBingoCalls), the prizes on cells
// (RoundCellPrizes), the boosters (RoundBoosters) and the lucky daub (RoundLuckyDaub).
class BingoService : public Framework::AService, public IBingoViewModel, public IBoostersViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"BingoService"};
    // A tap on the purchase panel buys for the current round, without asking, only while fewer balls are
    // called.
    static constexpr int RoundEntryClosedBallCall = 5;

    explicit BingoService(BingoServiceDependencies dependencies);
    ~BingoService() override;
    BingoService(const BingoService&) = delete;
    BingoService& operator=(const BingoService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // IBingoViewModel
    Core::Event<const BingoCallList&, int>& BingoCallsInitialized() override {
        return state_.BingoCallsInitialized;
    }
    Core::Event<const Api::BingoCall&>& BingoCallAdded() override { return state_.BingoCallAdded; }
    Core::Event<const std::shared_ptr<ICardViewModel>&>& CardStateUpdated() override {
        return state_.CardStateUpdated;
    }
    Core::Event<>& RoundFinished() override { return state_.RoundFinished; }
    Core::Event<bool>& RoundTimerStateChanged() override { return state_.RoundTimerStateChanged; }
    Core::Event<>& CustomShapeUpdated() override { return state_.CustomShapeUpdated; }
    std::optional<std::string> RoundId() const override;
    const Api::RoundRules* RoundRules() const override;
    Core::DateTime RoundStartTime() const override { return state_.RoundStartTime; }
    int ScheduledRoundCardsCount() const override;
    bool IsLateRoundJoinAllowed() const override { return state_.IsLateRoundJoinAllowed; }
    bool IsLateRoundJoinBingoThresholdValid() const override;
    bool IsPostFtueJoinBingoThresholdValid() const override;
    bool IsAutoplayBingoCallThresholdValid() const override;
    bool IsLastWinnersThresholdValid() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return state_.IsRoundFinishRoutineInProgress;
    }
    bool CanPlayMiniGame() const override { return miniGame_.CanPlayMiniGame(); }
    bool ShowLateRoundJoinPopup() const override;
    bool WasRoundPlayed() const override { return state_.WasRoundPlayed; }
    bool IsUiOverlapped() const override;
    Api::GameType GameType() const override;
    bool IsNewbieRoom() const override;
    CardList Cards() const override { return state_.Cards; }
    Rx::ReactiveCollection<int> BallCalls() const override { return state_.BallCalls; }
    BingoCallList BingoCalls() const override { return state_.BingoCalls; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return state_.BingoLeft; }
    CardBuyRound ChooseCardBuyRound(int packageIndex) override;
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                 bool isBuddyOn) override;
    void CallBingo(int cardIndex, bool calledBySpeechRecognition) override {
        bingoCalls_.CallBingo(cardIndex, calledBySpeechRecognition);
    }
    void ApplyLuckyDaub() override { luckyDaub_.ApplyLuckyDaub(); }
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) override {
        luckyDaub_.CallLuckyBingo(results);
    }
    void MatchPatterns(int cardIndex) override { wins_.MatchPatterns(cardIndex); }
    void DaubCell(int cardIndex, int cellIndex) override;
    bool WasNumberCalled(int number) const override { return state_.BallCallsMap.contains(number); }
    void SetSlotLobbyOpen(bool isOpen) override { isSlotLobbyOpen_ = isOpen; }
    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const override;
    void CardsSideChanged(bool cardsOnLeftPosition) override;
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override;

    // IBoostersViewModel, forwarded to the booster part.
    int DaubsDoneForBooster() const override { return boosters_.DaubsDoneForBooster(); }
    Core::DateTime BoosterCoolDownEndTime() const override { return boosters_.BoosterCoolDownEndTime(); }
    const Api::Booster* NextBooster() const override { return boosters_.NextBooster(); }
    Core::Event<>& BoosterProgressUpdated() override { return boosters_.BoosterProgressUpdated(); }
    Core::Event<const CardEffects*>& ApplyBoosterToCards() override {
        return boosters_.ApplyBoosterToCards();
    }
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*>& ApplyLuckyDaubToCards()
        override {
        return boosters_.ApplyLuckyDaubToCards();
    }
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int>& BoosterAppliedToCardCell()
        override {
        return boosters_.BoosterAppliedToCardCell();
    }
    Core::Event<>& NextBoosterUpdated() override { return boosters_.NextBoosterUpdated(); }
    void ApplyBooster() override { boosters_.ApplyBooster(); }
    int GetFreeCellsCount(int cardIndex) const override { return boosters_.GetFreeCellsCount(cardIndex); }
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override {
        return boosters_.IsBoosterApplicable(item, cardIndex);
    }
    BoosterState GetBoosterState() const override { return boosters_.GetBoosterState(); }
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cardIndex, int cellIndex, Api::ItemId item) override {
        return boosters_.AnimateItemOnCell(cardIndex, cellIndex, item);
    }

    // The round's side of the room's mini game, which the composition binds IMiniGameContainerService and
    // IControlMinigame to.
    RoundMiniGame& MiniGame() { return miniGame_; }
    Core::Event<Framework::MiniGameState>& MiniGameStateChanged() { return miniGame_.MiniGameStateChanged(); }
    bool IsLiveShow() const { return state_.IsLiveShow; }
    void MiniGameAnimationsFinished() { miniGame_.MiniGameAnimationsFinished(); }

    // The live show's status for the room: on air for started and host_changed.
    void OnLiveShowStatusChanged(const Api::LiveShowNotification& notification);
    // Starts the next round (see BingoServiceJoining.cpp); the round's end and the host mode call it.
    void SwitchToNextRound(const Api::RoundFinishedNotification& notification, bool isCardsDiscarded);
    // Raises CardStateUpdated, updates the card's own state, then refreshes the mini-game state. Every
    // change of a card's state in the service goes through it.
    void UpdateCardState(const std::shared_ptr<CardViewModel>& card);
    // The round's end: the chain of steps from the lucky-daub offer to the last pop-up; the host mode
    // replaces it.
    virtual void RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                                       int bingosWon);
    // The winner pop-up when one of the cards belongs to the round and the player is among the winners,
    // then the "Please Wait..." loading screen; else it completes at once.
    static Rx::Observable<Rx::Unit> DisplayRoundResults(
        const BingoServiceDependencies& services, const std::vector<Api::RewardWinner>& winners,
        const std::string& roundId, const std::vector<std::shared_ptr<ICardViewModel>>& cards);

    bool AreThereAnyPlayableCards() const;
    static bool HasPlayerParticipatedInRound(std::string_view roundId,
                                             const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    static bool HasPlayerWonInRound(const std::vector<Api::RewardWinner>& rewardWinners);
    // The cell prizes of the cards that carry a collection item, each with its card's buddy flag.
    static std::vector<Application::CollectionCellPrize> GetCollectionCellPrizes(
        const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    // Whether a card carries a prize with a collection item.
    static bool AreAnyCollectionItemsOnCards(const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
        return RoundCellPrizes::AreAnyCollectionItemsOnCards(cards);
    }
    // After a booster or the lucky daub marked cells (the features' extra daubs): at most one event or
    // collection item and one golden ball of the marked cells are claimed.
    void ClaimEventAndGoldenBallItemIfAny(const std::shared_ptr<CardViewModel>& card,
                                          const Api::CardFeatures& features) {
        cellPrizes_.ClaimEventAndGoldenBallItemIfAny(card, features);
    }
    // The mask every bingo must cover this round, -1 for the standard patterns.
    int CurrentCustomShape() const { return state_.CurrentCustomShape; }
    int BingoPool() const { return state_.BingoPool; }

protected:
    // Records the round's start time (now + 30 s for an empty text); the host mode's round end calls it.
    void SetRoundStartTimer(const std::string& roundId, const std::string& roundStart);
    // The service's liveness token, which the callbacks that may outlive it carry.
    Core::LivenessToken Alive() const { return alive_.Token(); }

private:
    // Joining.
    void OnGameJoined(const std::shared_ptr<Api::RoundState>& state);
    void StartPostFtue();
    void SetRound(const Api::Round& round, const Api::Round* scheduledRound);
    // Null for no list.
    void SetCards(const std::vector<std::shared_ptr<Api::Card>>* cards);
    void ClearCardsMap();
    void UpdateCards();
    void DiscardRoundCards();
    void ResetCards();
    void TrySetCustomShape();
    void SetBallCalls(const std::vector<int>* balls);
    void SendRestoredDaubs(const Api::RoundState& state);
    void CalculateConsumedBallCalls();
    void SetBingoCalls(const std::vector<std::shared_ptr<const Api::BingoCall>>& calls, int count);
    void RestoreClientRoundData();
    void SaveClientRoundData();
    void UpdateGameState();
    void RoundChangedForCollections();
    std::vector<std::shared_ptr<CardViewModel>> CardModels() const;

    // Ball calls and bingo calls.
    void OnBallCalled(const std::shared_ptr<Api::BallCallNotification>& notification);
    void OnBallCalledInternal(const Api::BallCallNotification& notification);
    void ImplyCalledBalls();
    void UpdateBingoLeftFromBall(int ballsBefore, int bingoLeft);
    void CatchUpAndInsert(const Api::BallCallNotification& notification);
    void HighlightBallOnCards(int ball);
    void ScheduleNextBallCallDue();
    void DisposeNextBallCallDue();
    void AddCellAsHandPoint(const std::string& cardId, int cellIndex);
    void AddCalledCellsAsHandPoints();
    void OnAutoDaubStateChanged(bool active);
    void UpdateCardHighlight(CardViewModel& card);
    void OnBingoCalled(const std::shared_ptr<Api::BingoCallNotification>& notification);
    void SendBallDelayAnalytics(const Api::BallCallNotification& notification);

    // Start times and the mini game.
    Core::DateTime GetRoundStartTimer(const std::string& roundId) const;
    void OnRoundStartTimeChanged(const std::shared_ptr<Api::RoundStartTimeChanged>& change);

    // Daubing.
    void DaubCell(const std::string& cardId, int cellIndex);
    void ConsumeDaub(const std::shared_ptr<CardViewModel>& card, int cellIndex, int number);
    void UndoUncalledDaubLater(const std::shared_ptr<CardViewModel>& card, int cellIndex, int number);
    void UndoRefusedDaub(CardViewModel& card, int cellIndex);
    // The first prize of the cell that carries a collection item, null for none.
    static const Api::CellPrize* FindItemForCollection(const CardViewModel& card, int cellIndex);

    // The round's end.
    struct RoundFinishRun;
    struct RoundFinishStep;

    // Card purchase (BingoServiceCardPurchase.cpp).
    struct Purchase {
        std::string RoundId;
        std::string PackageId;
        bool Silent = false;
    };
    bool IsRoundEntryAllowed() const;
    void OnPurchaseRefused(std::exception_ptr error, int packageIndex);
    void OnPurchaseOutcomeUnknown(std::exception_ptr error);
    void RefreshPlayerStateAfterPurchase();
    // After the join that followed a purchase of unknown outcome: the error pop-up when it brought no card.
    void ReportUnknownPurchaseOutcome();
    void OnCardsPurchased(const Purchase& purchase, const std::shared_ptr<Api::PurchaseCardResponse>& reply);
    void SendFunnelsRoundJoinAnalytics(bool joinNextRound);
    // Drops the event-item prizes of the reply's cards while no item-collection event runs.
    void HideEventItemsIfNoEvent(Api::PurchaseCardResponse& reply) const;
    void OnRoundFinished(const std::shared_ptr<Api::RoundFinishedNotification>& notification);
    void SendRoundFinishAnalytics(int bingosWon);
    std::vector<RoundFinishStep> RoundFinishSteps(const std::shared_ptr<RoundFinishRun>& run);
    Rx::Observable<Rx::Unit> ShowLogInPrompt(const RoundFinishRun& run);
    void RunRoundFinishRoutineWithRoomChange(
        const std::shared_ptr<Api::RoundFinishedNotification>& notification);

    BingoServiceDependencies services_;
    ClientRoundDataStore roundData_;
    BingoRoundState state_;
    RoundMiniGame miniGame_;
    RoundWins wins_;
    RoundCellPrizes cellPrizes_;
    RoundBoosters boosters_;
    RoundLuckyDaub luckyDaub_;
    RoundBingoCalls bingoCalls_;

    std::deque<std::shared_ptr<Api::BallCallNotification>> queuedBallCalls_;
    std::map<std::string, Core::DateTime> roundStartTimeMap_;
    bool isFirstPlayableBallCalled_ = false;
    Core::DateTime lastBallTime_;
    Rx::Disposable nextBallCallDue_;
    bool isSlotLobbyOpen_ = false;
    int numbersDaubed_ = 0;
    // The delayed collection count of the most recent consumed daub.
    Rx::Disposable daubCellDispose_;
    // How many cards the service held when a purchase's outcome became unknown; none otherwise.
    std::optional<std::size_t> unknownPurchaseCards_;
    // The round whose cards the automatic buying bought; emptied by every purchase.
    std::string autoPurchasedCardsForRoundId_;
    std::vector<Core::EventConnection> connections_;
    // Every change of a card refreshes the mini game's state.
    Core::EventConnection cardChanged_;
    // Last: dies first, so that no callback it guards runs on a service being destroyed.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
