// The bonus-round half of the Orchardmania game service: the bonus slot's spins and the round's schedule.
#include <cmath>
#include <string>

#include "app/contracts/ITopHudViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "room/contracts/IChatService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotRoomBonusRoundStateExtensions.h"
#include "slots/orchard/BonusRoundTimes.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"

namespace Tovak::SlotClient {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

namespace {

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

std::string Joined(const google::protobuf::RepeatedField<int>& values) {
    std::string text;
    for (const int value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// Ends at the signal or when the time has run out, whichever comes first. The signal is listened to only
// from the moment the wait begins.
Tasks::Task<> SignalOrTime(Rx::Observable<Rx::Unit> signal, double seconds, Tasks::CancellationToken token) {
    const Rx::Observable<Rx::Unit> first =
        signal.Amb(Rx::Observable<>::Timer(Seconds(seconds)).Select([](std::int64_t) { return Rx::Unit{}; }));
    co_await Tasks::ToTask(first, token);
}

}  // namespace

void OrchardmaniaSlotGameService::OnBonusRoundStateUpdated(const Api::SlotRoomBonusRoundState& state) {
    // The model hands an empty state after a first join whose configuration has none: nothing to show.
    if (&state == &Api::SlotRoomBonusRoundState::default_instance()) {
        return;
    }
    Log::Warn(Core::Format("OnBonusRoundStateUpdated: {0} / {1}", Joined(state.current_positions()),
                           Joined(state.new_positions())));
    const CardDetails card = SlotViewModel->BonusRoundCardDetails();
    Log::Debug("- CardDetails = " + (card != nullptr ? card->ShortDebugString() : std::string()));
    Log::Debug("- RunDetails = " + (state.has_run_details() ? state.run_details().ShortDebugString() : ""));
    if (state.has_run_details()) {
        // A time that does not parse keeps the running schedule; the bonus slot is still spun.
        std::string error;
        if (const std::optional<BonusRoundTimes> times =
                BonusRoundTimes::Parse(state.run_details(), &error)) {
            SetupStateSequence(state.run_details(), *times);
        } else {
            Log::Error("OnBonusRoundStateUpdated: a time of the run details does not parse: " + error);
        }
    }
    _slotSpun.Raise(SlotRoomBonusRoundStateExtensions::GetReelStops(state));
}

void OrchardmaniaSlotGameService::SetupStateSequence(const Api::SlotRoomBonusRoundRunDetails& details,
                                                     const BonusRoundTimes& times) {
    Log::Warn(Core::Format("OrchardBonusView::SetupStateSequence(): {0} / {1}",
                           times.serverTime.ToIsoString(),
                           Core::FrameLoop::Main().Clock().UtcNow().ToIsoString()));
    Log::Warn(Core::Format("- serverTime = {0}", times.serverTime.ToIsoString()));
    const char* const names[] = {"bonusRoundStartTime", "wheelSpinStartTime", "scratchStartTime",
                                 "rewardStartTime", "leaderboardStartTime"};
    for (int phase = 0; phase < BonusRoundTimes::PhaseCount; ++phase) {
        const auto i = static_cast<std::size_t>(phase);
        Log::Warn(Core::Format("- {0} = {1} / {2} / {3}", names[i], times.times[i].ToIsoString(),
                               times.spans[i], times.gaps[i]));
    }
    // The running schedule ends here without its close; the new one starts from its own times.
    _stateSequence = Tasks::Task<>();
    _stateRewardDelayCancelSubject = std::make_shared<Rx::Subject<Rx::Unit>>();
    _stateSequence = RunStateSequence(std::make_shared<const Api::SlotRoomBonusRoundRunDetails>(details),
                                      times, _stateRewardDelayCancelSubject, CancelWithService());
}

Tasks::Task<> OrchardmaniaSlotGameService::RunStateSequence(
    RunDetails details, BonusRoundTimes times, std::shared_ptr<Rx::Subject<Rx::Unit>> rewardDelayCancel,
    Tasks::CancellationToken token) {
    co_await Tasks::Delay(Seconds(times.gaps[BonusRoundTimes::BonusStart]), token);
    StartBonus(times);
    co_await Tasks::Delay(Seconds(times.gaps[BonusRoundTimes::WheelSpin]), token);
    if (SlotViewModel->BonusRoundCardDetails() != nullptr) {
        StartWheel(*details);
    }
    co_await Tasks::Delay(Seconds(times.gaps[BonusRoundTimes::Scratch]), token);
    const double reward = times.gaps[BonusRoundTimes::Reward];
    if (const CardDetails card = SlotViewModel->BonusRoundCardDetails()) {
        _scratchStarted.Raise(card, static_cast<int>(std::ceil(reward)));
    }
    co_await SignalOrTime(Rx::Observable<Rx::Unit>(*rewardDelayCancel), reward, token);
    co_await Tasks::Delay(Seconds(RewardsDelay), token);
    if (SlotViewModel->BonusRoundCardDetails() != nullptr) {
        co_await StartRewards(token);
    }
    co_await Tasks::Delay(Seconds(CloseDelay), token);
    CloseBonus();
}

void OrchardmaniaSlotGameService::StartBonus(const BonusRoundTimes& times) {
    if (SlotViewModel->BonusRoundCardDetails() == nullptr) {
        _scheduled.Raise(-1);
        return;
    }
    AnalyticsEvent::Send(AnalyticsHook::slot_room_bonus_trigger,
                         AnalyticsData{{"slot_game_id", SlotGameId()}},
                         std::vector<std::string>{"room_name", "round_id"});
    // The reels stop at once; a spin still landing ends on its result (reels waiting their turn land without
    // the wait), so that it finishes and enters Bonus before the wheel hides the machine.
    StopReels().Forget();
    StopSpin();
    _scheduled.Raise(times.gaps[BonusRoundTimes::WheelSpin] - 1);
}

void OrchardmaniaSlotGameService::StartWheel(const Api::SlotRoomBonusRoundRunDetails& details) {
    if (_chatService) {
        _chatService->HideChatPanel();
    }
    if (_topHud) {
        _topHud->ShowTopHud(false);
    }
    if (Engine::SceneObject* machine = _slotMachine.Get()) {
        machine->SetActive(false);
    }
    const std::vector<int> wedges(details.wheel_wedge_values().begin(), details.wheel_wedge_values().end());
    _wheelStarted.Raise(wedges, details.winning_wheel_wedge_index());
}

Tasks::Task<> OrchardmaniaSlotGameService::StartRewards(Tasks::CancellationToken token) {
    const CardDetails card = SlotViewModel->BonusRoundCardDetails();
    AnalyticsEvent::Send(AnalyticsHook::slot_room_bonus_finish,
                         AnalyticsData{{"slot_game_id", SlotGameId()},
                                       {"slot_bucks_amount", card != nullptr ? card->final_score() : 0}},
                         std::vector<std::string>{"room_name", "round_id"});
    // A fetch that fails (the reward service logs it and completes without a value) goes on without a
    // reward, so the round still closes.
    Tasks::Outcome<std::optional<Rx::Unit>> fetched =
        co_await Tasks::Try(Tasks::ToTask<Rx::Unit>(RewardViewModel->FetchRewards(), token));
    if (fetched.IsCanceled()) {
        std::rethrow_exception(fetched.Error());
    }
    Reward reward;
    if (fetched.Succeeded() && fetched.Value().has_value()) {
        reward = RewardViewModel->GetPendingSlotRoomBonusRoundReward();
    } else {
        Log::Warn("OrchardBonusView: the rewards fetch gave nothing; the round goes on without a reward");
    }
    _rewardsStarted.Raise(reward);
}

void OrchardmaniaSlotGameService::CloseBonus() {
    SlotViewModel->ResetBonusRoundDetails();
    if (_chatService) {
        _chatService->ShowChatPanel();
    }
    if (_topHud) {
        _topHud->ShowTopHud(true);
    }
    if (Engine::SceneObject* machine = _slotMachine.Get()) {
        machine->SetActive(true);
    }
    // Only the round's own state ends here: a player without a card may be in the middle of a spin.
    if (SlotGameState() == SlotClient::SlotGameState::Bonus) {
        SetSlotGameState(SlotClient::SlotGameState::Idle);
    }
    _finished.Raise();
}

void OrchardmaniaSlotGameService::SetIsBonusGameScheduled(bool scheduled) {
    if (scheduled && SlotGameState() == SlotClient::SlotGameState::Idle) {
        SetSlotGameState(SlotClient::SlotGameState::Bonus);
    }
}

void OrchardmaniaSlotGameService::CancelBonusRewardsDelay() {
    if (_stateRewardDelayCancelSubject != nullptr) {
        _stateRewardDelayCancelSubject->OnNext(Rx::Unit{});
    }
}

}  // namespace Tovak::SlotClient
