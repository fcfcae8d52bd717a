#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "liveops/views/ATimedBubble.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Views {

// The pull-tab pop-up's bubble of the rewards still to win. A show waits until the bubble is active in the
// hierarchy and a frame more; a tap on it hides it.
class PullTabPartyBubble : public ATimedBubble {
public:
    Engine::Ref<Application::RewardView> _rewardView;
    Engine::Ref<Engine::Button> _clickButton;
    using Level = Di::Level<PullTabPartyBubble, ATimedBubble>;
    using References =
        Engine::References<&PullTabPartyBubble::_rewardView, &PullTabPartyBubble::_clickButton>;

    void SetData(const std::vector<Api::RewardItem>& rewards, const Api::Unlockable* unlockable);
    int ActiveRewardsCount() const override;

protected:
    bool WaitsUntilActive() const override { return true; }
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Core::EventConnection> click_;
};

}  // namespace Tovak::Views
