/*
 * Records the player's actions on a round as text lines and returns the replies a test prepared.
 * The actions change no round state: DaubCell leaves the cards alone, and CallBingo adds no bingo
 * call. A test that needs such an effect changes the fields and raises the events itself. GetCards
 * is the exception in this code, as it records nothing and computes its answer.
 */
#include "bingo/contracts/testing/FakeBingoViewModel.h"

#include <fmt/format.h>

#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

// Defined here, where RoundRules.pb.h is included, because destroying the unique_ptr in roundRules
// needs the complete type.
FakeBingoViewModel::FakeBingoViewModel() = default;
FakeBingoViewModel::~FakeBingoViewModel() = default;

CardBuyRound FakeBingoViewModel::ChooseCardBuyRound(int packageIndex) {
    calls->push_back(fmt::format("ChooseCardBuyRound({})", packageIndex));
    return cardBuyRound;
}

Rx::Observable<Rx::Unit> FakeBingoViewModel::PurchaseCardPackage(int packageIndex, bool nextRound,
                                                                 bool silent, bool isBuddyOn) {
    calls->push_back(
        fmt::format("PurchaseCardPackage({}, {}, {}, {})", packageIndex, nextRound, silent, isBuddyOn));
    // The line is recorded before the reply is chosen, so a purchase that a test makes fail still
    // shows up in calls.
    return purchaseReply ? *purchaseReply : Rx::Observable<>::ReturnUnit();
}

void FakeBingoViewModel::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    calls->push_back(fmt::format("CallBingo({}, {})", cardIndex, calledBySpeechRecognition));
}

void FakeBingoViewModel::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) {
    // Only the number of results is kept: three results give "CallLuckyBingo(3)".
    calls->push_back(fmt::format("CallLuckyBingo({})", results.size()));
}

void FakeBingoViewModel::MatchPatterns(int cardIndex) {
    calls->push_back(fmt::format("MatchPatterns({})", cardIndex));
}

void FakeBingoViewModel::DaubCell(int cardIndex, int cellIndex) {
    calls->push_back(fmt::format("DaubCell({}, {})", cardIndex, cellIndex));
}

void FakeBingoViewModel::SetSlotLobbyOpen(bool isOpen) {
    calls->push_back(fmt::format("SetSlotLobbyOpen({})", isOpen));
}

void FakeBingoViewModel::CardsSideChanged(bool cardsOnLeftPosition) {
    calls->push_back(fmt::format("CardsSideChanged({})", cardsOnLeftPosition));
}

// Keeps the order of cards: with buddy flags false, true, false, GetCards(false) returns the first
// and third. The pointers are shared with cards, which must hold no null entry.
std::vector<std::shared_ptr<ICardViewModel>> FakeBingoViewModel::GetCards(bool isBuddy) const {
    std::vector<std::shared_ptr<ICardViewModel>> matching;
    for (const auto& card : cards) {
        if (card->IsBuddy() == isBuddy) {
            matching.push_back(card);
        }
    }
    return matching;
}

}  // namespace Tovak::BingoClient
