#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/Task.h"
#include "slots/engine/ASlotGameService.h"
#include "slots/orchard/ISlotBonusViewModel.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/SlotReelView.h"

namespace Tovak::Api {
class SlotRoomBonusRoundState;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IChatService;
class ITopHudViewModel;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class AudioClip;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class IOrchardBonusView;
class IReelsAnticipationView;
struct BonusRoundTimes;

// Orchardmania, the slot room's game: the engine's spin flow with fixed start positions, anticipation for
// random wilds and for jackpot symbols, the random wilds' landing sound, its win and jackpot fanfares, the
// displays that depend on the bet, and the room's timed bonus round (ISlotBonusViewModel): each bonus-round
// state spins the bonus slot, and one with run details starts the round's schedule, counted from the
// server's time from the moment the state is handled. The scene's installer binds this one object under
// the engine's interfaces and ISlotBonusViewModel. Main thread only.
class OrchardmaniaSlotGameService final : public ASlotGameService<SlotReelView>, public ISlotBonusViewModel {
public:
    // Set in the scene.
    Engine::Ref<Engine::SceneObject> _slotMachine;
    std::shared_ptr<Engine::AudioClip> _randomWildReelLandingSound;
    Engine::Ref<FreeSpinFanfareView> _freeSpinFanfare;
    IReelsAnticipationView* _reelsAnticipationView = nullptr;
    IOrchardBonusView* _orchardBonusView = nullptr;

    // The strip position in each reel's first slot at start (outside free spins); -1 is the last entry.
    static constexpr std::array<int, 5> InitialReelPositions{12, 5, 12, -1, 0};
    static constexpr double WildsAnticipationDelay = 2;
    static constexpr double RewardsDelay = 1;
    static constexpr double CloseDelay = 3;

    OrchardmaniaSlotGameService() = default;
    OrchardmaniaSlotGameService(const OrchardmaniaSlotGameService& other);

    // Both may be absent (a scene without chat or top bar).
    void InitBonusRound(Di::Optional<Application::IChatService> chatService,
                        Di::Optional<Application::ITopHudViewModel> topHud);
    using Level = Di::Level<OrchardmaniaSlotGameService, ASlotGameService<SlotReelView>>;
    using Injection = Di::Method<&OrchardmaniaSlotGameService::InitBonusRound>;
    using References = Engine::References<&OrchardmaniaSlotGameService::_slotMachine,
                                          &OrchardmaniaSlotGameService::_freeSpinFanfare>;

    void Initialize() override;
    void Dispose() override;
    std::string SlotGameId() const override { return "orchardmania"; }
    int GetInitialReelPosition(int reelIndex) override;
    void Spin(bool isAutoSpin) override;

    bool IsRandomWildsAnticipationOnReel(int reelIndex) const;
    bool IsJPAnticipationOnReel(int reelIndex) const;
    bool IsAnticipationOnReel(int reelIndex) const override;
    std::shared_ptr<Engine::AudioClip> GetReelLandingSound(int reelIndex) const override;
    FanfareType SelectFanfare() override;
    void SetBetPerLine(int betPerLineIndex) override;

    // ISlotBonusViewModel
    Core::Event<double>& Scheduled() override { return _scheduled; }
    Core::Event<const std::vector<int>&>& SlotSpun() override { return _slotSpun; }
    Core::Event<const std::vector<int>&, int>& WheelStarted() override { return _wheelStarted; }
    Core::Event<const CardDetails&, int>& ScratchStarted() override { return _scratchStarted; }
    Core::Event<const Reward&>& RewardsStarted() override { return _rewardsStarted; }
    Core::Event<>& Finished() override { return _finished; }
    RunDetails BonusRoundDetails() const override { return SlotSpinFlow::BonusRoundDetails(); }
    CardDetails BonusRoundCardDetails() const override { return SlotSpinFlow::BonusRoundCardDetails(); }
    void SetIsBonusGameScheduled(bool scheduled) override;
    void CancelBonusRewardsDelay() override;

    // The symbol indexes of "MiniJP", "MinorJP" and "MajorJP"; -1 for a code the game lacks, and until
    // Initialize has looked them up.
    int MiniJPSymbolCode() const { return _jpSymbolCodes[0]; }

protected:
    void OnInitialized() override;
    void RestoreState() override;
    void AnticipateReels() override;
    void AnticipateReel(ISlotReelView& reelView) override;
    Tasks::Task<> LandReel(ISlotReelView& reelView, int target, const Engine::AnimationCurve* curve,
                           float duration, std::shared_ptr<Engine::AudioClip> sound, float volume,
                           float soundDelay, Tasks::CancellationToken token) override;
    Tasks::Task<> DisplayOutcomes(Tasks::CancellationToken token) override;
    Tasks::Task<> DisplayBonusOutcomes(Tasks::CancellationToken token) override;

private:
    // Shows the free-spins fanfare and makes the game Idle meanwhile; one unit at its next end.
    Rx::Observable<Rx::Unit> PlayFreeSpins(bool isRestoreState);
    void UpdateBetDisplays();
    void ShowQualificationProgress();
    int CountOnVisibleRows(int reelIndex, int symbolIndex) const;

    // The bonus round (OrchardmaniaBonusRound.cpp).
    void OnBonusRoundStateUpdated(const Api::SlotRoomBonusRoundState& state);
    void SetupStateSequence(const Api::SlotRoomBonusRoundRunDetails& details, const BonusRoundTimes& times);
    Tasks::Task<> RunStateSequence(RunDetails details, BonusRoundTimes times,
                                   std::shared_ptr<Rx::Subject<Rx::Unit>> rewardDelayCancel,
                                   Tasks::CancellationToken token);
    void StartBonus(const BonusRoundTimes& times);
    void StartWheel(const Api::SlotRoomBonusRoundRunDetails& details);
    Tasks::Task<> StartRewards(Tasks::CancellationToken token);
    void CloseBonus();

    std::array<int, 3> _jpSymbolCodes{-1, -1, -1};
    Rx::SerialDisposable _wildsAnticipationTimer;
    Rx::SerialDisposable _reelFrameHide;
    Core::Event<double> _scheduled;
    Core::Event<const std::vector<int>&> _slotSpun;
    Core::Event<const std::vector<int>&, int> _wheelStarted;
    Core::Event<const CardDetails&, int> _scratchStarted;
    Core::Event<const Reward&> _rewardsStarted;
    Core::Event<> _finished;
    std::shared_ptr<Application::IChatService> _chatService;
    std::shared_ptr<Application::ITopHudViewModel> _topHud;
    Core::EventConnection _bonusRoundStateConnection;
    // The running schedule, replaced by each state with run details, ended on dispose.
    Tasks::Task<> _stateSequence;
    std::shared_ptr<Rx::Subject<Rx::Unit>> _stateRewardDelayCancelSubject;
};

}  // namespace Tovak::SlotClient
