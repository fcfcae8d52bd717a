/*
 * Works out card progress and affordability from the view model passed in and keeps no state of
 * its own. HasUnrevealedRows decides for a single card; CardsLeft counts the active cards that
 * pass it and NextCardToReveal stops at the first, so both must keep the same test.
 */
#include "liveops/views/pulltab/PullTabPartyCards.h"

#include <fmt/format.h>

#include <algorithm>

#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabRow.pb.h"

namespace Tovak::Views::PullTabPartyCards {

bool HasUnrevealedRows(const Application::IPullTabPartyViewModel& viewModel, const Api::PullTabCard& card) {
    // The total comes from the rarity, not from the card's row list: 2 open rows of 4 still leave
    // the card unrevealed.
    const int total = viewModel.GetTotalRowsByRarity(card.card_rarity());
    const auto open = std::count_if(card.rows().begin(), card.rows().end(),
                                    [](const Api::PullTabRow& row) { return row.is_open(); });
    return open < total;
}

int CardsLeft(const Application::IPullTabPartyViewModel& viewModel) {
    int left = 0;
    for (const Application::PullTabCards::Entry& entry : viewModel.ActiveCards()) {
        if (entry.second != nullptr && HasUnrevealedRows(viewModel, *entry.second)) {
            ++left;
        }
    }
    return left;
}

const Application::PullTabCards::Entry* NextCardToReveal(
    const Application::IPullTabPartyViewModel& viewModel) {
    for (const Application::PullTabCards::Entry& entry : viewModel.ActiveCards()) {
        if (entry.second != nullptr && HasUnrevealedRows(viewModel, *entry.second)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string CardsLeftText(int cardsLeft) {
    // Only exactly 1 takes the singular, so 0 reads "cards".
    return fmt::format(" <size=130%><b><color=#FFBE43>{0}</color></b></size>", cardsLeft) +
           " <color=#FFBE43>" + (cardsLeft == 1 ? "card" : "cards") + "</color>";
}

int Price(const Application::IPullTabPartyViewModel& viewModel, Api::PullTabCardRarity rarity, int amount) {
    return viewModel.GetCardPrice(rarity) * amount;
}

bool CanBuy(const Application::IPullTabPartyViewModel& viewModel, Api::PullTabCardRarity rarity, int amount) {
    // A balance equal to the price is enough: 50 tokens buy 5 cards at 10 each.
    return viewModel.PullTokensAmount() >= Price(viewModel, rarity, amount);
}

}  // namespace Tovak::Views::PullTabPartyCards
