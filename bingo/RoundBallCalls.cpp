// Ball calls, the bingo calls of other players, the ball-call watchdog and the hints on called cells.
#include "bingo/RoundBallCalls.h"

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/time/DateTimeHelper.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/FrameLoop.h"
#include "protocol/RoundPushExtensions.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::BingoClient {

namespace {

// A ball this late after the previous one is reported, unless it is later than the upper bound.
constexpr Core::TimeSpan BallDelayReported = Core::TimeSpan(6 * Core::TimeSpan::TicksPerSecond);
// This bound is exclusive and the lower one inclusive: a gap of exactly 6 s is reported, one of
// exactly 25 s is not.
constexpr Core::TimeSpan BallDelayIgnored = Core::TimeSpan(25 * Core::TimeSpan::TicksPerSecond);
// The balls before which the bingos left follow every ball.
constexpr int BingoLeftFollowsBallsCount = 6;

// Without a round this gives an empty string, so the round checks can run before any round is
// joined.
std::string CurrentRoundIdOf(const std::unique_ptr<Api::Round>& round) {
    return round ? round->round_id() : "";
}

}  // namespace

RoundBallCalls::RoundBallCalls(BingoRoundState& state, RoundMiniGame& miniGame,
                               RoundBallCallsDependencies dependencies)
    : state_(state), miniGame_(miniGame), services_(std::move(dependencies)) {}

void RoundBallCalls::OnBallCalled(const std::shared_ptr<Api::BallCallNotification>& notification) {
    if (Framework::Config::SpecificAnalyticsEnabled()) {
        // Measured before lastBallTime_ moves on; the other way round, every delay would come out
        // near zero. A ball that ends up queued for another round moves the time as well.
        SendBallDelayAnalytics(*notification);
        lastBallTime_ = Core::FrameLoop::Main().Clock().UtcNow();
    }
    if (Api::RoundPushExtensions::IsForRound(notification->round_id(), CurrentRoundIdOf(state_.Round))) {
        OnBallCalledInternal(*notification);
    } else {
        // Kept until ImplyCalledBalls, which plays it if its round is the current one by then and
        // drops it otherwise.
        queuedBallCalls_.push_back(notification);
    }
}

void RoundBallCalls::SendBallDelayAnalytics(const Api::BallCallNotification& notification) {
    // Such a push is not reported, but the caller still stamps its time, so the next delay counts
    // from it.
    if (notification.last_5_balls_size() == 0) {
        return;
    }
    const Core::TimeSpan delay = Core::FrameLoop::Main().Clock().UtcNow() - lastBallTime_;
    if (delay < BallDelayReported || delay >= BallDelayIgnored) {
        return;
    }
    Framework::AnalyticsData data{
        {"delay", delay.TotalSeconds()},
        {"bingo_balls_left", state_.BingoLeft.Value()},
        {"internet_reachability", services_.InternetReachability ? services_.InternetReachability() : ""},
        {"time", Framework::DateTimeHelper::UtcServerTime()}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::ball_delay_occured, std::move(data),
                                    std::vector<std::string>{"round_id"});
}

// The order matters here: the watchdog and the bingos left look at the ball list as it was before
// this ball, while everything after CatchUpAndInsert relies on the ball being in the list and the
// map.
void RoundBallCalls::OnBallCalledInternal(const Api::BallCallNotification& notification) {
    services_.VideoBreak->TryFinishVideoBrake();
    // Runs before the insert, so for the round's first ball the list is still empty and the wait
    // for the round's start is added to the due time.
    ScheduleNextBallCallDue();
    if (state_.AreThereAnyPlayableCards()) {
        miniGame_.DisableMiniGame();
    }
    // Keeps the highest number of bingos left seen so far, so a falling count never lowers the
    // pool.
    state_.BingoPool = std::max(state_.BingoPool, notification.bingo_left());
    UpdateBingoLeftFromBall(state_.BallCalls.Count(), notification.bingo_left());
    // A repeated ball has restarted the watchdog and refreshed the bingos left by now, but it is
    // not announced, inserted or passed to the collections again.
    if (state_.BallCallsMap.contains(notification.ball_call())) {
        return;
    }
    CatchUpAndInsert(notification);
    UpdateGameState();
    // Sent once until CardsChanged resets the flag. The count already includes this ball and the
    // missed ones filled in with it.
    if (!isFirstPlayableBallCalled_ && state_.AreThereAnyPlayableCards()) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::each_round_join,
                                        Framework::AnalyticsData{{"cards_played", state_.Cards.Count()},
                                                                 {"balls_called", state_.BallCalls.Count()}},
                                        std::vector<std::string>{"round_id"});
        isFirstPlayableBallCalled_ = true;
    }
    services_.Collections->BallCalled(RoundCellPrizes::GetCollectionCellPrizes(state_.Cards.Items()));
    if (services_.AutoDaub->IsActive()) {
        HighlightBallOnCards(notification.ball_call());
    }
}

void RoundBallCalls::UpdateBingoLeftFromBall(int ballsBefore, int bingoLeft) {
    const int shown = state_.BingoLeft.Value();
    // Example: with 8 balls before, a shown 12 and a pushed 10, the display stays at 12 and waits
    // for OnBingoCalled. With a shown 0 it takes the 10 at once, and with only 5 balls before it
    // takes the 10 in either case.
    if ((ballsBefore < BingoLeftFollowsBallsCount && bingoLeft != shown) || (shown == 0 && bingoLeft != 0)) {
        state_.BingoLeft.SetValueAndForceNotify(bingoLeft);
    }
}

void RoundBallCalls::CatchUpAndInsert(const Api::BallCallNotification& notification) {
    // The helper works on a copy, so the round's list changes only through the inserts below, one
    // ball at a time.
    std::vector<int> balls = state_.BallCalls.Items();
    const std::vector<int> added = Api::RoundPushExtensions::FillInMissedBalls(balls, notification);
    // The missed balls come first, in list order; the pushed ball is the last one added.
    for (std::size_t i = 0; i + 1 < added.size(); ++i) {
        state_.BallCalls.Insert(static_cast<int>(i), added[i]);
        state_.BallCallsMap.insert(added[i]);
    }
    if (!state_.IsLiveShow) {
        services_.Audio->PlayBallNumber(notification.ball_call());
    }
    state_.BallCalls.Insert(0, notification.ball_call());
    state_.BallCallsMap.insert(notification.ball_call());
}

void RoundBallCalls::HighlightBallOnCards(int ball) {
    const Api::RoundRules* rules = state_.RoundRules();
    const bool hardcore = rules != nullptr && rules->hardcore_daub_hint_enabled();
    const bool highlight = services_.AutoDaub->AutoDaubType() == BingoClient::AutoDaubType::Highlight;
    for (const auto& [id, card] : state_.CardsMap) {
        if (card->RoundId() != CurrentRoundIdOf(state_.Round) || card->CardState() != Api::playable) {
            continue;
        }
        // Clears the mark of the previous ball, where -1 means there is none. It comes before the
        // cell lookup, so a card without the new number loses its old mark too.
        if (hardcore && highlight && card->PrevCellIndex() != -1) {
            card->UpdateCell(card->PrevCellIndex());
            card->SetPrevCellIndex(-1);
        }
        const int cell = Bingo75Utils::FindCellIndexInCard(card->Cells(), ball);
        if (cell < 0) {
            continue;
        }
        if (highlight) {
            if (hardcore) {
                card->UpdateColumn(cell);
            } else {
                card->UpdateCell(cell);
            }
            card->SetPrevCellIndex(cell);
        }
        // Reached for every auto-daub type, not just Highlight. The ball must already be in
        // BallCallsMap, or the hand point is refused.
        AddCellAsHandPoint(card->CardId(), cell);
    }
}

void RoundBallCalls::SetBallCalls(const std::vector<int>* balls) {
    state_.BallCalls.Clear();
    state_.BallCallsMap.clear();
    // Null leaves the round with no balls and keeps the time of the last ball as it was.
    if (balls == nullptr) {
        return;
    }
    lastBallTime_ = Core::FrameLoop::Main().Clock().UtcNow();
    for (int ball : *balls) {
        // The map filters duplicates, and inserting at the front turns the order round: 5, 9, 5
        // becomes 9, 5.
        if (state_.BallCallsMap.insert(ball).second) {
            state_.BallCalls.Insert(0, ball);
        }
    }
}

void RoundBallCalls::ImplyCalledBalls() {
    std::deque<std::shared_ptr<Api::BallCallNotification>> queued;
    // The queue is emptied before the replay, so a ball queued meanwhile cannot disturb the loop.
    // A kept ball that SetBallCalls has already listed stops at the duplicate check, which is why
    // the joined balls should be set first.
    queued.swap(queuedBallCalls_);
    for (const auto& notification : queued) {
        if (Api::RoundPushExtensions::IsForRound(notification->round_id(), CurrentRoundIdOf(state_.Round))) {
            OnBallCalledInternal(*notification);
        }
    }
}

void RoundBallCalls::ScheduleNextBallCallDue() {
    Core::TimeSpan due = Framework::Config::BallCallDueTime;
    if (state_.BallCalls.Count() == 0) {
        // A start that has already passed counts as zero. With 20 s to go, the watchdog is due 20
        // s plus one ball's time from now.
        due = std::max(miniGame_.TimeUntilRoundStart(), Core::TimeSpan::Zero()) +
              Framework::Config::BallCallDueTime;
    }
    // The old watchdog goes first, so at most one is running.
    DisposeNextBallCallDue();
    nextBallCallDue_ = services_.Container->ScheduleNextBallCallDue(due);
}

void RoundBallCalls::DisposeNextBallCallDue() {
    nextBallCallDue_.Dispose();
    nextBallCallDue_ = Rx::Disposable();
}

void RoundBallCalls::AddCellAsHandPoint(const std::string& cardId, int cellIndex) {
    const auto found = state_.CardsMap.find(cardId);
    if (found == state_.CardsMap.end()) {
        return;
    }
    const CardViewModel& card = *found->second;
    const auto cell = static_cast<std::size_t>(cellIndex);
    // The sign is tested first because a negative index has become a huge number in the unsigned
    // copy.
    if (cellIndex < 0 || cell >= card.Cells().size() || !state_.BallCallsMap.contains(card.Cells()[cell])) {
        return;
    }
    const auto& extraDaubs = card.CardFeatures().extra_daubs();
    // The daub lists may be shorter than the card; a cell beyond their end counts as not daubed.
    const bool extraDaubed = cellIndex < extraDaubs.size() && extraDaubs.Get(cellIndex);
    const bool daubed = cell < card.Daubs().size() && card.Daubs()[cell];
    const bool consumed = cell < card.ConsumedDaubs().size() && card.ConsumedDaubs()[cell];
    // The guide addresses cards by their position in Cards, so a card found only in the map gets
    // no hand point.
    const int position = state_.Cards.IndexOf(found->second);
    if (extraDaubed || daubed || consumed || position < 0 || card.IsBuddy()) {
        return;
    }
    services_.PostTutorial->AddCalledCell(position, cellIndex);
}

void RoundBallCalls::AddCalledCellsAsHandPoints() {
    for (int ball : state_.BallCalls) {
        for (const auto& [id, card] : state_.CardsMap) {
            if (card->RoundId() != CurrentRoundIdOf(state_.Round) || card->CardState() != Api::playable) {
                continue;
            }
            const int cell = Bingo75Utils::FindCellIndexInCard(card->Cells(), ball);
            if (cell >= 0) {
                AddCellAsHandPoint(card->CardId(), cell);
            }
        }
    }
}

void RoundBallCalls::OnAutoDaubStateChanged(bool active) {
    if (!active) {
        return;
    }
    for (const auto& [id, card] : state_.CardsMap) {
        UpdateCardHighlight(*card);
    }
}

void RoundBallCalls::UpdateCardHighlight(CardViewModel& card) {
    if (services_.AutoDaub->AutoDaubType() == BingoClient::AutoDaubType::Off) {
        return;
    }
    for (std::size_t cell = 0; cell < card.Cells().size(); ++cell) {
        if (state_.BallCallsMap.contains(card.Cells()[cell])) {
            card.UpdateCell(static_cast<int>(cell));
        }
    }
}

void RoundBallCalls::UpdateGameState() {
    services_.Container->SetGameState(state_.BallCalls.Count() > 0 ? BingoClient::GameState::InGame
                                                                   : BingoClient::GameState::WaitingToStart);
}

void RoundBallCalls::OnBingoCalled(const std::shared_ptr<Api::BingoCallNotification>& notification) {
    // Unlike a ball, a bingo call for another round is dropped, not queued.
    if (!Api::RoundPushExtensions::IsForRound(notification->round_id(), CurrentRoundIdOf(state_.Round))) {
        return;
    }
    for (const Api::BingoCall& call : notification->bingo_calls()) {
        // The list keeps its own copy, since the element belongs to the notification. It is added
        // before the event is raised, so a handler finds the call already listed.
        auto shared = std::make_shared<const Api::BingoCall>(call);
        state_.BingoCalls.Add(shared);
        state_.BingoCallAdded.Raise(*shared);
    }
    if (notification->bingo_left() < 1) {
        services_.PostTutorial->ClearHintsData();
    }
    // Notifies even when the number is unchanged, and applies at any point of the round, unlike
    // the count that comes with a ball.
    state_.BingoLeft.SetValueAndForceNotify(notification->bingo_left());
}

}  // namespace Tovak::BingoClient
