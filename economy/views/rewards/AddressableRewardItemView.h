#pragma once

#include "economy/contracts/popups/RewardView.h"
#include "framework/assets/AddressableViews.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// A reward view's item view that another feature draws (the league points' tile): the template at the
// address is loaded when this view starts, put last into the reward view's row (`_objectParent`) and its
// item view joins the reward view, so that the next payout fills it and a collect plays its volley. It sits
// outside the row, on an object that starts with the pop-up, so that the tile is there before the pop-up's
// first payout. Without the template the reward view shows those items on its dynamic tile.
class AddressableRewardItemView : public Framework::AddressableObjectView {
public:
    Engine::Ref<RewardView> _rewardView;
    using Level = Di::Level<AddressableRewardItemView, Framework::AddressableObjectView>;
    using References = Engine::References<&AddressableRewardItemView::_rewardView>;

    // The item view loaded into the row; none until then.
    ARewardItemView* Loaded() const { return loaded_.Get(); }

protected:
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    Engine::Ref<ARewardItemView> loaded_;
};

}  // namespace Tovak::Application::Views
