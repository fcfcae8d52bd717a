#pragma once

#include <optional>

#include "partners/contracts/views/PartnersRewardView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "protocol/common/PullTabMilestone.pb.h"

namespace Tovak::Views {

// The pull-tab pop-up's next-milestone reward: one reward shows as itself, several as the combined picture
// with a badge of their number. Without a milestone it keeps what it showed.
class PullTabMilestoneRewardView : public Application::Views::PartnersRewardView {
public:
    Engine::Ref<Engine::SceneObject> _badgeContainer;
    Engine::Ref<Engine::SceneObject> _rewardsContainer;
    Engine::Ref<Engine::Label> _badgeText;

    using Level = Di::Level<PullTabMilestoneRewardView, Application::Views::PartnersRewardView>;
    using References = Engine::References<&PullTabMilestoneRewardView::_badgeContainer,
                                          &PullTabMilestoneRewardView::_rewardsContainer,
                                          &PullTabMilestoneRewardView::_badgeText>;

    void SetMilestone(const std::optional<Api::PullTabMilestone>& milestone);
    void UpdateDisplay();
    const std::optional<Api::PullTabMilestone>& CurrentMilestone() const { return _currentMilestone; }

private:
    std::optional<Api::PullTabMilestone> _currentMilestone;
};

}  // namespace Tovak::Views
