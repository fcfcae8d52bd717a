#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/views/crm/PayoutRowView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One step slot of the chain-offer pop-up: its payout, its button's caption, a loader while it is claimed,
// and its animator (integer "state", trigger "locked").
class ChainOfferItemView final : public Engine::Component {
public:
    static constexpr const char* State = "state";
    static constexpr const char* Locked = "locked";
    enum class AnimationType {
        Idle = 0,
        Appear = 1,
        Bought = 2,
        Unlock = 3,
        Locked = 4,
        Scroll = 5,
        HideBought = 6
    };

    Engine::Ref<Engine::Animator> _offerAnimator;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<PayoutRowView> _rewardView;
    Engine::Ref<Engine::AText> _buttonText;
    Engine::Ref<Engine::SceneObject> _loader;
    using Level = Di::Level<ChainOfferItemView>;
    using References = Engine::References<&ChainOfferItemView::_offerAnimator, &ChainOfferItemView::_button,
                                          &ChainOfferItemView::_rewardView, &ChainOfferItemView::_buttonText,
                                          &ChainOfferItemView::_loader>;

    Engine::Button* Button() const { return _button.Get(); }
    void SetData(const std::vector<Api::RewardItem>& rewardItems, const std::string& buttonText);
    void SetLoadingState(bool active);
    void ShowAnimation(AnimationType animationType);
    bool HasEggReward() const;
    bool HasItemInReward(Api::ItemId itemId) const;
    // Forgets the payout and plays the collect animation.
    Rx::Observable<Rx::Unit> CollectReward();
    // Moves the slot under the position, at its middle.
    void ChangeParent(Engine::SceneObject& newParent);

private:
    std::vector<std::pair<Api::ItemId, int>> _rewardItems;
};

}  // namespace Tovak::Application::Views
