/*
 * Forwards a card view's queries, commands and change streams to the round's view model, and asks
 * a separate model whether auto-daub is active. Next to no state is held here, so answers follow
 * the round as it is at each call. Streams report changes only, so a view pairs them with the list
 * getters to learn what is already there.
 */
#include "bingo/CardViewRound.h"

#include "bingo/Bingo75Utils.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

// Both models are used without a null check, so neither may be null.
CardViewRound::CardViewRound(std::shared_ptr<IBingoViewModel> round,
                             std::shared_ptr<IAutoDaubViewModel> autoDaub)
    : round_(std::move(round)), autoDaub_(std::move(autoDaub)) {}

// Reduces each add event to the ball's number; its position in the list is dropped.
Rx::Observable<int> CardViewRound::BallAdded() {
    return round_->BallCalls().ObserveAdd().Select(
        [](const Rx::CollectionAddEvent<int>& added) { return added.value; });
}

int CardViewRound::BingoLeft() const {
    return round_->BingoLeft().Value();
}

Rx::Observable<int> CardViewRound::BingoLeftChanged() {
    return round_->BingoLeft();
}

// The round's id is optional and is returned by value, so it is copied into roundId_ to have
// something to refer to. The next call overwrites that text; a caller that wants to keep an id
// must copy it. No id reads as empty.
const std::string& CardViewRound::RoundId() const {
    roundId_ = round_->RoundId().value_or("");
    return roundId_;
}

// Without rules the reference goes to the message type's shared default instance, which outlives
// this object, so callers need no null check.
const Api::RoundRules& CardViewRound::RoundRules() const {
    const Api::RoundRules* rules = round_->RoundRules();
    return rules != nullptr ? *rules : Api::RoundRules::default_instance();
}

bool CardViewRound::WasNumberCalled(int number) const {
    return round_->WasNumberCalled(number);
}

void CardViewRound::DaubCell(int cardIndex, int cellIndex) {
    round_->DaubCell(cardIndex, cellIndex);
}

void CardViewRound::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    round_->CallBingo(cardIndex, calledBySpeechRecognition);
}

void CardViewRound::MatchPatterns(int cardIndex) {
    round_->MatchPatterns(cardIndex);
}

bool CardViewRound::IsAutoDaubActive() const {
    return autoDaub_->IsActive();
}

// Does not depend on the round: each call asks for a newly generated random card.
Api::Card CardViewRound::PlaceholderCard() {
    return Bingo75Utils::GenerateRandomCard();
}

Rx::Observable<std::shared_ptr<ICardViewModel>> CardViewRound::CardAdded() {
    return round_->Cards().ObserveAdd().Select(
        [](const Rx::CollectionAddEvent<std::shared_ptr<ICardViewModel>>& added) { return added.value; });
}

Rx::Observable<Rx::Unit> CardViewRound::CardsReset() {
    return round_->Cards().ObserveReset();
}

// The vector is the caller's own, but its elements are the round's shared card models, not copies
// of them.
std::vector<std::shared_ptr<ICardViewModel>> CardViewRound::Cards() const {
    return round_->Cards().Items();
}

std::vector<std::shared_ptr<ICardViewModel>> CardViewRound::GetCards(bool isBuddy) const {
    return round_->GetCards(isBuddy);
}

std::vector<int> CardViewRound::BallCalls() const {
    return round_->BallCalls().Items();
}

bool CardViewRound::IsUiOverlapped() const {
    return round_->IsUiOverlapped();
}

Api::GameType CardViewRound::GameType() const {
    return round_->GameType();
}

void CardViewRound::CardsSideChanged(bool cardsOnLeftPosition) {
    round_->CardsSideChanged(cardsOnLeftPosition);
}

}  // namespace Tovak::BingoClient
