#pragma once

#include <memory>
#include <vector>

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class GoldenBallMilestone;
}  // namespace Tovak::Api

namespace Tovak::Views {

class GoldenBallDropBubble;
class GoldenBallDropMainMilestoneRewardView;
class GoldenBallDropProgressRewardView;

// The drop pop-up's milestone track: a vertical bar with three reward markers at fixed heights (the last
// reached milestone at `_minValue`, the next two above it) and the last milestone at the top. The bar's
// segment between two markers stands for the points between their milestones. After a drop the bar fills;
// a reached milestone plays its marker's collect, its reward is collected by its `milestone_index`, and the
// markers scroll down one place before the bar fills on, so points past several milestones fill them one by
// one. Two buttons show bubbles: the points to the next reward, and the rewards still to win.
class GoldenBallDropProgressView : public Framework::ADisposableView {
public:
    // The collect pause after a reached milestone, before `_delayMilestoneProgression`.
    static constexpr double MilestonePause = 1;
    static constexpr int BubbleSeconds = 3;

    Engine::Ref<Engine::Slider> _progress;
    float _progressUpdateDuration = 0.3f;
    float _progressUpdateDelay = 0.1f;
    Engine::Ref<Engine::RectTransform> _sliderTransform;
    Engine::Ref<GoldenBallDropProgressRewardView> _collectedReward;
    Engine::Ref<GoldenBallDropProgressRewardView> _upcomingReward1;
    Engine::Ref<GoldenBallDropProgressRewardView> _upcomingReward2;
    Engine::Ref<GoldenBallDropProgressRewardView> _upcomingReward3;
    Engine::Ref<GoldenBallDropMainMilestoneRewardView> _mainReward;
    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<Engine::Button> _progressBtn;
    Engine::Ref<GoldenBallDropBubble> _nextRewardBubble;
    Engine::Ref<Engine::Button> _topRewardBtn;
    Engine::Ref<GoldenBallDropBubble> _topRewardBubble;
    float _minValue = 0.35f;
    float _maxValue = 0.65f;
    double _delayMilestoneProgression = 0.2;

    void Init(std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              std::shared_ptr<Application::IGoldenBallDropRewardViewModel> goldenBallDropRewardViewModel,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Level = Di::Level<GoldenBallDropProgressView, Framework::ADisposableView>;
    using Injection = Di::Method<&GoldenBallDropProgressView::Init>;
    using References = Engine::References<
        &GoldenBallDropProgressView::_progress, &GoldenBallDropProgressView::_sliderTransform,
        &GoldenBallDropProgressView::_collectedReward, &GoldenBallDropProgressView::_upcomingReward1,
        &GoldenBallDropProgressView::_upcomingReward2, &GoldenBallDropProgressView::_upcomingReward3,
        &GoldenBallDropProgressView::_mainReward, &GoldenBallDropProgressView::_progressText,
        &GoldenBallDropProgressView::_progressBtn, &GoldenBallDropProgressView::_nextRewardBubble,
        &GoldenBallDropProgressView::_topRewardBtn, &GoldenBallDropProgressView::_topRewardBubble>;

    // Each opening: the bar and markers from the event's points.
    void Setup();
    // After a drop: fills the bar towards the points, milestone by milestone.
    void UpdateProgress();
    // The track has finished reacting to a change.
    Core::Event<>& FinishedAnimation() { return *finishedAnimation_; }

    int CurrentMilestoneIndex() const { return _currentMilestoneIndex; }
    // The bar's value for the points; also takes the milestone being filled and its text.
    float CalculateProgress(int points);
    // The lower and upper bar value of the milestone at the list position.
    std::pair<float, float> GetProgressBounds(const Api::GoldenBallMilestone& milestone, int position) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    float Mid() const { return (_minValue + _maxValue) / 2; }
    float Height() const;
    int GetRequiredPointsForPreviousMilestone(int position) const;
    void ConfigureRewardsForCurrentState(int start);
    void PlaceMarkers();
    Tasks::Task<> UpdateProgressView(bool reached);
    void ScrollRewardsLeft();
    void ShowNextRewardBubble();
    void ShowTopRewardBubble();
    void ShowBubble(GoldenBallDropBubble& bubble);
    void CancelBubble();
    void SetText(int reached);
    void KillTweens();
    bool Reaches(int position) const;

    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Application::IGoldenBallDropRewardViewModel> _goldenBallDropRewardViewModel;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    // The milestones as the event holds them now.
    std::vector<Api::GoldenBallMilestone> Milestones() const;
    int _currentMilestoneIndex = 0;
    int _completedMilestonesOnScreen = 0;
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _bubbleCts;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Core::Event<>> finishedAnimation_;
};

}  // namespace Tovak::Views
