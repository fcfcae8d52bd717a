/*
 * Adds this game's reel anticipation, fanfares, free-spin flow and bet displays to the base slot
 * service, and hands each pushed bonus-round state to the code that schedules the round.
 * Anticipation is worked out from the stops and wild positions the model holds, not from what the
 * reels show, so a frame can go up before a reel has landed. Outcome display may then hold the
 * flow until the free-spin fanfare ends. The scene views are optional, and without them the same
 * steps run with nothing shown. Initialize opens the model subscription that Dispose has to close.
 */
#include "slots/orchard/OrchardmaniaSlotGameService.h"

#include <cmath>
#include <string>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/ToTask.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomOutcomeSymbol.pb.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotGameUtils.h"
#include "slots/orchard/IOrchardBonusView.h"
#include "slots/engine/views/IReelsAnticipationView.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/JackpotView.h"

namespace Tovak::SlotClient {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

namespace {

// Matched by index with _jpSymbolCodes, which OnInitialized fills from these names.
const char* const JackpotSymbolCodes[] = {"MiniJP", "MinorJP", "MajorJP"};

// The view interface has no position of its own, so this casts across to the engine component; a
// view that is not a component yields a default vector.
Engine::Vector3 WorldPosition(ISlotReelView& reelView) {
    auto* component = dynamic_cast<Engine::Component*>(&reelView);
    return component != nullptr ? component->Object().Transform().Position() : Engine::Vector3();
}

}  // namespace

// Copies the base parts and the scene references. Members not listed start fresh, so a copy has no
// model subscription, timers or running schedule, and needs its own InitBonusRound and Initialize
// calls.
OrchardmaniaSlotGameService::OrchardmaniaSlotGameService(const OrchardmaniaSlotGameService& other)
    : ASlotGameService<SlotReelView>(other),
      ISlotBonusViewModel(other),
      _slotMachine(other._slotMachine),
      _randomWildReelLandingSound(other._randomWildReelLandingSound),
      _freeSpinFanfare(other._freeSpinFanfare),
      _reelsAnticipationView(other._reelsAnticipationView),
      _orchardBonusView(other._orchardBonusView) {}

// Either service may be absent: the bonus round tests each one before hiding or showing its panel.
void OrchardmaniaSlotGameService::InitBonusRound(Di::Optional<Application::IChatService> chatService,
                                                 Di::Optional<Application::ITopHudViewModel> topHud) {
    _chatService = std::move(chatService);
    _topHud = std::move(topHud);
}

void OrchardmaniaSlotGameService::Initialize() {
    ASlotGameService<SlotReelView>::Initialize();
    // The handler captures this, so the connection must not outlive the service.
    _bonusRoundStateConnection = SlotViewModel->BonusRoundStateUpdated().Connect(
        [this](const Api::SlotRoomBonusRoundState& state) { OnBonusRoundStateUpdated(state); });
}

// The subscription goes first, so that no state arriving during the teardown can start another
// schedule. Dropping the task at the end stops a running round without CloseBonus, so Finished is
// not raised for it.
void OrchardmaniaSlotGameService::Dispose() {
    _bonusRoundStateConnection.Disconnect();
    _wildsAnticipationTimer.Dispose();
    _reelFrameHide.Dispose();
    ASlotGameService<SlotReelView>::Dispose();
    _stateSequence = Tasks::Task<>();
}

void OrchardmaniaSlotGameService::OnInitialized() {
    // The symbol codes are known once the strips are parsed, before the restore that shows the bet.
    const auto& codes = SymbolCodeToCacheMap();
    for (std::size_t i = 0; i < _jpSymbolCodes.size(); ++i) {
        const auto found = codes.find(JackpotSymbolCodes[i]);
        // A jackpot code absent from the map is stored as -1 instead of failing the start-up.
        _jpSymbolCodes[i] = found != codes.end() ? found->second : -1;
    }
    ASlotGameService<SlotReelView>::OnInitialized();
}

// Outside free spins the reels start from this game's fixed table. During free spins, or for an
// index outside the table, the base decides.
int OrchardmaniaSlotGameService::GetInitialReelPosition(int reelIndex) {
    if (IsFreeSpin() || reelIndex < 0 || reelIndex >= static_cast<int>(InitialReelPositions.size())) {
        return ASlotGameService<SlotReelView>::GetInitialReelPosition(reelIndex);
    }
    return InitialReelPositions[static_cast<std::size_t>(reelIndex)];
}

// One random wild on the reel is enough to replace its normal landing sound.
std::shared_ptr<Engine::AudioClip> OrchardmaniaSlotGameService::GetReelLandingSound(int reelIndex) const {
    for (const auto& position : SlotViewModel->RandomWildsPositions()) {
        if (position != nullptr && position->reel() == reelIndex) {
            return _randomWildReelLandingSound;
        }
    }
    return ASlotGameService<SlotReelView>::GetReelLandingSound(reelIndex);
}

// Where the wilds will land does not matter here: a wild on reel 3 still makes this true for reel
// 0 and false for reel 3.
bool OrchardmaniaSlotGameService::IsRandomWildsAnticipationOnReel(int reelIndex) const {
    return reelIndex == 0 && !SlotViewModel->RandomWildsPositions().empty();
}

// Counts a symbol in the result's stop for one reel, which works while that reel is still turning.
// The stop and the view use the reel's own index, but the strip uses the routed one. Missing data
// counts as 0.
int OrchardmaniaSlotGameService::CountOnVisibleRows(int reelIndex, int symbolIndex) const {
    const std::vector<ISlotReelView*> reels = ReelViews();
    const auto& parsed = ParsedReels();
    const auto& stops = SlotViewModel->ReelStops();
    const auto route = static_cast<std::size_t>(RouteReelIndex(reelIndex));
    const auto reel = static_cast<std::size_t>(reelIndex);
    if (reel >= reels.size() || reel >= stops.size() || route >= parsed.size() || !parsed[route]) {
        return 0;
    }
    // Two of the view's symbols are left out of the count, so a Count of 5 gives 3 rows.
    return SlotGameUtils::GetSymbolsCountAtReelStop(*parsed[route], stops[reel], reels[reel]->Count() - 2,
                                                    symbolIndex);
}

// True when the reels before this one hold at least two of the same jackpot symbol. For reel 2, a
// MiniJP on each of reels 0 and 1 is enough, while one MiniJP and one MinorJP is not, since each
// code is counted separately. Rooms with a jackpot counter skip this anticipation.
bool OrchardmaniaSlotGameService::IsJPAnticipationOnReel(int reelIndex) const {
    if (reelIndex < 2 || SlotViewModel->HasJackpotCounter()) {
        return false;
    }
    for (const int code : _jpSymbolCodes) {
        int count = 0;
        for (int reel = 0; reel < reelIndex; ++reel) {
            count += CountOnVisibleRows(reel, code);
        }
        if (count > 1) {
            return true;
        }
    }
    return false;
}

bool OrchardmaniaSlotGameService::IsAnticipationOnReel(int reelIndex) const {
    return IsRandomWildsAnticipationOnReel(reelIndex) || IsJPAnticipationOnReel(reelIndex);
}

void OrchardmaniaSlotGameService::AnticipateReels() {
    // The reels are looked up when the timer fires, not now. By then the flag set further down
    // tells AnticipateReel whether this spin has wilds, so the timer can be started in either
    // case.
    _wildsAnticipationTimer.Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(WildsAnticipationDelay)).Subscribe([this] {
            const std::vector<ISlotReelView*> reels = ReelViews();
            if (!reels.empty()) {
                AnticipateReel(*reels.front());
            }
        }));
    if (_reelsAnticipationView == nullptr) {
        return;
    }
    _reelsAnticipationView->ResetAnticipation();
    // The jackpot check rejects indexes below 2, so for reel 0 this comes down to the random
    // wilds.
    const bool wilds = IsAnticipationOnReel(0);
    _reelsAnticipationView->SetIsWildsAnticipationTriggered(wilds);
    const std::vector<ISlotReelView*> reels = ReelViews();
    if (wilds && !reels.empty()) {
        _reelsAnticipationView->ShowSlotFrame(WorldPosition(*reels.front()));
    }
}

// Does nothing unless AnticipateReels flagged wilds for this spin. The frame around the whole slot
// belongs to the first reel's turn, so it goes when reel 1 is reached and the reel frame takes
// over.
void OrchardmaniaSlotGameService::AnticipateReel(ISlotReelView& reelView) {
    if (_reelsAnticipationView == nullptr || !_reelsAnticipationView->IsWildsAnticipationTriggered()) {
        return;
    }
    if (reelView.ReelIndex() == 1) {
        _reelsAnticipationView->HideSlotFrame();
    }
    _reelsAnticipationView->ShowReelFrame(WorldPosition(reelView));
}

Tasks::Task<> OrchardmaniaSlotGameService::LandReel(ISlotReelView& reelView, int target,
                                                    const Engine::AnimationCurve* curve, float duration,
                                                    std::shared_ptr<Engine::AudioClip> sound, float volume,
                                                    float soundDelay, Tasks::CancellationToken token) {
    // The next reel's frame is raised before this reel's landing is awaited. While reel 1 lands,
    // reel 2 is tested against the stops of reels 0 and 1; the last reel has no successor to test.
    const int next = reelView.ReelIndex() + 1;
    const std::vector<ISlotReelView*> reels = ReelViews();
    if (_reelsAnticipationView != nullptr && next < static_cast<int>(reels.size()) &&
        IsJPAnticipationOnReel(next)) {
        _reelsAnticipationView->ShowReelFrame(WorldPosition(*reels[static_cast<std::size_t>(next)]));
    }
    co_await ASlotGameService<SlotReelView>::LandReel(reelView, target, curve, duration, std::move(sound),
                                                      volume, soundDelay, token);
}

Tasks::Task<> OrchardmaniaSlotGameService::DisplayBonusOutcomes(Tasks::CancellationToken /*token*/) {
    if (_reelsAnticipationView != nullptr) {
        // The hide runs alongside the flow, which does not wait for it. Its subscription is kept
        // so that Dispose can end it.
        _reelFrameHide.Set(_reelsAnticipationView->HideReelFrame(_delayBetweenLandings).Subscribe());
    }
    ShowQualificationProgress();
    co_return;
}

// Without a jackpot the payout is rated against the total bet: on a bet of 100, 299 gives no
// fanfare, 300 a big win, 700 a huge win and 1200 a massive one. A bet of 0 leaves early, which
// avoids dividing by it. With a jackpot the call also sends analytics, so calling it twice for one
// result would report the jackpots twice.
ABaseSlotGameService::FanfareType OrchardmaniaSlotGameService::SelectFanfare() {
    if (JackpotPayout() < 1) {
        if (TotalBet() <= 0) {
            return FanfareType::NoFanfare;
        }
        const float x = static_cast<float>(Payout()) / static_cast<float>(TotalBet());
        if (x < 3) {
            return FanfareType::NoFanfare;
        }
        if (x < 7) {
            return FanfareType::BigWin;
        }
        return x < 12 ? FanfareType::HugeWin : FanfareType::MassiveWin;
    }
    bool grand = false;
    for (const auto& jackpot : SlotViewModel->JackpotPayouts()) {
        if (jackpot == nullptr) {
            continue;
        }
        AnalyticsEvent::Send(AnalyticsHook::slot_room_jackpot,
                             AnalyticsData{{"slot_game_id", SlotGameId()},
                                           {"jackpot_type", static_cast<int>(jackpot->type())},
                                           {"slot_bucks_amount", jackpot->current_balance()}},
                             std::vector<std::string>{"room_name", "round_id"});
        // The loop goes on after a grand jackpot so that the remaining ones are reported too; the
        // grand fanfare wins whatever their order.
        grand = grand || jackpot->type() == Api::grand_jackpot;
    }
    return grand ? FanfareType::GrandJackpot : FanfareType::Jackpot;
}

// A fanfare still on screen is hidden before the reels start.
void OrchardmaniaSlotGameService::Spin(bool isAutoSpin) {
    if (FreeSpinFanfareView* fanfare = _freeSpinFanfare.Get()) {
        fanfare->Hide();
    }
    // The entry into Bonus at the spin's end is the spin flow's own (the model holds run details and a card).
    ASlotGameService<SlotReelView>::Spin(isAutoSpin);
}

// The state change and the show happen at the call, not on subscription. The result fires once,
// when the animation finishes, or straight away if there is no fanfare view, so callers can wait
// on it in both cases.
Rx::Observable<Rx::Unit> OrchardmaniaSlotGameService::PlayFreeSpins(bool isRestoreState) {
    FreeSpinFanfareView* fanfare = _freeSpinFanfare.Get();
    SetSlotGameState(SlotClient::SlotGameState::Idle);
    if (fanfare == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    fanfare->Show(isRestoreState);
    return Rx::Observable<>::FromEvent(fanfare->AnimationFinished()).First();
}

Tasks::Task<> OrchardmaniaSlotGameService::DisplayOutcomes(Tasks::CancellationToken token) {
    co_await ASlotGameService<SlotReelView>::DisplayOutcomes(token);
    bool wonFreeSpins = false;
    for (const auto& outcome : SlotViewModel->Outcomes()) {
        wonFreeSpins = wonFreeSpins || (outcome != nullptr &&
                                        outcome->SlotOutcomeType() == SlotClient::SlotOutcomeType::FreeSpins);
    }
    // Done 10 with 0 left is the end of a series; an ordinary spin has 0 done and 0 left and must
    // not count as one.
    const bool seriesEnded = SlotViewModel->FreeSpinsDone() >= 1 && SlotViewModel->FreeSpinsLeft() == 0;
    if (wonFreeSpins || seriesEnded) {
        co_await Tasks::ToTask(PlayFreeSpins(false), token);
    }
}

// A free-spin series resumes at the bet it was started with, found by value in the current bets;
// if that bet is no longer listed, the selection stays as it is. The base setter is called
// directly because the displays are refreshed once at the end.
void OrchardmaniaSlotGameService::RestoreState() {
    if (IsFreeSpin()) {
        const auto& bets = SlotViewModel->BetsPerLine();
        const int bet = SlotViewModel->FreeSpinsBetPerLine();
        const auto found = std::find(bets.begin(), bets.end(), bet);
        if (found != bets.end()) {
            const int index = static_cast<int>(found - bets.begin());
            Log::Warn(Core::Format("RestoreState(): {0},{1}", index, bet));
            ASlotGameService<SlotReelView>::SetBetPerLine(index);
        }
        // The next free spin waits for the fanfare. Tying the subscription to the service keeps a
        // late finish from spinning a disposed one.
        PlayFreeSpins(true)
            .Subscribe([this] { ASlotGameService<SlotReelView>::Spin(false); })
            .AddTo(*DisposeWithService);
    } else {
        ASlotGameService<SlotReelView>::RestoreState();
    }
    UpdateBetDisplays();
    ShowQualificationProgress();
}

// The base has to store the bet first, since the displays read it back through BetPerLine.
void OrchardmaniaSlotGameService::SetBetPerLine(int betPerLineIndex) {
    ASlotGameService<SlotReelView>::SetBetPerLine(betPerLineIndex);
    UpdateBetDisplays();
}

// Eligibility compares the bet per line, not the total bet, and meeting the limit is enough: with
// a limit of 50, 50 qualifies and 49 does not. Jackpot views of another type are passed over.
void OrchardmaniaSlotGameService::UpdateBetDisplays() {
    const int bet = BetPerLine();
    for (ISlotJackpotView* view : _jackpotViews) {
        if (auto* jackpot = dynamic_cast<JackpotView*>(view)) {
            jackpot->SetEligibleBet(bet >= SlotViewModel->GetJackpotEligibleBetPerLine(jackpot->JackpotId()),
                                    SlotViewModel->HasJackpotCounter());
        }
    }
    if (_orchardBonusView != nullptr) {
        _orchardBonusView->SetEligibleBet(bet >= SlotViewModel->BonusRoundEligibleBetPerLine());
    }
}

void OrchardmaniaSlotGameService::ShowQualificationProgress() {
    if (_orchardBonusView != nullptr) {
        _orchardBonusView->SetQualificationProgress(SlotViewModel->BonusRoundQualificationProgress());
    }
}

}  // namespace Tovak::SlotClient
