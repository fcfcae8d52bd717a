#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "liveops/views/ATimedBubble.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Views {

// What the track's rewards-to-win bubble shows: the rewards still to win, a cosmetic with them and how many
// of the track's milestones are reached.
struct GoldenBallDropTopRewardBubbleData {
    std::vector<Api::RewardItem> Rewards;
    std::shared_ptr<const Api::Unlockable> UnlockablesReward;
    int Milestones = 0;
    int MilestonesCompleted = 0;
};

// A bubble's content; SetData throws std::invalid_argument for data of a kind it cannot show.
class AGoldenBallDropBubbleContent : public Framework::ADisposableView {
public:
    using Level = Di::Level<AGoldenBallDropBubbleContent, Framework::ADisposableView>;

    virtual int ActiveRewardsCount() const = 0;
    virtual void SetData(const std::any& data) = 0;

protected:
    AGoldenBallDropBubbleContent() = default;
    AGoldenBallDropBubbleContent(const AGoldenBallDropBubbleContent&) = default;
};

// One text (a std::string).
class GoldenBallDropBubbleTextContent final : public AGoldenBallDropBubbleContent {
public:
    Engine::Ref<Engine::Label> _label;
    using Level = Di::Level<GoldenBallDropBubbleTextContent, AGoldenBallDropBubbleContent>;
    using References = Engine::References<&GoldenBallDropBubbleTextContent::_label>;

    int ActiveRewardsCount() const override { return 1; }
    void SetData(const std::any& data) override;
};

// Rewards in a reward view: a std::vector<Api::RewardItem> (the progress text hidden), or a
// GoldenBallDropTopRewardBubbleData (its unlockable with them, "{0}/{1}" milestones reached).
class GoldenBallDropBubbleTopRewardContent final : public AGoldenBallDropBubbleContent {
public:
    Engine::Ref<Application::RewardView> _rewardView;
    Engine::Ref<Engine::Label> _progressText;
    using Level = Di::Level<GoldenBallDropBubbleTopRewardContent, AGoldenBallDropBubbleContent>;
    using References = Engine::References<&GoldenBallDropBubbleTopRewardContent::_rewardView,
                                          &GoldenBallDropBubbleTopRewardContent::_progressText>;

    int ActiveRewardsCount() const override;
    void SetData(const std::any& data) override;
};

// The golden ball track's bubble of its content: shown at once.
class GoldenBallDropBubble : public ATimedBubble {
public:
    Engine::Ref<AGoldenBallDropBubbleContent> _content;
    using Level = Di::Level<GoldenBallDropBubble, ATimedBubble>;
    using References = Engine::References<&GoldenBallDropBubble::_content>;

    void SetData(const std::any& data) { _content->SetData(data); }
    // The anchored position, each axis kept where no value is given.
    void SetPosition(std::optional<float> x, std::optional<float> y);
    int ActiveRewardsCount() const override { return _content->ActiveRewardsCount(); }
};

}  // namespace Tovak::Views
