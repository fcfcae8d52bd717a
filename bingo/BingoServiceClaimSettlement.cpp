// A bingo claim whose reply is lost or late is settled by the round's end: the winners the room announces
// carry the player's id and place, so every place the server counted reaches a card, whatever became of
// the reply. A reply or a refusal after that is dropped.
#include <algorithm>

#include <fmt/format.h>

#include "bingo/BingoService.h"
#include "bingo/CardViewModel.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"

namespace Tovak::BingoClient {

void BingoService::SettleClaimsFromWinners(const Api::RoundFinishedNotification& notification) {
    const std::string roundId = RoundId().value_or("");
    std::vector<int> places;
    for (const Api::RewardWinner& winner : notification.winners()) {
        if (winner.place() > 0 && winner.player_id() == Framework::Config::PlayerId()) {
            places.push_back(winner.place());
        }
    }
    // The places the round's cards show already are taken.
    for (const auto& card : state_.Cards) {
        if (card->RoundId() != roundId || card->CardPlace() <= 0) {
            continue;
        }
        if (const auto taken = std::find(places.begin(), places.end(), card->CardPlace());
            taken != places.end()) {
            places.erase(taken);
        }
    }
    std::sort(places.begin(), places.end());
    auto nextPlace = places.begin();
    for (int index = 0; index < state_.Cards.Count(); ++index) {
        const auto found = state_.CardsMap.find(state_.Cards[index]->CardId());
        if (found == state_.CardsMap.end()) {
            continue;
        }
        const std::shared_ptr<CardViewModel>& card = found->second;
        if (card->RoundId() != roundId || card->CardState() != Api::bingo || card->CardPlace() > 0) {
            continue;
        }
        const auto pending = pendingClaims_.find(card->CardId());
        std::shared_ptr<PendingClaim> claim = pending != pendingClaims_.end() ? pending->second : nullptr;
        if (nextPlace == places.end()) {
            if (claim && claim->RoundNotActive) {
                // It did not count: the refusal held for the round's end is shown now.
                pendingClaims_.erase(pending);
                wins_.HandleBingoRoundNotActive(claim->RoundNotActive).Subscribe().AddTo(*DisposeWithService);
            }
            continue;
        }
        const BingoCallContext context =
            claim ? claim->Context : BingoCallContext{card, index, false, AreThereAnyPlayableCards()};
        if (claim) {
            claim->Settled = true;
            pendingClaims_.erase(pending);
        }
        Api::BingoCallResponse reply;
        reply.set_bingo(true);
        reply.set_place(*nextPlace++);
        Framework::Log::Info(fmt::format("BingoCall of card {0} settled by the round's winners: place {1}",
                                         card->CardId(), reply.place()));
        CompleteBingoCall(context, reply);
    }
}

}  // namespace Tovak::BingoClient
