#pragma once

#include <any>
#include <optional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

// What a bubble shows; each content takes the data it knows and refuses any other.
class APartnersBubbleContent : public Framework::ADisposableView {
public:
    using Level = Di::Level<APartnersBubbleContent, Framework::ADisposableView>;
    virtual void SetData(const std::any& data) = 0;
};

// A bubble's text.
class PartnersBubbleTextContent : public APartnersBubbleContent {
public:
    Engine::Ref<Engine::Label> _label;
    using Level = Di::Level<PartnersBubbleTextContent, APartnersBubbleContent>;
    using References = Engine::References<&PartnersBubbleTextContent::_label>;

    // A text becomes the label; any other value throws std::invalid_argument.
    void SetData(const std::any& data) override;
};

// The top-reward bubble's data: the last milestone's payout and how many of the milestones are reached.
struct PartnersTopRewardBubbleData {
    std::vector<Api::RewardItem> Rewards;
    int Milestones = 0;
    int MilestonesCompleted = 0;
};

// A bubble's reward: a payout alone, or with the milestones reached as "2/5" (PartnersTopRewardBubbleData).
class PartnersBubbleTopRewardContent : public APartnersBubbleContent {
public:
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::Label> _progressText;
    using Level = Di::Level<PartnersBubbleTopRewardContent, APartnersBubbleContent>;
    using References = Engine::References<&PartnersBubbleTopRewardContent::_rewardText,
                                          &PartnersBubbleTopRewardContent::_progressText>;

    // A list of rewards hides the progress text; the data sets it without showing it again; any other value
    // throws std::invalid_argument.
    void SetData(const std::any& data) override;
};

// A speech bubble shown for a while: its animator's "state" is 1 while shown, 0 hidden. A second show while
// shown does nothing; a cancelled show leaves it up until Hide, which it also runs when destroyed.
class PartnersBubble : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<APartnersBubbleContent> _content;
    using Level = Di::Level<PartnersBubble, Framework::ADisposableView>;
    using References = Engine::References<&PartnersBubble::_animator, &PartnersBubble::_content>;

    void SetData(const std::any& data);
    Tasks::Task<> Show(int seconds, Tasks::CancellationToken token);
    void Hide();
    void SetPosition(std::optional<float> x, std::optional<float> y);
    bool IsShown() const { return isShown_; }

protected:
    void OnDestroy() override;

private:
    void SetState(int state);

    bool isShown_ = false;
    Engine::NotCopied<Tasks::CancellationTokenSource> delayCts_;
};

}  // namespace Tovak::Application::Views
