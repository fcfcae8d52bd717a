// The server's answer to a bingo call, in two steps: the verdict (a refused card is locked until the
// time the server names), then the outcome (place, sounds, analytics, quest item, grand slam).
#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/BingoService.h"
#include "bingo/CardViewModel.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "liveops/contracts/IEventService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "protocol/BingoCallResponseExtensions.h"
#include "protocol/api/BingoCallResponse.pb.h"

namespace Tovak::BingoClient {

namespace {

// The jackpot sound waits for the card's jackpot animation to start.
const Core::TimeSpan JackpotSoundDelay = Core::TimeSpan::FromMilliseconds(1200);

}  // namespace

// An accepted bingo leaves the card as CallBingo marked it. A refused one ends up either bad_bingo
// with a running lock or playable again, and CompleteBingoCall, which runs next, reads either
// state as not won.
void BingoService::ApplyBingoVerdict(CardViewModel& card, const Api::BingoCallResponse& reply) {
    if (reply.bingo()) {
        return;
    }
    card.SetCardState(Api::bad_bingo);
    const std::optional<std::int64_t> seconds =
        Api::BingoCallResponseExtensions::GetLockSeconds(reply, Framework::DateTimeHelper::UtcServerTime());
    // The lock is the time left until the reply's end by the server's clock: an end 30 seconds
    // ahead locks for 30 seconds, while one already passed gives zero or less and falls through to
    // the unlocking below.
    if (seconds && *seconds > 0) {
        card.SetTimeoutServerTime(reply.timeout_end());
        card.SetBingoTimeout(
            Core::TimeSpan::FromSeconds(static_cast<double>(*seconds)), [this, cardId = card.CardId()] {
                // The callback runs when the lock is over, by which time the card may have left
                // the map, so it looks the card up by id instead of keeping a reference.
                if (const auto found = state_.CardsMap.find(cardId); found != state_.CardsMap.end()) {
                    UpdateCardState(found->second);
                }
            });
        return;
    }
    if (!seconds) {
        Framework::Log::Error("BingoCall: the lock end '" + reply.timeout_end() +
                              "' is not a time; lock cleared");
    }
    // No lock to wait for: the card is playable again at once.
    card.SetTimeoutServerTime("");
    card.SetBingoTimeout(Core::TimeSpan());
    card.SetCardState(Api::playable);
    // UpdateCardState takes the shared pointer, which this method was not given, so it comes from
    // the map.
    const auto found = state_.CardsMap.find(card.CardId());
    if (found != state_.CardsMap.end()) {
        UpdateCardState(found->second);
    }
}

// Runs after a server reply and also from SettleClaimsFromWinners, whose made-up reply carries
// only the bingo flag and the place. The card's state, not the reply, decides whether the call was
// won.
void BingoService::CompleteBingoCall(const BingoCallContext& context, const Api::BingoCallResponse& reply) {
    CardViewModel& card = *context.Card;
    const bool won = card.CardState() == Api::bingo;
    // A card just won counts here too; the round id keeps out bingos on cards of another round.
    const bool anyBingoThisRound =
        std::any_of(state_.Cards.begin(), state_.Cards.end(), [this](const auto& other) {
            return other->CardState() == Api::bingo && other->RoundId() == RoundId().value_or("");
        });
    services_.WaitingFlows->BingoCall(context.AnyCardPlayable, anyBingoThisRound);
    if (!context.AnyCardPlayable) {
        services_.PostTutorial->ClearHintsData();
    }
    if (won) {
        AnnounceBingoWon(context, reply);
    } else {
        services_.Audio->PlaySound(Framework::AudioItem::BadBingo);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBadBingo);
        SendBadBingoAnalytics(false);
    }
    card.SetCardPlace(reply.place());
    SendFirstRoundsBingoFunnel(context.CardIndex, reply.place());
    // A buddy's card does not set off the big-win check.
    if (!card.IsBuddy()) {
        wins_.CheckBigWin();
    }
    // Saved last, after the place and the state changes above are on the card.
    SaveClientRoundData();
}

void BingoService::AnnounceBingoWon(const BingoCallContext& context, const Api::BingoCallResponse& reply) {
    const std::shared_ptr<CardViewModel>& card = context.Card;
    const int daubs = Bingo75Utils::GetDaubsCount(card->Daubs());
    card->SetCardPlace(reply.place());
    // A claim settled from the winners leaves this flag unset, so it gets the plain bingo sounds
    // even if its lost reply would have carried a jackpot.
    if (reply.animate_jackpot()) {
        card->SetCardJackpotCoinsWon(Api::BingoCallResponseExtensions::GetJackpotCoins(reply).value_or(0));
        card->SetBallCallsOnBingo(reply.ball_call());
        card->SetHasJackpotAnimation(true);
        wins_.AnnounceJackpot(*card, daubs);
    } else {
        services_.Audio->PlaySound(Framework::AudioItem::BingoWon);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBingo);
    }
    // Comes after the place and the jackpot values are set, so that the refresh finds them on the
    // card.
    UpdateCardState(card);
    services_.Statistics->BingoWon(RoundId().value_or(""));
    services_.Events->TrackPlayerEvent(Api::win_bingo);
    ClaimBingoQuestItem(card);
    wins_.SendBingoWonAnalytics(*card, daubs, reply.place());
    if (context.CalledBySpeech) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::bingo_called_voice,
                                        Framework::AnalyticsData{{"bingo_place", reply.place()}});
    }
}

// The first-rounds guide decides which of these funnel events it sends.
void BingoService::SendFirstRoundsBingoFunnel(int cardIndex, int place) {
    // Card index 0 matters only while the guide is active, but index 1 is tested on its own: with
    // the guide inactive, a call on card 1 hands over both the second-round event and the
    // second-card event.
    Application::IPostTutorialService& guide = *services_.PostTutorial;
    if (!guide.IsActiveNow()) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::first_bingo_won_second_round, false);
    } else if (cardIndex == 0) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won, false);
        // The step, which carries the place, is set between the two events, so the second is
        // formed with the guide already past this call.
        guide.TrySetStep(6, {{"bingoPlace", place}});
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_second_card_popup, false);
    }
    if (cardIndex == 1) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won_second_card, false);
    }
}

}  // namespace Tovak::BingoClient
