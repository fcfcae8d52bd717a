#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Views {

// One milestone of the bingo hall's track: its threshold ("Install" or "20 Rounds") twice, its prize, the
// hall's icon, a bar filled to the progress, and its looks: empty, reached ("RewardReady", the claim button
// shown) and claimed ("RewardClaimed", the claim button hidden). The claim button raises ClaimMilestone.
class BingoHallTrackItemView : public Framework::ADisposableView {
public:
    static constexpr const char* RewardReadyTrigger = "RewardReady";
    static constexpr const char* RewardClaimedTrigger = "RewardClaimed";

    Engine::Ref<Engine::RawImage> _iconImage;
    Engine::Ref<Engine::Label> _thresholdText;
    Engine::Ref<Engine::Label> _thresholdTextReached;
    Engine::Ref<Engine::Label> _rewardText;
    // A filled image; may be absent.
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::SceneObject> _reachedState;
    Engine::Ref<Engine::Button> _claimButton;
    using Level = Di::Level<BingoHallTrackItemView, Framework::ADisposableView>;
    using References =
        Engine::References<&BingoHallTrackItemView::_iconImage, &BingoHallTrackItemView::_thresholdText,
                           &BingoHallTrackItemView::_thresholdTextReached,
                           &BingoHallTrackItemView::_rewardText, &BingoHallTrackItemView::_progressImage,
                           &BingoHallTrackItemView::_reachedState, &BingoHallTrackItemView::_claimButton>;

    // The milestone index of the item.
    Core::Event<std::int32_t>& ClaimMilestone() { return *claimMilestone_; }

    void SetData(std::int32_t index, const std::string& thresholdText, const std::string& rewardsText);
    void SetProgress(float value, bool claimed);
    // The bar from its fill to the value over the seconds, easing out; yields when the tween has finished.
    Rx::Observable<Rx::Unit> AnimateProgress(float value, float duration);
    void SetIcon(std::shared_ptr<Engine::Texture> icon);

    std::int32_t MilestoneIndex() const { return milestoneIndex_; }
    float Progress() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::Animator> animator_;
    Engine::NotCopied<Core::Event<std::int32_t>> claimMilestone_;
    std::int32_t milestoneIndex_ = 0;
};

}  // namespace Tovak::Views
