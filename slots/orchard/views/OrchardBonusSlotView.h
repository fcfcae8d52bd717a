#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/contracts/ParsedSymbol.h"
#include "slots/contracts/SlotGameState.h"
#include "slots/engine/SymbolCaches.h"
#include "slots/orchard/views/OrchardBonusSlotAnticipationView.h"
#include "slots/orchard/views/OrchardBonusSlotProgressView.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::Engine {
class AnimationCurve;
class AudioClip;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The B-I-N-G-O bonus slot beside the machine: five reels, reel i carrying letter i, spun to the stops of the
// room's bonus-round state (1 where the letter is held). Five held letters win: they animate, in the row
// where a held letter rests. It asks the server nothing, takes no bet and pays nothing. Main thread only.
class OrchardBonusSlotView final : public Framework::ADisposableView, public ISlotReelService {
public:
    static constexpr int ReelsCount = 5;
    // The row a held letter rests in: a stop of 1 puts "Empty" in row 0 and the letter in row 1.
    static constexpr int WinRow = 1;

    // Set in the template.
    std::vector<Engine::Ref<SlotReelView>> _reelViews;
    std::vector<std::shared_ptr<ISymbolSettings>> _symbolSettings;
    float _normalSpeed = 20;
    float _anticipationSpeed = 40;
    float _accelerationDuration = 0.2f;
    float _spinDurationAfterStop = 0.5f;
    std::shared_ptr<Engine::AnimationCurve> _landingCurve;
    float _landingDuration = 3;
    float _anticipationDuration = 6;
    float _delayBetweenStarts = 0.5f;
    float _delayBetweenLandings = 0.5f;
    std::shared_ptr<Engine::AudioClip> _reelSpinSound;
    std::shared_ptr<Engine::AudioClip> _reelSpinStartSound;
    std::shared_ptr<Engine::AudioClip> _reelLandingSound;
    std::shared_ptr<Engine::AudioClip> _anticipationSound;
    float _reelSpinSoundVolume = 1;
    float _reelLandingSoundVolume = 1;
    float _reelAnticipationSoundVolume = 1;
    float _reelLandingSoundDelay = 0;
    Engine::Ref<Engine::Transform> _symbolPoolRoot;
    Engine::Ref<OrchardBonusSlotAnticipationView> _reelsAnticipationView;
    Engine::Ref<OrchardBonusSlotProgressView> _progressView;

    OrchardBonusSlotView() = default;
    OrchardBonusSlotView(const OrchardBonusSlotView& other);

    void InitSlot(std::shared_ptr<Di::Instantiator> instantiator) { _instantiator = std::move(instantiator); }
    using Level = Di::Level<OrchardBonusSlotView, Framework::ADisposableView>;
    using Injection = Di::Method<&OrchardBonusSlotView::InitSlot>;
    using References =
        Engine::References<&OrchardBonusSlotView::_reelViews, &OrchardBonusSlotView::_symbolPoolRoot,
                           &OrchardBonusSlotView::_reelsAnticipationView,
                           &OrchardBonusSlotView::_progressView>;

    // The fixed strips: letter L at 0, 2, 4, 6 and 7, "Empty" at 1, 3 and 5.
    static const std::vector<std::vector<std::string>>& Reels();

    // Takes the stops and spins in Idle only.
    void Spin(const std::vector<int>& reelStops);
    // Spins to the current stops whatever the state.
    void StartSpin();
    void ResetSpin() { _reelStops.assign(ReelsCount, 0); }
    void ResetAnticipation();
    // The multiplier reached and the progress towards the next, in percent.
    void SetQualificationProgress(int multiplier, int progress);
    void SetIsBetEligible(bool eligible);
    void SetIsBonusInProgress(bool inProgress);
    void SetSlotGameState(SlotClient::SlotGameState state) { _slotGameState = state; }

    const std::vector<int>& ReelStops() const { return _reelStops; }
    void SetReelStops(std::vector<int> stops) { _reelStops = std::move(stops); }
    SlotClient::SlotGameState SlotGameState() const { return _slotGameState; }
    Core::Event<>& OnStartSpin() { return *_onStartSpin; }
    Core::Event<>& OnStopSpin() { return *_onStopSpin; }
    const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const { return _outcomes; }
    int TotalOutcomeMultiplier() const { return _totalOutcomeMultiplier; }
    bool IsAnticipationOnReel(int reelIndex) const;
    // The cells whose symbols animate the win, with their views.
    const std::map<std::pair<int, int>, std::shared_ptr<ISlotSymbolView>>& OutcomeAnimationMap() const {
        return _outcomeAnimationMap;
    }

    // ISlotReelService
    int GetInitialReelPosition(int /*reelIndex*/) override { return 0; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int symbolIndex) override;
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbolView) override;
    const ISymbolSettings* GetSettingsForSymbol(int symbolIndex) const override;
    int GetRandomSymbolCache() override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    // A spin hidden mid-way would wait for ever on reels that no longer update: it ends at once, the
    // slot Idle and at rest, without its stop's event (the hidden slot shows nothing).
    void OnDisable() override;

private:
    std::vector<SlotReelView*> Views() const;
    void BuildSymbolCaches();
    void InitializeReels();
    Tasks::Task<> RunSpin(Tasks::CancellationToken token);
    Tasks::Task<> SpinSteps(Tasks::CancellationToken token);
    Tasks::Task<> StartReels(Tasks::CancellationToken token);
    Tasks::Task<> SpinReel(SlotReelView& reel, bool anticipated, Tasks::CancellationToken token);
    Tasks::Task<> LandReels(Tasks::CancellationToken token);
    Tasks::Task<> LandOneReel(SlotReelView& reel, int target, float delay, bool anticipated,
                              Tasks::CancellationToken token);
    Tasks::Task<> ShowOutcomes(Tasks::CancellationToken token);
    Tasks::Task<> RunOutcomeAnimation(Tasks::CancellationToken token);
    void StopOutcomeAnimation();
    void EndAnticipationSound() { _anticipationSoundPlayback->Dispose(); }
    void ResultStep();

    std::shared_ptr<Di::Instantiator> _instantiator;
    std::vector<int> _reelStops = std::vector<int>(ReelsCount, 0);
    std::vector<std::shared_ptr<const ISlotOutcome>> _outcomes;
    int _totalOutcomeMultiplier = 0;
    SlotClient::SlotGameState _slotGameState = SlotClient::SlotGameState::Loading;
    bool _isBetEligible = false;
    bool _isBonusInProgress = false;
    Engine::NotCopied<Core::Event<>> _onStartSpin;
    Engine::NotCopied<Core::Event<>> _onStopSpin;
    std::unique_ptr<SymbolViewPoolFactory> _poolFactory;
    SymbolCaches _symbolCaches;
    std::vector<std::optional<std::vector<ParsedSymbol>>> _parsedReels;
    std::map<std::pair<int, int>, std::shared_ptr<ISlotSymbolView>> _outcomeAnimationMap;
    Engine::NotCopied<Rx::SerialDisposable> _anticipationSoundPlayback;
    Engine::NotCopied<Rx::SerialDisposable> _reelFrame;
    Tasks::Task<> _spinTask;
    // Cancels the running spin alone (its object hidden); the destroy's token cancels it too.
    Tasks::CancellationTokenSource _spinCancel;
    std::vector<Tasks::Task<>> _endingSpinTasks;
    Tasks::Task<> _outcomeAnimation;
};

}  // namespace Tovak::SlotClient
