/*
 * Builds the client's picture of a bingo round from a joined room's state, and later rolls that
 * picture over to the next round. OnGameJoined fills the shared BingoRoundState in a fixed order:
 * start time, round, cards, winning shape, ball calls, bingo calls, then the current round's card
 * list. CardsMap holds the card models of both rounds by id, and UpdateCards filters it by round
 * id into Cards, so a change of the map or of the round reaches readers of Cards only after
 * UpdateCards. SwitchToNextRound reuses the same helpers with the calls reset, and also serves a
 * join that finds the round already over.
 */
#include "bingo/RoundJoining.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundBallCalls.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundClientData.h"
#include "bingo/RoundDaubs.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/RoundStartTimes.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "framework/Config.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/CardExtensions.h"
#include "protocol/RoundPushExtensions.h"
#include "protocol/RoundRulesExtensions.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::BingoClient {

namespace {

std::string Iso(Core::DateTime date) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(date);
}

}  // namespace

// The state, the owner and the other parts of the round are held by reference, so they must
// outlive this object.
RoundJoining::RoundJoining(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundJoiningParts parts,
                           RoundJoiningDependencies dependencies)
    : state_(state), owner_(owner), parts_(parts), services_(std::move(dependencies)) {}

void RoundJoining::OnGameJoined(const std::shared_ptr<Api::RoundState>& state) {
    // Protobuf getters give a default message for an absent field, so this log prints empty ids
    // for a state without a round instead of failing.
    Framework::Log::Debug(
        fmt::format("OnGameJoined(): roundStartTime={0}, roundId={1}, nextRoundId={2}, isHot={3}",
                    state->round_start_time(), state->round().round_id(), state->next_round().round_id(),
                    state->round().round_rules().is_hot()));
    // Nothing has been changed yet at this point, so a state without a round leaves the previous
    // one standing and RoundJoined is not raised.
    if (!state->has_round()) {
        Framework::Log::Error("OnGameJoined(): the round state has no round; ignored");
        return;
    }
    StartPostFtue();
    // The start time goes in first because SetRound reads it back by round id into RoundStartTime,
    // which the calls to Crm and VideoBreak below then use.
    parts_.StartTimes.SetRoundStartTimer(state->round().round_id(), state->round_start_time());
    // A missing next round is passed as null, since next_round() alone would yield an empty
    // message that looks like a round.
    SetRound(state->round(), state->has_next_round() ? &state->next_round() : nullptr);

    // The card models share the state's own card messages.
    std::vector<std::shared_ptr<Api::Card>> cards;
    for (Api::Card& card : *state->mutable_cards()) {
        // Each pointer aliases into the round state: it points at one card but shares ownership of
        // the whole message, which therefore lives as long as one of these pointers or a copy of
        // it does.
        cards.emplace_back(state, &card);
    }
    SetCards(&cards);
    services_.Crm->SetRoundStartTime(state_.RoundStartTime);
    services_.VideoBreak->UpdateRoundBreakState(state->round_break(), state_.RoundStartTime);
    state_.IsLateRoundJoinAllowed = state->active_round_entry_allowed();
    // The pool has to be in place before SetBingoCalls, which hands it to the listeners of
    // BingoCallsInitialized.
    state_.BingoPool = state->bingo_pool();
    parts_.ClientData.Restore();
    TrySetCustomShape();
    const std::vector<int> balls(state->ball_calls().begin(), state->ball_calls().end());
    parts_.Balls.SetBallCalls(&balls);
    parts_.Daubs.SendRestoredDaubs(*state);
    parts_.Daubs.CalculateConsumedBallCalls();
    std::vector<std::shared_ptr<const Api::BingoCall>> bingoCalls;
    for (const Api::BingoCall& call : state->bingo_calls()) {
        // Unlike the cards, the calls are copied, so they do not keep the joined state alive.
        bingoCalls.push_back(std::make_shared<const Api::BingoCall>(call));
    }
    SetBingoCalls(bingoCalls, state->bingo_left());
    parts_.Boosters.SetNextBooster(state->has_next_booster() ? &state->next_booster() : nullptr);
    // Fills Cards from the map. The cell transforms and RoundChangedForCollections below read that
    // list, so this must come first.
    UpdateCards();
    services_.CellTransforms->AddCards(state_.Cards.Items());
    parts_.Balls.AddCalledCellsAsHandPoints();
    parts_.Balls.UpdateGameState();
    parts_.MiniGame.UpdateMiniGameState();
    parts_.Balls.ScheduleNextBallCallDue();

    if (Api::RoundRulesExtensions::IsRoundOver(state->bingo_left())) {
        // Too few bingos left to play on: the joined round starts over on the client, cards kept.
        Api::RoundFinishedNotification restart;
        *restart.mutable_next_round() = state->round();
        if (state->has_next_round()) {
            *restart.mutable_scheduled_round() = state->next_round();
        }
        // If the state holds round A with B next, the restart names A as next and B as scheduled,
        // so SetRound stores the same pair again while the calls are reset. The switch informs the
        // collections itself, hence the call only in the other branch.
        SwitchToNextRound(restart, false);
    } else {
        RoundChangedForCollections();
    }
    roundJoined_.Raise();
}

void RoundJoining::StartPostFtue() {
    if (parts_.Wins.GameType() == Api::game_type_speed_bingo) {
        services_.PostTutorial->DisposeHand();
        services_.PostTutorial->PostTutorialEnd();
        return;
    }
    // The hand needs the player's assets: it is set up once they are loaded.
    services_.Player->WaitForAddressablesLoaded()
        .Take(1)
        .Subscribe([this](const Rx::Unit&) {
            // Take(1) limits this to the first signal, and the subscription hangs on the owner's
            // disposal because the callback uses this object. The card count is read when the
            // signal arrives, not when the wait starts.
            services_.PostTutorial->InitializeHand();
            services_.PostTutorial->CardPackageBuyActive(state_.Cards.Count() == 0, 0.1f);
        })
        .AddTo(*owner_.DisposeWithService);
}

// Both rounds are copied, so the message they came from may go afterwards. Whatever still needs
// the old round's id must run before this call.
void RoundJoining::SetRound(const Api::Round& round, const Api::Round* scheduledRound) {
    state_.Round = std::make_unique<Api::Round>(round);
    state_.ScheduledRound =
        scheduledRound != nullptr ? std::make_unique<Api::Round>(*scheduledRound) : nullptr;
    services_.WaitingFlows->RoundStart();
    state_.RoundStartTime = parts_.StartTimes.GetRoundStartTimer(round.round_id());
    // A scheduled round with an empty id counts as none, and the room-close hint is then switched
    // on.
    Framework::Config::HasNextRound = state_.ScheduledRound && !state_.ScheduledRound->round_id().empty();
    if (!Framework::Config::HasNextRound) {
        services_.Show->SetHintRoomCloseActive(true);
    }
    Logging::GlobalContext::Set("round_id", round.round_id());
    const auto& disabled = round.round_rules().disabled_multipliers();
    services_.Multipliers->SetDisabledMultipliers(std::vector<int>(disabled.begin(), disabled.end()));
    Framework::Log::Info(fmt::format("RoundStartTime: {0} Round: {1} NextRound: {2}",
                                     Iso(state_.RoundStartTime), round.round_id(),
                                     state_.ScheduledRound ? state_.ScheduledRound->round_id() : ""));
}

// Null empties the map and stops there, while an empty list also goes on to CardsChanged. Cards
// keeps listing the old, disposed models until UpdateCards runs.
void RoundJoining::SetCards(const std::vector<std::shared_ptr<Api::Card>>* cards) {
    ClearCardsMap();
    if (cards == nullptr) {
        return;
    }
    for (const auto& card : *cards) {
        // The first card with an id wins. The check comes before a model is built, so a duplicate
        // touches neither the map nor the multiplier.
        if (state_.CardsMap.contains(card->card_id())) {
            Framework::Log::Error("SetCards(): a second card with the id '" + card->card_id() + "', dropped");
            continue;
        }
        auto model = std::make_shared<CardViewModel>(card);
        // CurrentMultiplier is read afresh for each card, after the hard set made for the card
        // before it. The last accepted card's multiplier is the last one set.
        const int multiplier = Api::CardExtensions::GetMultiplier(
            *card, services_.Multipliers->CurrentMultiplier().multiplier());
        model->SetMultiplier(multiplier);
        services_.Multipliers->MultiplierHardSet(multiplier);
        services_.Multipliers->UpdateMultiplier();
        Framework::Log::Info(fmt::format("Card [{0}].Place = {1}", card->card_id(), card->place()));
        state_.CardsMap.emplace(card->card_id(), std::move(model));
    }
    parts_.Balls.CardsChanged();
}

// Cards may share these models, so clearing the map alone would not end them; they are disposed
// explicitly first.
void RoundJoining::ClearCardsMap() {
    for (const auto& [id, card] : state_.CardsMap) {
        card->Dispose();
    }
    state_.CardsMap.clear();
}

// Without a round the list just ends up empty. Otherwise the other round's cards are left out but
// stay in the map.
void RoundJoining::UpdateCards() {
    state_.Cards.Clear();
    if (!state_.Round) {
        return;
    }
    std::vector<std::shared_ptr<CardViewModel>> current;
    for (const auto& [id, card] : state_.CardsMap) {
        if (card->RoundId() == state_.Round->round_id()) {
            current.push_back(card);
        }
    }
    // Cards with equal indexes keep the order in which the map gave them.
    std::stable_sort(current.begin(), current.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    for (auto& card : current) {
        state_.Cards.Add(std::move(card));
    }
}

// Works on the round still stored in state_.Round, so it must run before SetRound; afterwards it
// would throw out the new round's cards and keep the old ones.
void RoundJoining::DiscardRoundCards() {
    if (!state_.Round) {
        return;
    }
    std::erase_if(state_.CardsMap, [this](const auto& entry) {
        if (entry.second->RoundId() != state_.Round->round_id()) {
            return false;
        }
        entry.second->Dispose();
        return true;
    });
}

void RoundJoining::ResetCards() {
    SetCards(nullptr);
    parts_.ClientData.Save();
    parts_.MiniGame.DisableMiniGame();
    parts_.MiniGame.UpdateMiniGameState();
    UpdateCards();
}

void RoundJoining::TrySetCustomShape() {
    // -1 stands for no special shape: it stays for the standard rule and when there are no rules.
    int shape = -1;
    std::string rule = "basic";
    if (const Api::RoundRules* rules = state_.RoundRules()) {
        switch (Api::RoundRulesExtensions::GetWinningShape(*rules)) {
            case Api::WinningShape::Blackout:
                shape = Bingo75Utils::GetBlackoutPattern();
                rule = "blackout";
                break;
            case Api::WinningShape::Custom:
                // Bit n of the mask stands for cell n. A pattern of true, false, true, true sets
                // bits 0, 2 and 3, giving 1 + 4 + 8 = 13, while the rule text becomes 1011, in
                // cell order from the left.
                shape = 0;
                rule.clear();
                for (int cell = 0; cell < rules->custom_bingo_pattern_size(); ++cell) {
                    if (rules->custom_bingo_pattern(cell)) {
                        shape |= 1 << cell;
                    }
                    rule += rules->custom_bingo_pattern(cell) ? '1' : '0';
                }
                break;
            case Api::WinningShape::Standard:
                break;
        }
    }
    Logging::GlobalContext::Set("round_rule", rule);
    // Listeners hear only of a real change, so a second join with the same mask stays silent.
    if (shape != state_.CurrentCustomShape) {
        state_.CustomShapeUpdated.Raise();
    }
    state_.CurrentCustomShape = shape;
}

// The count is the number of bingos left, not the size of the list. Below one it also disposes the
// ball call that was due, so callers schedule the next one after this.
void RoundJoining::SetBingoCalls(const std::vector<std::shared_ptr<const Api::BingoCall>>& calls, int count) {
    state_.BingoCalls.Clear();
    // Notifies even when the count is unchanged, so a new round with the same number still reaches
    // the observers.
    state_.BingoLeft.SetValueAndForceNotify(count);
    if (count < 1) {
        parts_.Balls.DisposeNextBallCallDue();
    }
    for (const auto& call : calls) {
        state_.BingoCalls.Add(call);
    }
    state_.BingoCallsInitialized.Raise(state_.BingoCalls, state_.BingoPool);
}

// Dereferences the round, so one must be set. The prizes come from Cards and the last flag from
// the ball calls, so both have to be up to date first.
void RoundJoining::RoundChangedForCollections() {
    services_.Collections->RoundChanged(*state_.Round,
                                        RoundCellPrizes::GetCollectionCellPrizes(state_.Cards.Items()),
                                        state_.BallCalls.Count() > 0);
}

void RoundJoining::SwitchToNextRound(const Api::RoundFinishedNotification& notification,
                                     bool isCardsDiscarded) {
    if (isCardsDiscarded) {
        DiscardRoundCards();
    }
    if (Api::RoundPushExtensions::HasNextRound(notification)) {
        SetRound(notification.next_round(),
                 notification.has_scheduled_round() ? &notification.scheduled_round() : nullptr);
    } else {
        // Without a next round the player is sent to the main room. The stored round keeps its old
        // value, and the resetting below still runs.
        services_.Show->JoinMainRoom().Subscribe().AddTo(*owner_.DisposeWithService);
    }
    parts_.ClientData.Save();
    state_.BingoPool = 0;
    parts_.Daubs.ResetNumbersDaubed();
    state_.ConsumedBallCallsMap.clear();
    parts_.Balls.SetBallCalls(nullptr);
    SetBingoCalls({}, 0);
    services_.Crm->SetRoundStartTime(state_.RoundStartTime);
    services_.VideoBreak->ScheduleFailsafe(state_.RoundStartTime, false);
    // After SetRound this picks out the cards already held for the new round; on a restart with
    // the cards kept, those are the same cards again.
    UpdateCards();
    services_.PostTutorial->CardPackageBuyActive(state_.Cards.Count() == 0, 0.0f);
    parts_.Balls.UpdateGameState();
    parts_.MiniGame.ScheduleMiniGameGetReadyNotification();
    parts_.Balls.ScheduleNextBallCallDue();
    parts_.MiniGame.UpdateMiniGameState();
    if (services_.PostTutorial->IsActiveNow() && services_.PostTutorial->CurrentStep() > 3) {
        services_.PostTutorial->PostTutorialEnd();
    }
    // The round can still be null here if the notification brought none and none was set before.
    if (state_.Round) {
        RoundChangedForCollections();
    }
    parts_.Balls.ImplyCalledBalls();
}

}  // namespace Tovak::BingoClient
