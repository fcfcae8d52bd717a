#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class Card;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The client's live model of one card of a round. It holds the server's card message itself: its state
// and its features are the message's, so what one holder of the card changes, every other sees. The
// daub arrays start clear (daubs come back only from the local round data). Main thread only.
class CardViewModel final : public ICardViewModel {
public:
    // Shares the card with whoever else holds it.
    explicit CardViewModel(std::shared_ptr<Api::Card> card);
    // Holds a copy of its own.
    explicit CardViewModel(const Api::Card& card);
    ~CardViewModel() override;
    CardViewModel(const CardViewModel&) = delete;
    CardViewModel& operator=(const CardViewModel&) = delete;

    int Index() const override { return index_; }
    const std::string& CardId() const override { return cardId_; }
    const std::string& RoundId() const override { return roundId_; }
    const std::vector<int>& Cells() const override { return cells_; }
    const Api::CardFeatures& CardFeatures() const override;
    Api::CardFeatures& CardFeatures();
    bool IsLocked() const override { return isLocked_; }
    void SetIsLocked(bool locked) { isLocked_ = locked; }
    const Api::BitArray& Daubs() const override { return daubs_; }
    Api::BitArray& Daubs() { return daubs_; }
    // Daubs on called numbers that have been processed; they can no longer be taken back.
    const Api::BitArray& ConsumedDaubs() const { return consumedDaubs_; }
    Api::BitArray& ConsumedDaubs() { return consumedDaubs_; }
    const Api::BitArray& HintedDaubs() const override { return hintedDaubs_; }
    Api::BitArray& HintedDaubs() { return hintedDaubs_; }
    const Api::BitArray& MissingDaubs() const override { return missingDaubs_; }
    Api::BitArray& MissingDaubs() { return missingDaubs_; }
    bool IsBuddy() const override { return isBuddy_; }
    // Stops the bad-bingo countdown.
    void Dispose() override;

    int CardPlace() const override { return cardPlace_; }
    // Raises CardPlaceUpdated, also for the place it already has.
    void SetCardPlace(int place);
    int CardJackpotCoinsWon() const override { return cardJackpotCoinsWon_; }
    // Raises CardPrizeUpdated.
    void SetCardJackpotCoinsWon(int coins);
    int BallCallsOnBingo() const override { return ballCallsOnBingo_; }
    void SetBallCallsOnBingo(int balls) { ballCallsOnBingo_ = balls; }
    bool HasMatchedPatterns() const override { return hasMatchedPatterns_; }
    void SetHasMatchedPatterns(bool matched) { hasMatchedPatterns_ = matched; }
    bool HasJackpotAnimation() const override { return hasJackpotAnimation_; }
    void SetHasJackpotAnimation(bool animate) { hasJackpotAnimation_ = animate; }
    int Multiplier() const override { return multiplier_; }
    void SetMultiplier(int multiplier) { multiplier_ = multiplier; }
    // The card message's state. Setting it raises nothing: callers follow with UpdateCardState.
    Api::CardState CardState() const override;
    void SetCardState(Api::CardState state);
    Core::TimeSpan BingoTimeout() const override { return bingoTimeout_; }
    void SetBingoTimeout(Core::TimeSpan timeout) { bingoTimeout_ = timeout; }
    // The cell of the previous ball highlighted on this card, -1 for none.
    int PrevCellIndex() const { return prevCellIndex_; }
    void SetPrevCellIndex(int cell) { prevCellIndex_ = cell; }
    // The server's end of the bad-bingo lock as it sent it, kept for the local round data.
    const std::string& TimeoutServerTime() const { return timeoutServerTime_; }
    void SetTimeoutServerTime(std::string time) { timeoutServerTime_ = std::move(time); }
    // The card message itself.
    const std::shared_ptr<Api::Card>& Card() const { return card_; }

    // Starts the bad-bingo countdown on the game clock, replacing a running one: BingoTimeout is set
    // and CardStateUpdated raised at once, then every second BingoTimeout loses a second and
    // CardStateUpdated is raised; at zero the card becomes playable and onTimeout runs.
    void SetBingoTimeout(Core::TimeSpan timeout, std::function<void()> onTimeout);
    void SetWaitingForServerResponse();
    void DenyBadBingo();
    void UpdateCardState();
    void UpdateColumn(int cellIndex);
    void UpdateCell(int cellIndex);
    // Completes when every handler of PrizesClaimedAsync has completed; at once without handlers.
    Rx::Observable<Rx::Unit> ClaimPrizes(int cellIndex);
    // Publishes AnimateItemOnCellAsync; each value of the result also raises CellUpdated for the cell.
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cellIndex, Api::ItemId item);

    Core::Event<>& CardStateUpdated() override { return cardStateUpdated_; }
    Core::Event<>& CardBadBingoDenied() override { return cardBadBingoDenied_; }
    Core::Event<>& EnteredWaitingState() override { return enteredWaitingState_; }
    Core::Event<int>& CardPlaceUpdated() override { return cardPlaceUpdated_; }
    Core::Event<int>& CardPrizeUpdated() override { return cardPrizeUpdated_; }
    Core::Event<int>& ColumnUpdated() override { return columnUpdated_; }
    Core::Event<int>& CellUpdated() override { return cellUpdated_; }
    Framework::IAsyncEvent<int>& PrizesClaimedAsync() override { return prizesClaimedAsync_; }
    Framework::IAsyncEvent<int, Api::ItemId>& AnimateItemOnCellAsync() override {
        return animateItemOnCellAsync_;
    }

private:
    void Tick();

    std::shared_ptr<Api::Card> card_;
    int index_ = 0;
    std::string cardId_;
    std::string roundId_;
    std::vector<int> cells_;
    Api::BitArray daubs_;
    Api::BitArray consumedDaubs_;
    Api::BitArray hintedDaubs_;
    Api::BitArray missingDaubs_;
    bool isLocked_ = false;
    bool isBuddy_ = false;
    int cardPlace_ = 0;
    int cardJackpotCoinsWon_ = 0;
    bool hasJackpotAnimation_ = false;
    int multiplier_ = 0;
    int ballCallsOnBingo_ = 0;
    bool hasMatchedPatterns_ = false;
    int prevCellIndex_ = -1;
    Core::TimeSpan bingoTimeout_;
    std::string timeoutServerTime_;
    std::function<void()> onTimeout_;
    Rx::SerialDisposable countdown_;

    Core::Event<> cardStateUpdated_;
    Core::Event<> cardBadBingoDenied_;
    Core::Event<> enteredWaitingState_;
    Core::Event<int> cardPlaceUpdated_;
    Core::Event<int> cardPrizeUpdated_;
    Core::Event<int> columnUpdated_;
    Core::Event<int> cellUpdated_;
    Framework::AsyncEvent<int> prizesClaimedAsync_;
    Framework::AsyncEvent<int, Api::ItemId> animateItemOnCellAsync_;
    // Last: dies first, so that a stream still running finds the model gone.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
