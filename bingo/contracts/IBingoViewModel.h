#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/CardBuyRound.h"
#include "bingo/contracts/ICardViewModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BingoCall;
class CardPackage;
class LuckyRocketCallResult;
class RoundRules;
enum GameType : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The bingo round as the round screen sees it: the round and its rules, the player's visible cards, the
// called balls (newest first), the bingo calls of all players and the bingos left, and the player's
// actions on them. Views read it and never change it. Main thread only.
class IBingoViewModel {
public:
    using CardList = Rx::ReactiveCollection<std::shared_ptr<ICardViewModel>>;
    using BingoCallList = Rx::ReactiveCollection<std::shared_ptr<const Api::BingoCall>>;

    virtual ~IBingoViewModel() = default;

    // The bingo calls were set anew (joining, next round): the list and the round's bingo pool.
    virtual Core::Event<const BingoCallList&, int>& BingoCallsInitialized() = 0;
    virtual Core::Event<const Api::BingoCall&>& BingoCallAdded() = 0;
    virtual Core::Event<const std::shared_ptr<ICardViewModel>&>& CardStateUpdated() = 0;
    // A round ended and a next one follows.
    virtual Core::Event<>& RoundFinished() = 0;
    virtual Core::Event<bool>& RoundTimerStateChanged() = 0;
    virtual Core::Event<>& CustomShapeUpdated() = 0;

    // None before the first round.
    virtual std::optional<std::string> RoundId() const = 0;
    virtual const Api::RoundRules* RoundRules() const = 0;
    // UTC.
    virtual Core::DateTime RoundStartTime() const = 0;
    virtual int ScheduledRoundCardsCount() const = 0;
    virtual bool IsLateRoundJoinAllowed() const = 0;
    virtual bool IsLateRoundJoinBingoThresholdValid() const = 0;
    virtual bool IsPostFtueJoinBingoThresholdValid() const = 0;
    virtual bool IsAutoplayBingoCallThresholdValid() const = 0;
    virtual bool IsLastWinnersThresholdValid() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const = 0;
    virtual bool CanPlayMiniGame() const = 0;
    virtual bool ShowLateRoundJoinPopup() const = 0;
    virtual bool WasRoundPlayed() const = 0;
    virtual bool IsUiOverlapped() const = 0;
    virtual Api::GameType GameType() const = 0;
    // The current room is the one kept for new players.
    virtual bool IsNewbieRoom() const = 0;
    // The current round's cards, by the server's index.
    virtual CardList Cards() const = 0;
    // Newest first.
    virtual Rx::ReactiveCollection<int> BallCalls() const = 0;
    virtual BingoCallList BingoCalls() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> BingoLeft() const = 0;

    // Which round a tap on the purchase panel buys for, with the package at packageIndex offered. While
    // the guide runs it also keeps the guide's steps (its funnel hook, its graphics, its next step).
    virtual CardBuyRound ChooseCardBuyRound(int packageIndex) = 0;
    // Yields once after a bought package; a failure is handled inside and completes without a value.
    virtual Rx::Observable<Rx::Unit> PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                         bool isBuddyOn) = 0;
    virtual void CallBingo(int cardIndex, bool calledBySpeechRecognition) = 0;
    virtual void ApplyLuckyDaub() = 0;
    virtual void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) = 0;
    virtual void MatchPatterns(int cardIndex) = 0;
    virtual void DaubCell(int cardIndex, int cellIndex) = 0;
    virtual bool WasNumberCalled(int number) const = 0;
    virtual void SetSlotLobbyOpen(bool isOpen) = 0;
    // The packages on sale; none when the round they are for is absent.
    virtual std::optional<std::vector<Api::CardPackage>> GetCardPackages() const = 0;
    virtual void CardsSideChanged(bool cardsOnLeftPosition) = 0;
    // The visible cards whose buddy flag is the one given, in visible order.
    virtual std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const = 0;
};

}  // namespace Tovak::BingoClient
