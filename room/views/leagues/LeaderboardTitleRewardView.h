#pragma once

#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

#include <vector>

namespace Tovak::Api {
class UnlockableContentItem;
enum LeaderboardLeagueType : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The cosmetic items a league unlocks that the player has not yet: an avatar frame, a chat nameplate and a
// gift, with plus signs between those shown; hidden when there is none.
class LeaderboardTitleRewardView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::SceneObject> _avatarFrameReward;
    Engine::Ref<Engine::SceneObject> _chatNameplateReward;
    Engine::Ref<Engine::SceneObject> _giftReward;
    Engine::Ref<Engine::SceneObject> _avatarFramePlus;
    Engine::Ref<Engine::SceneObject> _chatNameplatePlus;
    using Level = Di::Level<LeaderboardTitleRewardView>;
    using References = Engine::References<
        &LeaderboardTitleRewardView::_avatarFrameReward, &LeaderboardTitleRewardView::_chatNameplateReward,
        &LeaderboardTitleRewardView::_giftReward, &LeaderboardTitleRewardView::_avatarFramePlus,
        &LeaderboardTitleRewardView::_chatNameplatePlus>;

    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel) { _playerViewModel = std::move(playerViewModel); }
    using Injection = Di::Method<&LeaderboardTitleRewardView::Init>;

    // The league's items, as the player view model lists them; league_none hides the view.
    void SetUnlockableContentReward(Api::LeaderboardLeagueType league);
    // Shows the still-locked ones of the items.
    void SetItems(const std::vector<Api::UnlockableContentItem>& items);

private:
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
};

}  // namespace Tovak::Application::Views
