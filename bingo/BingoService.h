#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoServiceDependencies.h"
#include "bingo/RoundParts.h"
#include "bingo/RoundViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "collections/contracts/CollectionCellPrize.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Api {
class CardFeatures;
class LiveShowNotification;
class RoundFinishedNotification;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

class CardViewModel;

// The client side of the bingo round of the room the player is in: one instance per bingo scene, driven by
// the bingo API's round events and by the views' requests. A thin composite: the round's one state
// (BingoRoundState) and its parts, each with its own dependencies (RoundParts: joining and the round's
// state, balls, daubs, start times, the card shop, the round's end, the mini game, the wins, the bingo
// calls, the cell prizes, the boosters, the lucky daub, the round's data on the device), are built by its
// first base; it connects the events to the parts and the parts' events to each other, and the views see
// it as IBingoViewModel (RoundViewModel) and IBoostersViewModel. Main thread only.
class BingoService : public Framework::AService,
                     private RoundParts,
                     public RoundViewModel,
                     public IBoostersViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"BingoService"};
    // A tap on the purchase panel buys for the current round, without asking, only while fewer balls are
    // called.
    static constexpr int RoundEntryClosedBallCall = RoundCardShop::RoundEntryClosedBallCall;

    explicit BingoService(BingoServiceDependencies dependencies);
    ~BingoService() override;
    BingoService(const BingoService&) = delete;
    BingoService& operator=(const BingoService&) = delete;

    void Initialize() override;
    void Dispose() override;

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
    // Starts the next round; the round's end and the host mode call it.
    void SwitchToNextRound(const Api::RoundFinishedNotification& notification, bool isCardsDiscarded) {
        joining_.SwitchToNextRound(notification, isCardsDiscarded);
    }
    // The round's end: the chain of steps from the lucky-daub offer to the last pop-up; the host mode
    // replaces it.
    virtual void RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>& notification,
                                       int bingosWon);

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
    void SetRoundStartTimer(const std::string& roundId, const std::string& roundStart) {
        startTimes_.SetRoundStartTimer(roundId, roundStart);
    }
    // The service's liveness token, which the callbacks that may outlive it carry.
    Core::LivenessToken Alive() const { return alive_.Token(); }

private:
    // The service's end: the round's data written, the guide's hand and the multipliers let go, the
    // cards disposed, the ball watchdog and the pending collection count dropped.
    void Stop();

    std::vector<Core::EventConnection> connections_;
    // Every change of a card refreshes the mini game's state.
    Core::EventConnection cardChanged_;
    // Last: dies first, so that no callback it guards runs on a service being destroyed.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
