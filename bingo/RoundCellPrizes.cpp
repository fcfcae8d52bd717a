/*
 * Pays out what a daubed cell carries, taking coins and instant wins through server requests and
 * event items and golden balls through the live-ops services. An instant win is shown first and
 * confirmed later: ClaimPrizes marks the card won, the prize animation plays, then the server is
 * asked, and the reply either completes the win or puts the card back in play. A confirmed win
 * also feeds the bingo quest. Subscriptions and the collect timer are tied to the owner's
 * disposal, because their callbacks reach back into this object.
 */
#include "bingo/RoundCellPrizes.h"

#include <fmt/format.h>

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundWins.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/BingoCallResponseExtensions.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {

namespace {

// The event item is collected when its flight onto the cell has landed.
const Core::TimeSpan EventItemCollectDelay = Core::TimeSpan::FromMilliseconds(500);
// A bingo quest counts won bingos, not cells.
constexpr int BingoQuestCellIndex = -1;

// The result borrows prizes from the card's features instead of copying them, so it must be used
// before those features are replaced.
std::vector<const Api::CellPrize*> PrizesAt(const CardViewModel& card, int cellIndex) {
    std::vector<const Api::CellPrize*> prizes;
    for (const Api::CellPrize& prize : card.CardFeatures().cell_prizes()) {
        if (prize.cell_index() == cellIndex) {
            prizes.push_back(&prize);
        }
    }
    return prizes;
}

// Returns null when the cell has no such prize; with duplicates, the first in the card's list
// wins.
const Api::CellPrize* FirstPrize(const CardViewModel& card, int cellIndex, Api::ItemId item) {
    for (const Api::CellPrize* prize : PrizesAt(card, cellIndex)) {
        if (prize->item_id() == item) {
            return prize;
        }
    }
    return nullptr;
}

// Coins are looked for among the prize's rewards, not in its own item id, so a prize of another
// kind that also pays coins counts.
bool HasCoins(const Api::CellPrize& prize) {
    return std::any_of(prize.reward_items().begin(), prize.reward_items().end(),
                       [](const Api::RewardItem& item) { return item.item_id() == Api::Coins; });
}

// The result points into the given vector or is null. Callers therefore keep the event list in a
// local; passing a temporary list would leave the pointer dangling.
const Api::TovakEvent* FirstEventOfType(const std::vector<Api::TovakEvent>& events, Api::EventType type) {
    const auto found = std::find_if(events.begin(), events.end(), [type](const Api::TovakEvent& event) {
        return event.event_type() == type;
    });
    return found != events.end() ? &*found : nullptr;
}

// The first prize matching the rule whose cell the features mark as daubed by a booster.
template <typename F>
const Api::CellPrize* FirstMarkedPrize(const CardViewModel& card, const Api::CardFeatures& features, F rule) {
    // Prizes come from the card but marks from the features passed in, matched by cell index. The
    // bounds check skips prizes outside the mark list: with 25 marks, a prize on cell 25 or -1 is
    // passed over. The card's prize order decides which is first, not the cell order.
    for (const Api::CellPrize& prize : card.CardFeatures().cell_prizes()) {
        const int cell = prize.cell_index();
        if (cell >= 0 && cell < features.extra_daubs_size() && features.extra_daubs(cell) && rule(prize)) {
            return &prize;
        }
    }
    return nullptr;
}

// An exception pointer can be inspected only by rethrowing it, and it must not be null. Any other
// exception type, or an HTTP error without a server error, gives no value, which compares unequal
// to every code.
std::optional<int> ServerErrorCode(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        if (httpError.ApiServerError()) {
            return httpError.ApiServerError()->code;
        }
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

// The round state, owner and wins part are held by reference and must outlive this object.
RoundCellPrizes::RoundCellPrizes(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                                 RoundCellPrizesDependencies dependencies)
    : state_(state), owner_(owner), wins_(wins), services_(std::move(dependencies)) {}

void RoundCellPrizes::ClaimPrizes(const std::shared_ptr<CardViewModel>& card, int cellIndex) {
    const std::vector<const Api::CellPrize*> prizes = PrizesAt(*card, cellIndex);
    if (prizes.empty()) {
        return;
    }
    const std::string roundId = state_.RoundId().value_or("");
    // One request covers the cell, however many of its prizes hold coins. The player state is
    // refreshed only after the booster call succeeds. A failure of either call goes through the
    // round-not-active handling first, and what that passes on as an error is logged.
    if (std::any_of(prizes.begin(), prizes.end(), [](const auto* prize) { return HasCoins(*prize); })) {
        services_.BingoApi->ExecuteCoinBooster(roundId, card->CardId(), card->Daubs())
            .SelectMany([api = services_.BingoApi](const auto&) { return api->UpdatePlayerState(); })
            .Catch([this](std::exception_ptr error) { return wins_.HandleBingoRoundNotActive(error); })
            .Subscribe(
                [](const Rx::Unit&) {},
                [](std::exception_ptr error) { Framework::Log::Error("ExecuteCoinBooster failed", error); },
                [] {})
            .AddTo(*owner_.DisposeWithService);
    }

    // The claim is subscribed once, at the end: as it is for ordinary prizes, or with the server
    // step attached for an instant win.
    Rx::Observable<Rx::Unit> claim = card->ClaimPrizes(cellIndex);
    if (std::any_of(prizes.begin(), prizes.end(), [](const auto* prize) { return prize->instant_win(); })) {
        // Won at once; the server hears of it when the prize animation has played.
        card->SetCardState(Api::bingo);
        if (!card->IsBuddy()) {
            services_.PostTutorial->BingoClick(card->Index());
        }
        // Asked after this card was marked as bingo above; hints are dropped once no playable card
        // remains.
        if (!state_.AreThereAnyPlayableCards()) {
            services_.PostTutorial->ClearHintsData();
        }
        // WhenAll over the single stream yields one value on completion, so the win is sent once,
        // not for each value the claim emits. The weak pointer keeps the stream from holding the
        // card; if the card is gone by then, no request is made.
        claim = Rx::Observable<>::WhenAll(std::vector{claim})
                    .Do([this, weakCard = std::weak_ptr(card)](const Rx::Unit&) {
                        if (const std::shared_ptr<CardViewModel> held = weakCard.lock()) {
                            ExecuteInstantWin(held);
                        }
                    });
    }
    claim.Subscribe().AddTo(*owner_.DisposeWithService);
}

// Here the callbacks hold the card strongly, so it lives until the server has answered. The round
// id is read now, after the animation, not when the cell was claimed.
void RoundCellPrizes::ExecuteInstantWin(const std::shared_ptr<CardViewModel>& card) {
    services_.BingoApi->ExecuteInstantWinBooster(state_.RoundId().value_or(""), card->CardId(), card->Daubs())
        .Subscribe(
            [this, card](const std::shared_ptr<Api::BingoCallResponse>& reply) {
                OnInstantWinReply(card, *reply);
            },
            [this, card](std::exception_ptr error) {
                // Only this code leaves the win standing. Every other failure, including one with
                // no server code, falls through to the rollback.
                if (ServerErrorCode(error) == Api::bingo_round_not_active) {
                    // The round is over: the card stays won, the player is told.
                    wins_.HandleBingoRoundNotActive(error).Subscribe().AddTo(*owner_.DisposeWithService);
                    return;
                }
                OnInstantWinFailed(card, error);
            },
            [] {})
        .AddTo(*owner_.DisposeWithService);
}

void RoundCellPrizes::OnInstantWinReply(const std::shared_ptr<CardViewModel>& card,
                                        const Api::BingoCallResponse& reply) {
    card->SetCardPlace(reply.place());
    // Place, coins, ball count and the animation flag are set before UpdateCardState, so the
    // updated card is complete when the jackpot is announced. A reply without a jackpot amount
    // counts as 0 coins. The ordinary win plays its sound and voice here.
    if (reply.animate_jackpot()) {
        const int daubs = Bingo75Utils::GetDaubsCount(card->Daubs());
        card->SetCardJackpotCoinsWon(Api::BingoCallResponseExtensions::GetJackpotCoins(reply).value_or(0));
        card->SetBallCallsOnBingo(state_.BallCalls.Count());
        card->SetHasJackpotAnimation(true);
        state_.UpdateCardState(card);
        wins_.AnnounceJackpot(*card, daubs);
    } else {
        state_.UpdateCardState(card);
        services_.Audio->PlaySound(Framework::AudioItem::BingoWon);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBingo);
    }
    // The quest is credited on the server's reply, not when the card was first shown as won, so a
    // refused win does not count. Buddy cards count for the quest but skip the big-win check.
    ClaimBingoQuestItem(card);
    if (!card->IsBuddy()) {
        wins_.CheckBigWin();
    }
}

// A card shown as won must not stay so when the server did not take the win.
void RoundCellPrizes::OnInstantWinFailed(const std::shared_ptr<CardViewModel>& card,
                                         std::exception_ptr error) {
    Framework::Log::Error("ExecuteInstantWinBooster failed", error);
    // Undoes the bingo state set in ClaimPrizes. Place and jackpot values need no reset, since
    // they are set only on a reply.
    card->SetCardState(Api::playable);
    state_.UpdateCardState(card);
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> ExecuteInstantWinBooster Exception"})
        .Subscribe()
        .AddTo(*owner_.DisposeWithService);
}

void RoundCellPrizes::ClaimEventItem(const std::shared_ptr<CardViewModel>& card, int cellIndex,
                                     const std::string& collectionItemId) {
    const bool hasEventItem = FirstPrize(*card, cellIndex, Api::EventItem) != nullptr;
    const std::vector<Api::TovakEvent> events = services_.Events->GetActiveEvents();
    // An animal quest counts collection items too.
    const bool counts = hasEventItem || (!collectionItemId.empty() &&
                                         FirstEventOfType(events, Api::animal_quest_event) != nullptr);
    // An event item passes whatever events are running; a cell with just a collection item passes
    // only during an animal quest.
    if (!counts) {
        return;
    }
    // Without a running item-collection event the analytics are skipped, but the item is still
    // collected below.
    if (const Api::TovakEvent* collection = FirstEventOfType(events, Api::item_collection_event);
        hasEventItem && collection != nullptr) {
        SendEventItemCollectedAnalytics(*collection);
    }
    Framework::Log::Debug(
        fmt::format("[Events] ClaimEventItem: card={0}, cell={1}", card->Index(), cellIndex));
    ScheduleEventItemCollectAnimation(card, cellIndex);
}

void RoundCellPrizes::ScheduleEventItemCollectAnimation(const std::shared_ptr<CardViewModel>& card,
                                                        int cellIndex) {
    // The timer captures the service and card id by value, so it needs neither this object nor the
    // card when it fires.
    Rx::Observable<>::Timer(EventItemCollectDelay, Core::TimeKind::Scaled)
        .Subscribe([events = services_.Events, cardId = card->CardId(), cellIndex](std::int64_t) {
            events->CollectEventItem(cardId, cellIndex);
        })
        .AddTo(*owner_.DisposeWithService);
}

void RoundCellPrizes::ClaimGoldenBall(const std::shared_ptr<CardViewModel>& card, int cellIndex) {
    // A cell without a golden ball is left alone, so callers need not check first.
    if (const Api::CellPrize* prize = FirstPrize(*card, cellIndex, Api::GoldenBall)) {
        services_.GoldenBallDrop->ClaimCardPrize(card->CardId(), *prize);
        SendGoldenBallCollectedAnalytics(*prize);
    }
}

void RoundCellPrizes::ClaimBingoQuestItem(const std::shared_ptr<CardViewModel>& card) {
    const std::vector<Api::TovakEvent> events = services_.Events->GetActiveEvents();
    // Sent at once with cell index -1, without the delay used for items that fly onto a cell.
    if (const Api::TovakEvent* quest = FirstEventOfType(events, Api::bingo_quest_event)) {
        SendEventItemCollectedAnalytics(*quest);
        services_.Events->CollectEventItem(card->CardId(), BingoQuestCellIndex);
    }
}

void RoundCellPrizes::ClaimEventAndGoldenBallItemIfAny(const std::shared_ptr<CardViewModel>& card,
                                                       const Api::CardFeatures& features) {
    // Event items take precedence over collection items whatever their order. With a collection
    // item on cell 3 listed before an event item on cell 12, both marked, only cell 12 is claimed.
    const Api::CellPrize* item = FirstMarkedPrize(
        *card, features, [](const Api::CellPrize& prize) { return prize.item_id() == Api::EventItem; });
    if (item == nullptr) {
        item = FirstMarkedPrize(
            *card, features, [](const Api::CellPrize& prize) { return !prize.collection_item_id().empty(); });
    }
    if (item != nullptr) {
        // ClaimEventItem looks the cell up again and applies its own event rules, so a collection
        // item chosen here is still dropped when no animal quest runs.
        ClaimEventItem(card, item->cell_index(), item->collection_item_id());
    }
    // Independent of the item above: one call can claim both an event item and a golden ball.
    if (const Api::CellPrize* ball = FirstMarkedPrize(*card, features, [](const Api::CellPrize& prize) {
            return prize.item_id() == Api::GoldenBall;
        })) {
        services_.GoldenBallDrop->ClaimCardPrize(card->CardId(), *ball);
        SendGoldenBallCollectedAnalytics(*ball);
    }
}

void RoundCellPrizes::SendEventItemCollectedAnalytics(const Api::TovakEvent& event) {
    // Shared by collection events and the bingo quest; the event name tells them apart.
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::event_item_collected,
                                    Framework::AnalyticsData{{"round_id", state_.RoundId().value_or("")},
                                                             {"event_name", event.event_name()}});
}

void RoundCellPrizes::SendGoldenBallCollectedAnalytics(const Api::CellPrize& prize) {
    int amount = 0;
    // Adds up token rewards and ignores the rest: 2 tokens, 100 coins and 3 tokens report 5, and a
    // prize without tokens reports 0.
    for (const Api::RewardItem& item : prize.reward_items()) {
        if (item.item_id() == Api::GoldenBallTokens) {
            amount += item.amount();
        }
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::golden_ball_collected,
                                    Framework::AnalyticsData{{"round_id", state_.RoundId().value_or("")},
                                                             {"golden_balls_amount", amount}});
}

bool RoundCellPrizes::AreAnyCollectionItemsOnCards(
    const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    // Stops at the first match; an empty card list gives false.
    return std::any_of(cards.begin(), cards.end(), [](const auto& card) {
        const auto& prizes = card->CardFeatures().cell_prizes();
        return std::any_of(prizes.begin(), prizes.end(),
                           [](const Api::CellPrize& prize) { return !prize.collection_item_id().empty(); });
    });
}

std::vector<Application::CollectionCellPrize> RoundCellPrizes::GetCollectionCellPrizes(
    const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    std::vector<Application::CollectionCellPrize> prizes;
    for (const auto& card : cards) {
        for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
            if (!prize.collection_item_id().empty()) {
                // Each prize is copied into its own shared object, so the result stays valid after
                // the cards change or go away.
                prizes.push_back({std::make_shared<const Api::CellPrize>(prize), card->IsBuddy()});
            }
        }
    }
    return prizes;
}

}  // namespace Tovak::BingoClient
