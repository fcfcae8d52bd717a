#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Api {
class Round;
class RoundRules;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

class CardViewModel;

// The state of a room's round that the round service's parts share: the round and its rules, the next
// ("scheduled") round, the player's cards of both, the called balls, the bingo calls of all players, the
// bingos left and the round's bingo pool, and the events the views watch it by. The joining part writes
// the round, the cards and the calls; the other parts read them and change their cards through
// UpdateCardState. Main thread only.
struct BingoRoundState {
    using CardList = IBingoViewModel::CardList;
    using BingoCallList = IBingoViewModel::BingoCallList;

    std::unique_ptr<Api::Round> Round;
    std::unique_ptr<Api::Round> ScheduledRound;
    // The player's card models of both rounds, by card id; Cards lists those of the current round.
    std::map<std::string, std::shared_ptr<CardViewModel>> CardsMap;
    CardList Cards;
    Rx::ReactiveCollection<int> BallCalls;
    std::set<int> BallCallsMap;
    // The numbers that have counted for the booster meter this round.
    std::set<int> ConsumedBallCallsMap;
    BingoCallList BingoCalls;
    Rx::ReactiveProperty<int> BingoLeft{0};
    int BingoPool = 0;
    Rx::ReactiveProperty<bool> IsRoundFinishRoutineInProgress{false};
    Core::DateTime RoundStartTime;
    // The mask every bingo must cover this round, -1 for the standard patterns.
    int CurrentCustomShape = -1;
    bool IsLateRoundJoinAllowed = false;
    bool IsLiveShow = false;
    bool WasRoundPlayed = false;

    Core::Event<const BingoCallList&, int> BingoCallsInitialized;
    Core::Event<const Api::BingoCall&> BingoCallAdded;
    Core::Event<const std::shared_ptr<ICardViewModel>&> CardStateUpdated;
    Core::Event<> RoundFinished;
    Core::Event<bool> RoundTimerStateChanged;
    Core::Event<> CustomShapeUpdated;
    // Raised by UpdateCardState after the card's own state has been updated.
    Core::Event<> CardChanged;

    std::optional<std::string> RoundId() const;
    const Api::RoundRules* RoundRules() const;
    // The model of the current round's card at the index, null for none.
    std::shared_ptr<CardViewModel> CardModelAt(int cardIndex) const;
    std::vector<std::shared_ptr<CardViewModel>> CardModels() const;
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const;
    bool AreThereAnyPlayableCards() const;
    // The bingos-left thresholds of the round's rules, each a share of the bingo pool.
    bool IsLateRoundJoinBingoThresholdValid() const;
    bool IsPostFtueJoinBingoThresholdValid() const;
    bool IsAutoplayBingoCallThresholdValid() const;
    bool IsLastWinnersThresholdValid() const;
    // Raises CardStateUpdated, updates the card's own state, then CardChanged. Every change of a card's
    // state in the round service goes through it.
    void UpdateCardState(const std::shared_ptr<CardViewModel>& card);
};

}  // namespace Tovak::BingoClient
