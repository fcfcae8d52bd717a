/*
 * Shows one step of the chain and remembers its item ids and amounts, so that the owner can ask
 * what the step gives without keeping the payout. SetData replaces that memory and CollectReward
 * empties it, so HasEggReward and HasItemInReward must be asked before the collection starts.
 */
#include "economy/views/crm/ChainOfferItemView.h"

#include <algorithm>

#include "economy/views/crm/PayoutRowView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

void ChainOfferItemView::SetData(const std::vector<Api::RewardItem>& rewardItems,
                                 const std::string& buttonText) {
    // Cleared first because a slot is filled again with another step as the chain moves on.
    _rewardItems.clear();
    for (const Api::RewardItem& item : rewardItems) {
        _rewardItems.emplace_back(item.item_id(), item.amount());
    }
    if (PayoutRowView* row = _rewardView.Get()) {
        row->SetPayout(rewardItems);
    }
    if (Engine::AText* caption = _buttonText.Get()) {
        caption->SetText(buttonText);
    }
}

void ChainOfferItemView::SetLoadingState(bool active) {
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(active);
    }
}

void ChainOfferItemView::ShowAnimation(AnimationType animationType) {
    Engine::Animator* animator = _offerAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    // Locked is a trigger, so it plays once and leaves the animator's state integer as it was; the
    // other types set that integer to their enum value, for example Bought sets 2.
    if (animationType == AnimationType::Locked) {
        animator->SetTrigger(Locked);
    } else {
        animator->SetInteger(State, static_cast<int>(animationType));
    }
}

bool ChainOfferItemView::HasEggReward() const {
    return std::any_of(_rewardItems.begin(), _rewardItems.end(),
                       [](const auto& item) { return Api::ItemIdExtensions::IsEggsPack(item.first); });
}

bool ChainOfferItemView::HasItemInReward(Api::ItemId itemId) const {
    return std::any_of(_rewardItems.begin(), _rewardItems.end(),
                       [itemId](const auto& item) { return item.first == itemId; });
}

Rx::Observable<Rx::Unit> ChainOfferItemView::CollectReward() {
    // From here on both reward queries answer false.
    _rewardItems.clear();
    PayoutRowView* row = _rewardView.Get();
    // Without a row the result still completes with one unit, so a chain waiting on it goes on.
    return row != nullptr ? row->Collect() : Rx::Observable<>::ReturnUnit();
}

void ChainOfferItemView::ChangeParent(Engine::SceneObject& newParent) {
    // The false asks not to keep the world position; the local position is then zeroed under the
    // new parent.
    Object().SetParent(&newParent, false);
    Object().Transform().SetLocalPosition({0, 0, 0});
    // A rect transform also has an anchored position, which needs its own reset.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&Object().Transform())) {
        rect->SetAnchoredPosition({0, 0});
    }
}

}  // namespace Tovak::Application::Views
