#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
class RewardItem;
enum LeaderboardLeagueType : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One league's tile in the pop-up's carousel: the week over, the league's reward claimed (a league below
// the player's), or the league's reward while it is the one shown.
class LeaderboardTitleItemView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    int _type = 0;
    Engine::Ref<Engine::SceneObject> _eventFinished;
    Engine::Ref<RewardView> _rewards;
    Engine::Ref<Engine::SceneObject> _rewardClaimedState;
    using Level = Di::Level<LeaderboardTitleItemView>;
    using References = Engine::References<&LeaderboardTitleItemView::_eventFinished, &LeaderboardTitleItemView::_rewards,
                                          &LeaderboardTitleItemView::_rewardClaimedState>;

    Api::LeaderboardLeagueType Type() const { return static_cast<Api::LeaderboardLeagueType>(_type); }
    void SetData(bool activeState, bool claimed, bool showReward);
    void SetReward(const std::vector<Api::RewardItem>& rewards);
};

}  // namespace Tovak::Application::Views
