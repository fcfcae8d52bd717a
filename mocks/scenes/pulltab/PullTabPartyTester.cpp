/*
 * Exercises the pull-tab party view model by hand and reports the outcome through the log.
 * Starting the view connects two event listeners and opens the pop-up; purchases and reveals then
 * run as subscriptions that end with the view. Both simulations read the active cards, collect the
 * closed rows and give each row its own timer, which later calls the same RevealRow that can also
 * be called directly. Init has to supply the view model and the pop-ups before the start, because
 * OnStart uses both at once.
 */
#include "mocks/scenes/pulltab/PullTabPartyTester.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/logging/Log.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Mock {
namespace {

const char* RarityName(Api::PullTabCardRarity rarity) {
    switch (rarity) {
        case Api::PullTabCardRarityRare:
            return "Rare";
        case Api::PullTabCardRarityGold:
            return "Gold";
        // A value other than the two above also reads as "Common", so a log line always gets a
        // name.
        default:
            return "Common";
    }
}

// The closed rows' indices of the card, in ascending order.
std::vector<int> ClosedRows(const Api::PullTabCard& card) {
    std::vector<int> rows;
    for (const Api::PullTabRow& row : card.rows()) {
        if (!row.is_open()) {
            rows.push_back(row.row_index());
        }
    }
    // The callers turn the position in this list into a delay, so the order decides which row is
    // torn first.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

void PullTabPartyTester::Init(std::shared_ptr<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
                              std::shared_ptr<Application::ILiveOpsPopUps> popUps) {
    _pullTabPartyViewModel = std::move(pullTabPartyViewModel);
    popUps_ = std::move(popUps);
}

void PullTabPartyTester::OnStart() {
    ADisposableView::OnStart();
    // The connections are kept so that OnDestroy can end them; the second handler reads the view
    // model through this.
    connections_->push_back(_pullTabPartyViewModel->EventConfigChanged().Connect(
        [] { Framework::Log::Info("Pull Tab Party: Event config changed"); }));
    connections_->push_back(_pullTabPartyViewModel->CardsChanged().Connect([this] {
        Framework::Log::Info(fmt::format("Pull Tab Party: Cards changed. Active cards: {0}",
                                         _pullTabPartyViewModel->ActiveCards().size()));
    }));
    // Opened after the listeners are connected, so that a change raised while the pop-up opens is
    // logged too.
    OpenPopup();
}

void PullTabPartyTester::OnDestroy() {
    // One handler captures this, so the connections go before the base class is torn down.
    connections_->clear();
    ADisposableView::OnDestroy();
}

void PullTabPartyTester::OpenPopup() {
    if (_isPopUpOpened) {
        return;
    }
    // Set before the subscription, so that a second call made while the pop-up is still opening
    // returns above. The callback handed to the pop-up, or ClosePopup, lowers it again.
    _isPopUpOpened = true;
    DisposeOnDestroy().Add(popUps_->ShowPullTabPartyPopUp([this] { _isPopUpOpened = false; })
                               .Subscribe([](Rx::Unit) {},
                                          [](const std::exception_ptr& error) {
                                              Framework::Log::Error("The pull-tab party pop-up did not open",
                                                                    error);
                                          },
                                          [] {}));
}

void PullTabPartyTester::ClosePopup() {
    _isPopUpOpened = false;
    // The tester keeps no pointer to the view it opened, so it searches under each root of its
    // scene and closes every pop-up view found.
    for (Engine::SceneObject* root : Object().Scene()->Roots()) {
        for (auto* popUp : root->GetComponentsInChildren<Application::PullTabPartyPopupView>(true)) {
            popUp->Close();
        }
    }
}

void PullTabPartyTester::GenerateCards(Api::PullTabCardRarity rarity, int quantity) {
    // The quantity goes to the purchase as given; the check for counts above zero is made in
    // GenerateTestScenario, not here.
    Framework::Log::Info(fmt::format("Generating {0} {1} cards...", quantity, RarityName(rarity)));
    DisposeOnDestroy().Add(
        _pullTabPartyViewModel->PurchaseCard(rarity, quantity)
            .Subscribe(
                [](const Application::IPullTabPartyViewModel::PurchaseReply& reply) {
                    // A null reply is passed over without a log line.
                    if (reply != nullptr) {
                        Framework::Log::Info(fmt::format("Generated {0} cards. Tokens remaining: {1}",
                                                         reply->cards_size(), reply->tokens_balance()));
                    }
                },
                [](const std::exception_ptr& error) {
                    Framework::Log::Error(
                        fmt::format("Failed to generate cards: {0}", Core::ExceptionMessage(error)));
                },
                [] {}));
}

void PullTabPartyTester::GenerateTestScenario() {
    Framework::Log::Info("Generating test scenario...");
    // One purchase per rarity: the default counts ask for 5 common, 3 rare and 1 gold card. The
    // purchases are started one after another without waiting for replies, so these may arrive in
    // another order.
    const std::pair<Api::PullTabCardRarity, int> batches[] = {
        {Api::PullTabCardRarityCommon, _commonCardsToGenerate},
        {Api::PullTabCardRarityRare, _rareCardsToGenerate},
        {Api::PullTabCardRarityGold, _goldCardsToGenerate}};
    for (const auto& [rarity, count] : batches) {
        if (count > 0) {
            GenerateCards(rarity, count);
        }
    }
}

void PullTabPartyTester::SimulateRevealAll() {
    // This sets the scale of the main frame loop, not of the tester alone, and it stays set after
    // the reveals. It is applied even when there turns out to be nothing to reveal.
    Core::FrameLoop::Main().SetTimeScale(_timeScale);
    Framework::Log::Info("Starting reveal all simulation...");
    const Application::PullTabCards& cards = _pullTabPartyViewModel->ActiveCards();
    if (cards.empty()) {
        Framework::Log::Warn("No active cards to reveal");
        return;
    }
    int card = 0;
    for (const Application::PullTabCards::Entry& entry : cards) {
        // Counts the closed rows of this card from zero, so rows already open leave no gap: with
        // rows 1 and 3 closed, they take the slots 0 and 1.
        int row = 0;
        for (const int index : ClosedRows(*entry.second)) {
            // Cards overlap, each starting one delay after the one before. At 0.5 s the second
            // card's third closed row is due at 0.5 * 1 + 0.5 * 2 = 1.5 s, while the first card's
            // second row and the second card's first row are both due at 0.5 s.
            Schedule(_revealDelay * card + _revealDelay * row, entry.first, index);
            ++row;
        }
        // A card with no closed rows still takes its slot, so the next card starts no earlier.
        ++card;
    }
}

void PullTabPartyTester::SimulateRevealCard(const std::string& cardId) {
    Core::FrameLoop::Main().SetTimeScale(_timeScale);
    const std::shared_ptr<Api::PullTabCard> card = _pullTabPartyViewModel->ActiveCards().Find(cardId);
    if (card == nullptr) {
        Framework::Log::Error("Card " + cardId + " not found");
        return;
    }
    const std::vector<int> closed = ClosedRows(*card);
    // The remaining rows are the rarity's total less the open ones, not the length of the closed
    // list: a total of 5 with 2 open logs 3.
    const int open = static_cast<int>(std::count_if(
        card->rows().begin(), card->rows().end(), [](const Api::PullTabRow& row) { return row.is_open(); }));
    Framework::Log::Info(
        fmt::format("Revealing card {0} ({1}) - {2} rows remaining", cardId, RarityName(card->card_rarity()),
                    _pullTabPartyViewModel->GetTotalRowsByRarity(card->card_rarity()) - open));
    for (std::size_t row = 0; row < closed.size(); ++row) {
        // The first closed row is due at once; with a delay of 0.5 s, three rows come at 0, 0.5
        // and 1 s.
        Schedule(_revealDelay * static_cast<double>(row), cardId, closed[row]);
    }
}

void PullTabPartyTester::ClearAllCards() {
    // No card is removed here: the work consists of scheduling a reveal for each closed row.
    Framework::Log::Info("Clearing all active cards...");
    SimulateRevealAll();
}

void PullTabPartyTester::Schedule(double seconds, const std::string& cardId, int rowIndex) {
    // Recorded when the timer is set, not when the row is torn. Entries are not removed
    // afterwards, so repeated simulations add to the list, each with seconds counted from its own
    // call.
    scheduled_->push_back({seconds, cardId, rowIndex});
    // The tester's own timer: it ends with the scene's view.
    DisposeOnDestroy().Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds))
            .Subscribe([this, cardId, rowIndex](std::int64_t) { RevealRow(cardId, rowIndex); }));
}

void PullTabPartyTester::RevealRow(const std::string& cardId, int rowIndex) {
    // The handlers take copies of the card id and row, since the reply may come after the caller's
    // string is gone.
    DisposeOnDestroy().Add(
        _pullTabPartyViewModel->RevealRow(cardId, rowIndex)
            .Subscribe(
                [this, cardId, rowIndex](const Application::IPullTabPartyViewModel::RevealReply& reply) {
                    if (reply == nullptr) {
                        return;
                    }
                    const std::vector<Api::RewardItem> symbols(reply->row().symbols().begin(),
                                                               reply->row().symbols().end());
                    // The view model judges the symbols; the payout plays no part in it. A winning
                    // row with an empty payout therefore logs WIN and no payout line.
                    const bool won = _pullTabPartyViewModel->IsWinningCombination(symbols);
                    Framework::Log::Info(
                        fmt::format("Card {0} Row {1}: {2}", cardId, rowIndex, won ? "WIN" : "LOSS"));
                    if (won && reply->payout_size() > 0) {
                        std::vector<std::string> items;
                        for (const Api::RewardItem& item : reply->payout()) {
                            items.push_back(fmt::format(
                                "{0}:{1}", Api::ItemIdExtensions::Name(item.item_id()), item.amount()));
                        }
                        // Two items come out in the form "A:50, B:2".
                        Framework::Log::Info("Payout: " + fmt::format("{}", fmt::join(items, ", ")));
                    }
                },
                [cardId, rowIndex](const std::exception_ptr& error) {
                    Framework::Log::Error(fmt::format("Failed to reveal row {0} of card {1}: {2}", rowIndex,
                                                      cardId, Core::ExceptionMessage(error)));
                },
                [] {}));
}

}  // namespace Tovak::Mock
