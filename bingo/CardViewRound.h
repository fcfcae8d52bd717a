#pragma once

#include <memory>

#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/ICardViewRound.h"

namespace Tovak::BingoClient {

// The card views' round over the round engine's view model and the auto-daub state; the placeholder card
// is drawn for the scene's card geometry. Main thread only.
class CardViewRound final : public ICardViewRound {
public:
    CardViewRound(std::shared_ptr<IBingoViewModel> round, std::shared_ptr<IAutoDaubViewModel> autoDaub);

    Rx::Observable<int> BallAdded() override;
    int BingoLeft() const override;
    Rx::Observable<int> BingoLeftChanged() override;
    const std::string& RoundId() const override;
    const Api::RoundRules& RoundRules() const override;
    bool WasNumberCalled(int number) const override;
    void DaubCell(int cardIndex, int cellIndex) override;
    void CallBingo(int cardIndex, bool calledBySpeechRecognition) override;
    void MatchPatterns(int cardIndex) override;
    bool IsAutoDaubActive() const override;
    Api::Card PlaceholderCard() override;
    Rx::Observable<std::shared_ptr<ICardViewModel>> CardAdded() override;
    Rx::Observable<Rx::Unit> CardsReset() override;
    std::vector<std::shared_ptr<ICardViewModel>> Cards() const override;
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override;
    std::vector<int> BallCalls() const override;
    bool IsUiOverlapped() const override;
    Api::GameType GameType() const override;
    bool IsNewbieRoom() const override { return round_->IsNewbieRoom(); }
    void CardsSideChanged(bool cardsOnLeftPosition) override;

private:
    std::shared_ptr<IBingoViewModel> round_;
    std::shared_ptr<IAutoDaubViewModel> autoDaub_;
    // The id last read, kept so the reference stays valid.
    mutable std::string roundId_;
};

}  // namespace Tovak::BingoClient
