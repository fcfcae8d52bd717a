/*
 * Decides which round a card purchase goes to, sends the purchase and brings the round into line
 * with the result. ChooseCardBuyRound only picks an option; PurchaseCardPackage then takes the
 * round as a flag. A confirmed reply runs through a fixed series of steps that deal the cards,
 * store the round's data and report the purchase. A refusal resets the cards and shows the reason,
 * while a request with no known outcome triggers a rejoin, after which
 * ReportUnknownPurchaseOutcome compares the number of cards with the number noted before.
 */
#include "bingo/RoundCardShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundBallCalls.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundClientData.h"
#include "bingo/RoundJoining.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "framework/Config.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "liveops/contracts/IEventService.h"
#include "net/DeliveredNetworkErrorException.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Exceptions.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {

namespace {

// The balance did not cover the price.
constexpr int NotEnoughCreditsCode = 10;
// The delay between a confirmed purchase and the refresh of the mini game, which
// PurchaseCardPackage disables when it sends the request.
constexpr double MiniGameRefreshSeconds = 0.6;

// An exception_ptr can only be examined by rethrowing it. An HTTP error without a server error
// attached, like an exception of another type, counts as some other failure.
bool IsNotEnoughCredits(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        return httpError.ApiServerError() && httpError.ApiServerError()->code == NotEnoughCreditsCode;
    } catch (...) {
        return false;
    }
}

// The logging context's "autobuy" flag; false while the automatic buying has not set it.
bool IsAutoBuyOn() {
    const std::optional<Logging::PropertyValue> value = Logging::GlobalContext::Get("autobuy");
    // get_if gives null for a value of another type, so a flag that is not a bool reads as off.
    const bool* flag = value ? std::get_if<bool>(&*value) : nullptr;
    return flag != nullptr && *flag;
}

// Runs one step after a confirmed purchase; a failure is logged and the next steps still run.
template <class F>
void RunStep(const char* name, F&& step) {
    // An exception let through here would leave OnCardsPurchased midway and skip the remaining
    // steps of a purchase that is already confirmed.
    try {
        step();
    } catch (...) {
        Framework::Log::Error(fmt::format("PurchaseCardPackage: the step {0} failed", name),
                              std::current_exception());
    }
}

}  // namespace

RoundCardShop::RoundCardShop(BingoRoundState& state, Framework::ServiceLifetime& owner,
                             RoundCardShopParts parts, RoundCardShopDependencies dependencies)
    : state_(state), owner_(owner), parts_(parts), services_(std::move(dependencies)) {}

// Tells whether a late join is asked about first. With the rule at level 5, a player at level 4
// joins without a question and one at level 5 is asked; without rules the threshold is 0.
bool RoundCardShop::ShowLateRoundJoinPopup() const {
    const Api::RoundRules* rules = state_.RoundRules();
    const int level = services_.Inventory->Level().Value();
    return level >= (rules != nullptr ? rules->do_not_show_popup_until_level() : 0);
}

// Below the closing ball call entry is open to everyone; from that count on, the round's late-join
// flag alone decides.
bool RoundCardShop::IsRoundEntryAllowed() const {
    return state_.BallCalls.Count() < RoundEntryClosedBallCall || state_.IsLateRoundJoinAllowed;
}

// Offers the packages of the round that can be entered now, or else of the scheduled one. A
// nullopt means that round is not there, which differs from a round whose package list is empty.
// While entry is allowed but no current round exists, the scheduled round is not used instead.
std::optional<std::vector<Api::CardPackage>> RoundCardShop::GetCardPackages() const {
    const Api::Round* round = IsRoundEntryAllowed() ? state_.Round.get() : state_.ScheduledRound.get();
    if (round == nullptr) {
        return std::nullopt;
    }
    const auto& packages = round->round_rules().card_packages();
    return std::vector<Api::CardPackage>(packages.begin(), packages.end());
}

// The order of the checks matters: the guided round overrides the ordinary rules, an open round
// comes before any late join, and a room without a next round sends the player to the main room
// before a late join is considered. Besides choosing, the guided branch sends analytics and may
// move the guide on, so this is not a plain query.
CardBuyRound RoundCardShop::ChooseCardBuyRound(int packageIndex) {
    Application::IPostTutorialService& guide = *services_.PostTutorial;
    if (guide.IsActiveNow()) {
        // The guided first round: package 1 (a room offering one package: that one), for the current round
        // while it can still be joined. Asking for a package the room lacks would leave Play buying nothing.
        const auto packages = GetCardPackages();
        // Three packages give min(1, 2) = 1 and a single package gives min(1, 0) = 0. With no
        // packages known the index stays 1.
        const int guidedPackage =
            packages && !packages->empty() ? std::min(1, static_cast<int>(packages->size()) - 1) : 1;
        if (packageIndex != guidedPackage) {
            return CardBuyRound::GuidedPackage;
        }
        // Sent only once the guided package was picked; a wrong choice has already returned.
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_card_bought, false);
        const bool started = state_.RoundStartTime <= Framework::DateTimeHelper::UtcServerTime();
        // A started round is joined only from guide step 2 and with both bingo thresholds still
        // valid; the guide then jumps to step 4. If one condition fails, the purchase goes to the
        // next round.
        if (started && state_.IsPostFtueJoinBingoThresholdValid() && guide.CurrentStep() == 2 &&
            state_.IsLateRoundJoinBingoThresholdValid()) {
            guide.TrySetStep(4);
            return CardBuyRound::Current;
        }
        if (!started) {
            guide.ClearAllGraphics();
            return CardBuyRound::Current;
        }
        return CardBuyRound::Next;
    }
    if (state_.BallCalls.Count() < RoundEntryClosedBallCall) {
        return CardBuyRound::Current;
    }
    if (!Framework::Config::HasNextRound) {
        return CardBuyRound::MainRoom;
    }
    // Reached only with entry closed and a next round available. The late-join flag and the bingo
    // threshold must both hold, otherwise the cards are for the next round.
    if (state_.IsLateRoundJoinAllowed && state_.IsLateRoundJoinBingoThresholdValid()) {
        return ShowLateRoundJoinPopup() ? CardBuyRound::AskLateJoin : CardBuyRound::LateJoin;
    }
    return CardBuyRound::Next;
}

// Returns a stream that gives one unit for a confirmed purchase and ends without a value when the
// package does not exist, the purchase fails or the reply is null. Errors from the request are
// handled here and do not reach the subscriber, who can tell success only by the unit.
Rx::Observable<Rx::Unit> RoundCardShop::PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                            bool isBuddyOn) {
    services_.PostTutorial->CardPackageBuyActive(false, 0);
    // The mark belongs to the previous purchase; OnCardsPurchased sets it again if this one is
    // made by the automatic buying.
    autoPurchasedCardsForRoundId_.clear();
    const Api::Round* round = nextRound ? state_.ScheduledRound.get() : state_.Round.get();
    if (round == nullptr || packageIndex < 0 || packageIndex >= round->round_rules().card_packages_size()) {
        Framework::Log::Error(fmt::format("PurchaseCardPackage: no package {0} in the {1} round",
                                          packageIndex, nextRound ? "next" : "current"));
        return Rx::Observable<>::Empty();
    }
    // Shared because the reply arrives after this method has returned. The ids are copied out of
    // the round, which may have been replaced by then.
    auto purchase = std::make_shared<Purchase>();
    purchase->RoundId = round->round_id();
    purchase->PackageId = round->round_rules().card_packages(packageIndex).id();
    purchase->Silent = silent;

    Api::PurchaseCardRequest request;
    request.set_card_package_id(purchase->PackageId);
    request.set_multiplier(services_.Multipliers->CurrentMultiplier().multiplier());
    request.set_is_buddy_on(isBuddyOn);
    parts_.MiniGame.DisableMiniGame();

    // The caller holds the purchase's stream, which may outlive the service.
    const Core::LivenessToken alive = alive_.Token();
    // The Catch stands before the Select, so it handles only errors of the request; something
    // thrown while the bought cards are processed is not mistaken for a refused purchase.
    return services_.BingoApi->PurchaseCardPackage(purchase->RoundId, request)
        .Catch([this, alive, packageIndex](std::exception_ptr error) {
            if (alive) {
                OnPurchaseRefused(error, packageIndex);
            }
            return Rx::Observable<>::Empty<std::shared_ptr<Api::PurchaseCardResponse>>();
        })
        .Where([alive](const std::shared_ptr<Api::PurchaseCardResponse>& reply) {
            return reply != nullptr && alive.IsAlive();
        })
        .Select([this, alive, purchase](const std::shared_ptr<Api::PurchaseCardResponse>& reply) {
            if (alive) {
                OnCardsPurchased(*purchase, reply);
            }
            return Rx::Unit();
        })
        .Take(1);
}

void RoundCardShop::OnPurchaseRefused(std::exception_ptr error, int packageIndex) {
    // This case must be sorted out first: the branches below reset the cards, and here the server
    // may have dealt some.
    if (Rx::IsError<Net::DeliveredNetworkErrorException>(error)) {
        OnPurchaseOutcomeUnknown(error);
        return;
    }
    if (!IsNotEnoughCredits(error)) {
        Framework::Log::Error("PurchaseCardPackage failed", error);
        parts_.Joining.ResetCards();
        services_.GenericPopUps
            ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                             {"Bingo Service -> PurchaseCardPackage Exception"})
            .Subscribe()
            .AddTo(*owner_.DisposeWithService);
        return;
    }
    // Too few credits: the balance shown may be out of date, so the inventory is read again behind
    // the loading screen before the cost is checked against it.
    parts_.Joining.ResetCards();
    services_.TransparentLoadingScreen->SetLoadingScreenActive(true);
    // The package's own cost, before the bet multiplier and the buddy's share.
    const Api::RoundRules* rules = state_.RoundRules();
    const std::int64_t cost = rules != nullptr && packageIndex < rules->card_packages_size()
                                  ? rules->card_packages(packageIndex).credits_cost()
                                  : 0;
    // The flag is shared by both paths that lower the screen, the refreshed value and the end of
    // the stream. Only the first call acts, so the second cannot take down a loading screen raised
    // in the meantime.
    auto lowered = std::make_shared<bool>(false);
    auto lower = [loadingScreen = services_.TransparentLoadingScreen, lowered] {
        if (!std::exchange(*lowered, true)) {
            loadingScreen->SetLoadingScreenActive(false);
        }
    };
    // However the refresh ends, the loading screen goes down.
    services_.Inventory->UpdateInventory(false)
        .Take(1)
        .DoOnCancelOrTerminate(lower)
        .Subscribe(
            [inventory = services_.Inventory, cost, lower](const Rx::Unit&) {
                // Lowered before the balance check, without waiting for the stream to end.
                lower();
                inventory->IsEnoughBingoCredits(cost);
            },
            [](std::exception_ptr refreshError) {
                Framework::Log::Error("PurchaseCardPackage: the inventory refresh failed", refreshError);
            },
            [] {})
        .AddTo(*owner_.DisposeWithService);
}

// The request reached the server and no answer came (a time-out, a lost reply, a server failure): the
// server may have charged and dealt the cards. Nothing is dropped; the round's cards are read again
// through a join and the balance through the inventory, so whatever was paid for shows at once. The join
// tells whether anything was bought (ReportUnknownPurchaseOutcome).
void RoundCardShop::OnPurchaseOutcomeUnknown(std::exception_ptr error) {
    Framework::Log::Error(
        "PurchaseCardPackage: no answer after the request reached the server; the round's "
        "cards and the balance are read again",
        error);
    // The count must be taken before the rejoin, which reads the cards again; it is what
    // ReportUnknownPurchaseOutcome measures against.
    unknownPurchaseCards_ = state_.CardsMap.size();
    RefreshPlayerStateAfterPurchase();
    services_.Container->Rejoin();
}

// Not waited for; a failure is logged.
void RoundCardShop::RefreshPlayerStateAfterPurchase() {
    services_.BingoApi->UpdatePlayerState()
        .Subscribe([](const Rx::Unit&) {},
                   [](std::exception_ptr error) {
                       Framework::Log::Error("PurchaseCardPackage: the player state refresh failed", error);
                   },
                   [] {})
        .AddTo(*owner_.DisposeWithService);
}

// Has an effect only after a purchase with an unknown outcome, and needs the rejoined cards to be
// in place. With 4 cards noted, 6 cards now mean the purchase went through and nothing is shown;
// still 4 brings up the error.
void RoundCardShop::ReportUnknownPurchaseOutcome() {
    // The exchange clears the note, so each unknown purchase is judged once and a later join stays
    // silent.
    const std::optional<std::size_t> before = std::exchange(unknownPurchaseCards_, std::nullopt);
    if (!before || state_.CardsMap.size() > *before) {
        return;
    }
    // Nothing was bought: the player may try again.
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> PurchaseCardPackage Exception"})
        .Subscribe()
        .AddTo(*owner_.DisposeWithService);
}

// Each step runs on its own, but their order counts, since later steps read what earlier ones set.
// The cards go in before they are stored, passed to the collections or counted as visible.
void RoundCardShop::OnCardsPurchased(const Purchase& purchase,
                                     const std::shared_ptr<Api::PurchaseCardResponse>& reply) {
    RunStep("UpdatePlayerState", [&] { RefreshPlayerStateAfterPurchase(); });
    RunStep("TriggerCrmPopup", [&] { services_.Crm->TriggerCrmPopup(Api::cards_purchased); });
    // Has to run before the cards are set: the models share the reply's messages, so the event
    // items must be gone from the reply first.
    RunStep("HideEventItemsIfNoEvent", [&] { HideEventItemsIfNoEvent(*reply); });
    RunStep("ResetBoosterProgress", [&] { parts_.Boosters.ResetProgress(); });
    RunStep("CardPackagePurchased", [&] { services_.SpecialOffers->CardPackagePurchased(); });
    // The card models share the reply's own card messages, which the bingo API's decorator keeps too.
    std::vector<std::shared_ptr<Api::Card>> cards;
    // Each pointer points at one card but shares ownership of the whole reply. No card is copied,
    // and the reply lives until the last of these pointers is released.
    for (Api::Card& card : *reply->mutable_cards()) {
        cards.emplace_back(reply, &card);
    }
    RunStep("SetCards", [&] {
        parts_.Joining.SetCards(&cards);
        // Read after SetCards, so the transforms are given the models of the new cards.
        const std::vector<std::shared_ptr<CardViewModel>> models = state_.CardModels();
        services_.CellTransforms->AddCards(
            std::vector<std::shared_ptr<ICardViewModel>>(models.begin(), models.end()));
    });
    // Stored after the booster meter was reset and the new cards were set, so the saved data does
    // not fall behind the purchase.
    RunStep("SaveClientRoundData", [&] { parts_.ClientData.Save(); });
    RunStep("NextBooster", [&] {
        parts_.Boosters.SetNextBooster(reply->has_next_booster() ? &reply->next_booster() : nullptr);
    });
    RunStep("UpdateCards", [&] { parts_.Joining.UpdateCards(); });
    RunStep("Collections", [&] {
        services_.Collections->UpdateCards(
            !RoundCellPrizes::GetCollectionCellPrizes(state_.Cards.Items()).empty());
    });
    RunStep("AddCalledCellsAsHandPoints", [&] { parts_.Balls.AddCalledCellsAsHandPoints(); });
    RunStep("CardPackagesBought",
            [&] { services_.Player->SetCardPackagesBought(services_.Player->CardPackagesBought() + 1); });
    // No card in the round after the steps above is taken to mean that the purchase waits for the
    // next round. The popup, the recorded round and the funnel event below all follow this one
    // value.
    const bool visible = state_.Cards.Count() > 0;
    RunStep("ShowWaitForNextRoundPopUp", [&] {
        if (!visible && !purchase.Silent) {
            services_.BingoPopUps->ShowWaitForNextRoundPopUp().Subscribe().AddTo(*owner_.DisposeWithService);
        }
    });
    // The purchase's own round is recorded if cards are visible, the purchase was silent or no
    // round is scheduled. Otherwise the scheduled round's id is used, so a purchase sent for round
    // A with no visible card is recorded under scheduled round B.
    const std::string recordRoundId = visible || purchase.Silent || !state_.ScheduledRound
                                          ? purchase.RoundId
                                          : state_.ScheduledRound->round_id();
    RunStep("CardsBought", [&] { services_.Statistics->CardsBought(recordRoundId); });
    RunStep("SendFunnelsRoundJoinAnalytics", [&] { SendFunnelsRoundJoinAnalytics(!visible); });
    RunStep("card_purchase", [&] {
        const auto buddyCards = std::count_if(reply->cards().begin(), reply->cards().end(),
                                              [](const Api::Card& card) { return card.is_buddy(); });
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::card_purchase,
            Framework::AnalyticsData{
                {"round_id", recordRoundId},
                {"balls_called", static_cast<std::int64_t>(state_.BallCalls.Count())},
                {"cards_amount", static_cast<std::int64_t>(reply->cards_size())},
                {"bingo_multiplier",
                 static_cast<std::int64_t>(reply->cards_size() > 0 ? reply->cards(0).multiplier() : 0)},
                {"mode", parts_.Wins.GameMode()},
                {"autobuy", IsAutoBuyOn()},
                {"buddys_cards", static_cast<std::int64_t>(buddyCards)}},
            std::vector<std::string>{"credits_balance"});
    });
    // Remembers the round the automatic buying paid for, under the same id as the statistics; the
    // next call of PurchaseCardPackage clears it.
    if (IsAutoBuyOn()) {
        autoPurchasedCardsForRoundId_ = recordRoundId;
    }
    RunStep("UpdateMiniGameState", [&] {
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(MiniGameRefreshSeconds))
            .Subscribe([this, alive = alive_.Token()](std::int64_t) {
                // The timer may fire after this object is gone, so the token is checked before a
                // member is touched.
                if (alive) {
                    parts_.MiniGame.UpdateMiniGameState();
                }
            })
            .AddTo(*owner_.DisposeWithService);
    });
    RunStep("TrackPlayerEvent", [&] {
        services_.Events->TrackPlayerEvent(Api::purchase_card);
        services_.Events->TrackPlayerEvent(Api::play_round);
    });
    RunStep("CardPurchase", [&] { services_.WaitingFlows->CardPurchase(state_.RoundStartTime); });
    Framework::Log::Info("You bought package: " + purchase.PackageId);
}

// Works on the reply in place. If an item collection event is running, the cards stay as they
// came; otherwise the event item prizes are taken out of every card and the other prizes keep
// their order.
void RoundCardShop::HideEventItemsIfNoEvent(Api::PurchaseCardResponse& reply) const {
    const std::vector<Api::TovakEvent> events = services_.Events->GetActiveEvents();
    if (std::any_of(events.begin(), events.end(), [](const Api::TovakEvent& event) {
            return event.event_type() == Api::item_collection_event;
        })) {
        return;
    }
    for (Api::Card& card : *reply.mutable_cards()) {
        auto* prizes = card.mutable_card_features()->mutable_cell_prizes();
        // remove_if only moves the kept prizes to the front; the erase then cuts off the rest.
        prizes->erase(
            std::remove_if(prizes->begin(), prizes->end(),
                           [](const Api::CellPrize& prize) { return prize.item_id() == Api::EventItem; }),
            prizes->end());
    }
}

// Waiting for the next round is tested first, so a purchase without visible cards is reported as
// waiting even when the current round is already past its closing ball call. With visible cards
// the ball count separates a late join from a normal one.
void RoundCardShop::SendFunnelsRoundJoinAnalytics(bool joinNextRound) {
    Framework::AnalyticsHook hook = Framework::AnalyticsHook::funnel_first_round_joined;
    if (joinNextRound) {
        hook = Framework::AnalyticsHook::funnel_first_round_wait;
    } else if (state_.BallCalls.Count() >= RoundEntryClosedBallCall) {
        hook = Framework::AnalyticsHook::funnel_first_round_late_join;
    }
    services_.PostTutorial->FormAndSendAnalytics(hook, false);
}

}  // namespace Tovak::BingoClient
