#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {

class PartnersBubble;

// One reward slot beside the track: a milestone's payout and its collected mark.
class PartnersProgressRewardView : public Engine::Component {
public:
    using Level = Di::Level<PartnersProgressRewardView>;
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::SceneObject> _collectedMark;
    using References = Engine::References<&PartnersProgressRewardView::_rewardText,
                                          &PartnersProgressRewardView::_collectedMark>;

    void SetReward(const Api::PartnersMilestone& milestone);
    void SetCollected(bool collected);
    bool IsCollected() const { return collected_; }
    int Milestone() const { return milestone_; }
    void SetMilestone(int index) { milestone_ = index; }

private:
    bool collected_ = false;
    int milestone_ = -1;
};

// A partnership's milestone track: a slider that climbs with the pair's joint score, three recycled reward
// slots beside it (previous, current, next) and the main reward at the top. Every climb runs as one
// sequence: the slider moves, each milestone reached is collected (its pending rewards shown once) and the
// slots scroll once per milestone; a new score while a climb runs continues that climb. The main reward
// hides the track.
class PartnersProgressView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _track;
    Engine::Ref<Engine::RectTransform> _progressFill;
    Engine::Ref<Engine::RectTransform> _sliderTransform;
    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<PartnersProgressRewardView> _prevReward;
    Engine::Ref<PartnersProgressRewardView> _currentReward;
    Engine::Ref<PartnersProgressRewardView> _nextReward;
    Engine::Ref<Engine::Label> _mainRewardText;
    Engine::Ref<Engine::SceneObject> _mainRewardCollected;
    Engine::Ref<Engine::Button> _progressBtn;
    Engine::Ref<PartnersBubble> _nextRewardBubble;
    Engine::Ref<Engine::Button> _topRewardBtn;
    Engine::Ref<PartnersBubble> _topRewardBubble;
    float _progressUpdateDuration = 0.3f;
    float _progressUpdateDelay = 0.1f;
    float _delayMilestoneProgression = 0.3f;
    float _animationDelay = 0.3f;
    float _delay = 0.7f;

    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Level = Di::Level<PartnersProgressView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersProgressView::Init>;
    using References =
        Engine::References<&PartnersProgressView::_track, &PartnersProgressView::_progressFill,
                           &PartnersProgressView::_sliderTransform, &PartnersProgressView::_progressText,
                           &PartnersProgressView::_prevReward, &PartnersProgressView::_currentReward,
                           &PartnersProgressView::_nextReward, &PartnersProgressView::_mainRewardText,
                           &PartnersProgressView::_mainRewardCollected, &PartnersProgressView::_progressBtn,
                           &PartnersProgressView::_nextRewardBubble, &PartnersProgressView::_topRewardBtn,
                           &PartnersProgressView::_topRewardBubble>;

    // Shows the collab as the player last saw it, and climbs to its total when the partner has scored since.
    void Setup(const Api::PartnersCollab& collab);
    // Climbs to the collab's current total.
    void UpdateProgress();
    // The last milestone's payout with the milestones reached, for 3 seconds.
    void ShowTopRewardBubble();
    // The points still needed for the next milestone, for 3 seconds beside the slider; nothing once every
    // milestone is reached.
    void ShowNextRewardBubble();

    Core::Event<>& FinishedAnimation() { return *finished_; }
    Core::Event<>& RewardReached() { return *rewardReached_; }

    float Slider() const { return slider_; }
    int CurrentMilestone() const { return milestone_; }
    bool IsHidden() const { return hidden_; }
    bool IsClimbing() const { return climbing_; }
    int Scrolls() const { return scrolls_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Ends the timed show of either bubble (which then stays up, as a bubble does) and starts a new source.
    void CancelBubble();
    // The collab as the view model holds it now (a play changes it in place), else the one set up.
    const Api::PartnersCollab& Collab() const;
    void Place(int total);
    void ShowSlots(int milestone);
    void SetSlider(float value);
    void Hide();
    Tasks::Task<> Climb();
    Tasks::Task<bool> ClimbStep();
    Tasks::Task<bool> Wait(float seconds);
    Tasks::Task<bool> ScrollRewardsDown();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::optional<Api::PartnersCollab> collab_;
    float slider_ = 0;
    int milestone_ = 0;
    bool hidden_ = false;
    bool started_ = false;
    bool climbing_ = false;
    bool climbAgain_ = false;
    int scrolls_ = 0;
    int generation_ = 0;
    Engine::NotCopied<Tasks::CancellationTokenSource> bubbleCts_;
    Engine::NotCopied<Core::Event<>> finished_;
    Engine::NotCopied<Core::Event<>> rewardReached_;
};

}  // namespace Tovak::Application::Views
