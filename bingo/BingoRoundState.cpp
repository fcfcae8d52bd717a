/*
 * Answers questions about the shared round state and announces card changes. The threshold checks
 * compare BingoLeft with a number of bingos worked out from the pool and a percentage: the two
 * join checks want more bingos left than that, the autoplay and last-winners checks want fewer.
 * All four comparisons are strict, so a count equal to the threshold passes none of them.
 */
#include "bingo/BingoRoundState.h"

#include <algorithm>
#include <iterator>

#include "bingo/CardViewModel.h"
#include "protocol/RoundRulesExtensions.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

std::optional<std::string> BingoRoundState::RoundId() const {
    if (!Round) {
        return std::nullopt;
    }
    return Round->round_id();
}

const Api::RoundRules* BingoRoundState::RoundRules() const {
    return Round && Round->has_round_rules() ? &Round->round_rules() : nullptr;
}

std::shared_ptr<CardViewModel> BingoRoundState::CardModelAt(int cardIndex) const {
    if (cardIndex < 0 || cardIndex >= Cards.Count()) {
        return nullptr;
    }
    // Cards holds interfaces, so the concrete model is looked up by id. A listed card that is
    // missing from the map gives null.
    const auto found = CardsMap.find(Cards[cardIndex]->CardId());
    return found != CardsMap.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<CardViewModel>> BingoRoundState::CardModels() const {
    std::vector<std::shared_ptr<CardViewModel>> models;
    models.reserve(CardsMap.size());
    for (const auto& [id, card] : CardsMap) {
        models.push_back(card);
    }
    return models;
}

std::vector<std::shared_ptr<ICardViewModel>> BingoRoundState::GetCards(bool isBuddy) const {
    std::vector<std::shared_ptr<ICardViewModel>> cards;
    std::copy_if(Cards.begin(), Cards.end(), std::back_inserter(cards),
                 [isBuddy](const auto& card) { return card->IsBuddy() == isBuddy; });
    return cards;
}

bool BingoRoundState::AreThereAnyPlayableCards() const {
    return std::any_of(Cards.begin(), Cards.end(),
                       [](const auto& card) { return card->CardState() == Api::playable; });
}

void BingoRoundState::UpdateCardState(const std::shared_ptr<CardViewModel>& card) {
    // Listeners of this event run before the card updates itself, so they still see its old state;
    // CardChanged listeners see the new one.
    CardStateUpdated.Raise(card);
    card->UpdateCardState();
    CardChanged.Raise();
}

bool BingoRoundState::IsLateRoundJoinBingoThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    if (rules == nullptr) {
        return false;
    }
    // If the threshold comes to 10, joining is allowed with 11 bingos left but not with 10.
    return Api::RoundRulesExtensions::GetBingoThreshold(BingoPool, rules->join_active_round_threshold()) <
           BingoLeft.Value();
}

bool BingoRoundState::IsPostFtueJoinBingoThresholdValid() const {
    return Api::RoundRulesExtensions::GetBingoThreshold(BingoPool, 25) < BingoLeft.Value();
}

bool BingoRoundState::IsAutoplayBingoCallThresholdValid() const {
    const Api::RoundRules* rules = RoundRules();
    // Missing rules count as 0 percent here, whereas the late-join check returns false at once.
    const int percent = rules != nullptr ? rules->autoplay_bingo_call_threshold() : 0;
    return BingoLeft.Value() < Api::RoundRulesExtensions::GetBingoThreshold(BingoPool, percent);
}

bool BingoRoundState::IsLastWinnersThresholdValid() const {
    return BingoLeft.Value() < Api::RoundRulesExtensions::GetBingoThreshold(BingoPool, 50);
}

}  // namespace Tovak::BingoClient
