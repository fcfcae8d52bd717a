/*
 * Presents the round to the views as one object while holding almost no state of its own. Reads go
 * to the shared state in round_, and commands go to the part that does the work, such as
 * cardShop_, bingoCalls_ or daubs_. A few answers come from services instead, and the slot lobby
 * flag is kept here. Rules and checks on the arguments therefore belong in the parts, not in these
 * methods.
 */
#include "bingo/RoundViewModel.h"

#include <algorithm>

#include "bingo/CardViewModel.h"
#include "bingo/RoundParts.h"
#include "framework/contracts/IApplicationService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/contracts/IGiftService.h"

namespace Tovak::BingoClient {

// This and the events below are returned by reference: a subscriber attaches to the very event the
// parts raise through the shared state, so nothing has to be relayed.
Core::Event<const IBingoViewModel::BingoCallList&, int>& RoundViewModel::BingoCallsInitialized() {
    return round_.state_.BingoCallsInitialized;
}

Core::Event<const Api::BingoCall&>& RoundViewModel::BingoCallAdded() {
    return round_.state_.BingoCallAdded;
}

Core::Event<const std::shared_ptr<ICardViewModel>&>& RoundViewModel::CardStateUpdated() {
    return round_.state_.CardStateUpdated;
}

Core::Event<>& RoundViewModel::RoundFinished() {
    return round_.state_.RoundFinished;
}

Core::Event<bool>& RoundViewModel::RoundTimerStateChanged() {
    return round_.state_.RoundTimerStateChanged;
}

Core::Event<>& RoundViewModel::CustomShapeUpdated() {
    return round_.state_.CustomShapeUpdated;
}

std::optional<std::string> RoundViewModel::RoundId() const {
    return round_.state_.RoundId();
}

const Api::RoundRules* RoundViewModel::RoundRules() const {
    return round_.state_.RoundRules();
}

// A value as of this call; after the server moves the start, a caller has to ask again.
Core::DateTime RoundViewModel::RoundStartTime() const {
    return round_.state_.RoundStartTime;
}

int RoundViewModel::ScheduledRoundCardsCount() const {
    const BingoRoundState& state = round_.state_;
    // The count below reads the scheduled round's id, so it needs a round to be there.
    if (!state.ScheduledRound) {
        return 0;
    }
    // Counts over CardsMap, which can hold cards of more than one round: with five entries, three
    // of them carrying the scheduled round's id, the answer is 3.
    return static_cast<int>(std::count_if(
        state.CardsMap.begin(), state.CardsMap.end(),
        [&state](const auto& entry) { return entry.second->RoundId() == state.ScheduledRound->round_id(); }));
}

bool RoundViewModel::IsLateRoundJoinAllowed() const {
    return round_.state_.IsLateRoundJoinAllowed;
}

bool RoundViewModel::IsLateRoundJoinBingoThresholdValid() const {
    return round_.state_.IsLateRoundJoinBingoThresholdValid();
}

bool RoundViewModel::IsPostFtueJoinBingoThresholdValid() const {
    return round_.state_.IsPostFtueJoinBingoThresholdValid();
}

bool RoundViewModel::IsAutoplayBingoCallThresholdValid() const {
    return round_.state_.IsAutoplayBingoCallThresholdValid();
}

bool RoundViewModel::IsLastWinnersThresholdValid() const {
    return round_.state_.IsLastWinnersThresholdValid();
}

// The caller gets a read-only view of the property: it can follow the finish routine but not set
// the flag.
Rx::ReadOnlyReactiveProperty<bool> RoundViewModel::IsRoundFinishRoutineInProgress() const {
    return round_.state_.IsRoundFinishRoutineInProgress;
}

// Depends on the server clock, so the answer can turn false merely because time passes, with no
// event to tell of it.
bool RoundViewModel::CanPlayMiniGame() const {
    return round_.miniGame_.CanPlayMiniGame();
}

bool RoundViewModel::ShowLateRoundJoinPopup() const {
    return round_.cardShop_.ShowLateRoundJoinPopup();
}

bool RoundViewModel::WasRoundPlayed() const {
    return round_.state_.WasRoundPlayed;
}

// Either source is enough; the gift panel is asked only when the slot lobby is closed.
bool RoundViewModel::IsUiOverlapped() const {
    return isSlotLobbyOpen_ || round_.services_.Gifts->IsPanelOpen();
}

Api::GameType RoundViewModel::GameType() const {
    return round_.wins_.GameType();
}

bool RoundViewModel::IsNewbieRoom() const {
    // There may be no current room game, and that counts as not a newbie room.
    const auto game = round_.services_.Application->CurrentRoomGame();
    return game && game->IsNewbie;
}

IBingoViewModel::CardList RoundViewModel::Cards() const {
    return round_.state_.Cards;
}

Rx::ReactiveCollection<int> RoundViewModel::BallCalls() const {
    return round_.state_.BallCalls;
}

IBingoViewModel::BingoCallList RoundViewModel::BingoCalls() const {
    return round_.state_.BingoCalls;
}

Rx::ReadOnlyReactiveProperty<int> RoundViewModel::BingoLeft() const {
    return round_.state_.BingoLeft;
}

CardBuyRound RoundViewModel::ChooseCardBuyRound(int packageIndex) {
    return round_.cardShop_.ChooseCardBuyRound(packageIndex);
}

Rx::Observable<Rx::Unit> RoundViewModel::PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                             bool isBuddyOn) {
    return round_.cardShop_.PurchaseCardPackage(packageIndex, nextRound, silent, isBuddyOn);
}

// An ordinary bingo goes to bingoCalls_, the lucky ones below to luckyDaub_; both parts are built
// with the same wins_ and cellPrizes_.
void RoundViewModel::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    round_.bingoCalls_.CallBingo(cardIndex, calledBySpeechRecognition);
}

void RoundViewModel::ApplyLuckyDaub() {
    round_.luckyDaub_.ApplyLuckyDaub();
}

void RoundViewModel::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) {
    round_.luckyDaub_.CallLuckyBingo(results);
}

// Goes straight to wins_, apart from DaubCell(), whose part is handed no reference to wins_.
void RoundViewModel::MatchPatterns(int cardIndex) {
    round_.wins_.MatchPatterns(cardIndex);
}

void RoundViewModel::DaubCell(int cardIndex, int cellIndex) {
    round_.daubs_.DaubCell(cardIndex, cellIndex);
}

// Looks the number up by key instead of scanning BallCalls, so the answer is right only while the
// two are filled together. A number outside the game's range simply gives false.
bool RoundViewModel::WasNumberCalled(int number) const {
    return round_.state_.BallCallsMap.contains(number);
}

// No value and an empty list are different answers, so test the optional before reading it.
std::optional<std::vector<Api::CardPackage>> RoundViewModel::GetCardPackages() const {
    return round_.cardShop_.GetCardPackages();
}

void RoundViewModel::CardsSideChanged(bool cardsOnLeftPosition) {
    round_.services_.PostTutorial->SetCardsPosition(cardsOnLeftPosition);
}

// The vector is the caller's own, but its pointers share the cards with the round: reordering it
// is harmless, changing a card is not local.
std::vector<std::shared_ptr<ICardViewModel>> RoundViewModel::GetCards(bool isBuddy) const {
    return round_.state_.GetCards(isBuddy);
}

}  // namespace Tovak::BingoClient
