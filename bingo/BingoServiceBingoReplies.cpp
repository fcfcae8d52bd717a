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

void BingoService::ApplyBingoVerdict(CardViewModel& card, const Api::BingoCallResponse& reply) {
    if (reply.bingo()) {
        return;
    }
    card.SetCardState(Api::bad_bingo);
    const std::optional<std::int64_t> seconds =
        Api::BingoCallResponseExtensions::GetLockSeconds(reply, Framework::DateTimeHelper::UtcServerTime());
    if (seconds && *seconds > 0) {
        card.SetTimeoutServerTime(reply.timeout_end());
        card.SetBingoTimeout(Core::TimeSpan::FromSeconds(static_cast<double>(*seconds)),
                             [this, cardId = card.CardId()] {
                                 if (const auto found = cardsMap_.find(cardId); found != cardsMap_.end()) {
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
    const auto found = cardsMap_.find(card.CardId());
    if (found != cardsMap_.end()) {
        UpdateCardState(found->second);
    }
}

void BingoService::CompleteBingoCall(const BingoCallContext& context, const Api::BingoCallResponse& reply) {
    CardViewModel& card = *context.Card;
    const bool won = card.CardState() == Api::bingo;
    const bool anyBingoThisRound = std::any_of(cards_.begin(), cards_.end(), [this](const auto& other) {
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
    if (!card.IsBuddy()) {
        CheckBigWin();
    }
    SaveClientRoundData();
}

void BingoService::AnnounceBingoWon(const BingoCallContext& context, const Api::BingoCallResponse& reply) {
    const std::shared_ptr<CardViewModel>& card = context.Card;
    const int daubs = Bingo75Utils::GetDaubsCount(card->Daubs());
    card->SetCardPlace(reply.place());
    if (reply.animate_jackpot()) {
        card->SetCardJackpotCoinsWon(Api::BingoCallResponseExtensions::GetJackpotCoins(reply).value_or(0));
        card->SetBallCallsOnBingo(reply.ball_call());
        card->SetHasJackpotAnimation(true);
        AnnounceJackpot(*card, daubs);
    } else {
        services_.Audio->PlaySound(Framework::AudioItem::BingoWon);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBingo);
    }
    UpdateCardState(card);
    services_.Statistics->BingoWon(RoundId().value_or(""));
    services_.Events->TrackPlayerEvent(Api::win_bingo);
    ClaimBingoQuestItem(card);
    SendBingoWonAnalytics(*card, daubs, reply.place());
    if (context.CalledBySpeech) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::bingo_called_voice,
                                        Framework::AnalyticsData{{"bingo_place", reply.place()}});
    }
}

// The jackpot sound once the card's jackpot animation has started, and the jackpot analytics.
void BingoService::AnnounceJackpot(const CardViewModel& card, int daubs) {
    Rx::Observable<>::Timer(JackpotSoundDelay, Core::TimeKind::Scaled)
        .Subscribe([audio = services_.Audio](std::int64_t) {
            audio->PlaySound(Framework::AudioItem::Jackpot);
            audio->PlayVoice(Framework::AudioItem::VOJackpot);
        })
        .AddTo(*DisposeWithService);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::jackpot_won,
                                    Framework::AnalyticsData{{"coins_amount", card.CardJackpotCoinsWon()},
                                                             {"bingo_won_in_daubs", daubs},
                                                             {"balls_called", card.BallCallsOnBingo()},
                                                             {"mode", GameMode()},
                                                             {"buddy_card", card.IsBuddy()}});
}

void BingoService::SendBingoWonAnalytics(const CardViewModel& card, int daubs, int place) {
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::bingo_won,
                                    Framework::AnalyticsData{{"bingo_won_in_daubs", daubs},
                                                             {"bingo_place", place},
                                                             {"balls_called", ballCalls_.Count()},
                                                             {"mode", GameMode()},
                                                             {"buddy_card", card.IsBuddy()}},
                                    {"round_id"});
}

// The first-rounds guide decides which of these funnel events it sends.
void BingoService::SendFirstRoundsBingoFunnel(int cardIndex, int place) {
    Application::IPostTutorialService& guide = *services_.PostTutorial;
    if (!guide.IsActiveNow()) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::first_bingo_won_second_round, false);
    } else if (cardIndex == 0) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won, false);
        guide.TrySetStep(6, {{"bingoPlace", place}});
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_second_card_popup, false);
    }
    if (cardIndex == 1) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won_second_card, false);
    }
}

}  // namespace Tovak::BingoClient
