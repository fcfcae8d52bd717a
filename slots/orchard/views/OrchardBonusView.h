#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/orchard/IOrchardBonusView.h"
#include "slots/orchard/ISlotBonusViewModel.h"

namespace Tovak::Engine {
class AudioClip;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class OrchardBonusFanfareView;
class OrchardBonusScratchView;
class OrchardBonusSlotView;
class OrchardBonusTitleView;
class OrchardBonusWheelView;

// The slot room's bonus round on screen: between the rounds the bonus slot spun to each state's letters, the
// get-ready alert while the game is in Bonus, the coins transition before the wheel, the bonus slot's
// in-progress state and the qualification decoded from the server's number; in a round, each server-timed
// phase handed to its view one frame after its event (the title and the wheel, the scratch card, the reward
// fanfare), a newer phase ending a switch still pending. It owns the round's shared random source, made anew
// at every bonus start. Main thread only.
class OrchardBonusView final : public Framework::ADisposableView, public IOrchardBonusView {
public:
    static constexpr double CoinsTransitionSeconds = 3;

    // Set in the template.
    Engine::Ref<OrchardBonusSlotView> _slotView;
    Engine::Ref<OrchardBonusWheelView> _wheelView;
    Engine::Ref<OrchardBonusScratchView> _scratchView;
    Engine::Ref<OrchardBonusFanfareView> _fanfareView;
    Engine::Ref<OrchardBonusTitleView> _titleView;
    Engine::Ref<Engine::SceneObject> _slotAnticipation;
    Engine::Ref<Engine::SceneObject> _coinsTransition;
    Engine::Ref<Engine::SceneObject> _getReadyAlert;
    std::shared_ptr<Engine::AudioClip> _bonusStartSound;
    std::shared_ptr<Engine::AudioClip> _bonusCoinsSound;

    OrchardBonusView() = default;
    OrchardBonusView(const OrchardBonusView& other);

    // The same game-service object under both.
    void InitBonus(std::shared_ptr<ISlotGameService> slotGameService,
                   std::shared_ptr<ISlotBonusViewModel> slotBonusViewModel);
    using Level = Di::Level<OrchardBonusView, Framework::ADisposableView>;
    using Injection = Di::Method<&OrchardBonusView::InitBonus>;
    using References =
        Engine::References<&OrchardBonusView::_slotView, &OrchardBonusView::_wheelView,
                           &OrchardBonusView::_scratchView, &OrchardBonusView::_fanfareView,
                           &OrchardBonusView::_titleView, &OrchardBonusView::_slotAnticipation,
                           &OrchardBonusView::_coinsTransition, &OrchardBonusView::_getReadyAlert>;

    // The round's random source: the scratch card's cell orders come from it. A test may seed it.
    static Core::Random& Randomizer();
    static void SetRandomizer(Core::Random random) { Randomizer() = std::move(random); }

    // m = value div 100, p = value mod 100, a positive multiple of 100 giving p = 100.
    void SetQualificationProgress(int value) override;
    void SetEligibleBet(bool isEligible) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnScheduled(double seconds);
    void OnSlotSpun(const std::vector<int>& stops);
    void OnSlotStopSpin();
    void OnFinished();
    void OnWheelStarted(const std::vector<int>& wedges, int winningIndex);
    void OnScratchStarted(const ISlotBonusViewModel::CardDetails& card, int seconds);
    void OnRewardsStarted(const ISlotBonusViewModel::Reward& reward);
    void OnDaubingFinished();
    // Ends a pending phase switch and runs this one next frame.
    void SwitchPhase(std::function<void(OrchardBonusView&)> phase);
    void HideBonusSlot();
    void MarkInProgress();

    std::shared_ptr<ISlotGameService> _slotGameService;
    std::shared_ptr<ISlotBonusViewModel> _slotBonusViewModel;
    bool _isInProgress = false;
    // The latest stops of a state that found the slot spinning: spun to when that spin stops.
    std::optional<std::vector<int>> _droppedStops;
    Engine::NotCopied<Rx::SerialDisposable> _scheduledStateDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _currentStateDisposable;
};

}  // namespace Tovak::SlotClient
