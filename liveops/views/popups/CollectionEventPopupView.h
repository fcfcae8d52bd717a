#pragma once

#include <memory>

#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "liveops/views/popups/EventPopUpView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Application::Views {

// The pop-up of an animal quest: the event pop-up with what is still to win in the whole event (its items
// and the avatar frame), the player's card-price multiplier in the current room, a tooltip over the big
// reward (shown half a second after opening and on a tap of the prize info, each time for 3 s) and an info
// panel opened and closed by its buttons.
class CollectionEventPopupView : public EventPopUpView {
public:
    static constexpr int TooltipShowDelay = 3000;
    static constexpr int TooltipOpenDelay = 500;

    Engine::Ref<Engine::Animator> _bigRewardTooltip;
    Engine::Ref<RewardView> _allRewardsView;
    Engine::Ref<RewardView> _avatarRewardView;
    Engine::Ref<Engine::Label> _multiplierValueText;
    Engine::Ref<Engine::Button> _prizeInfoButton;
    Engine::Ref<Engine::Button> _popupInfoButton;
    Engine::Ref<Engine::Button> _infoPanelBackButton;
    Engine::Ref<Engine::Animator> _infoPanelAnimator;

    void Init(Di::Optional<Framework::IKeyValueStorage> keyValueStorage);
    using Level = Di::Level<CollectionEventPopupView, EventPopUpView>;
    using Injection = Di::Method<&CollectionEventPopupView::Init>;
    using References = Engine::References<
        &CollectionEventPopupView::_bigRewardTooltip, &CollectionEventPopupView::_allRewardsView,
        &CollectionEventPopupView::_avatarRewardView, &CollectionEventPopupView::_multiplierValueText,
        &CollectionEventPopupView::_prizeInfoButton, &CollectionEventPopupView::_popupInfoButton,
        &CollectionEventPopupView::_infoPanelBackButton, &CollectionEventPopupView::_infoPanelAnimator>;

    void SetData(const std::string& eventId) override;
    void Open() override;
    void SetupPayouts();
    // The multiplier last chosen in the current room (the first configured one outside a room, without a
    // stored choice or with one out of range).
    int TryGetMultiplier() const;
    void ShowTooltip();
    void InfoPanelSetState(bool active);

protected:
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<Framework::IKeyValueStorage> _keyValueStorage;

private:
    void ShowTooltipWithDelay();
    void SetTooltipState(int state);

    // The tooltip's waits, which may start before the view's start step; they end with the view.
    Engine::NotCopied<Rx::CompositeDisposable> _tooltipWaits;
};

// The pop-up of item-collection and bingo-quest events, which also shows the event's item and its name.
class ItemCollectionEventPopupView : public CollectionEventPopupView {
public:
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Image> _itemTaskImage;
    Engine::Ref<Engine::Label> _taskTargetText;
    using Level = Di::Level<ItemCollectionEventPopupView, CollectionEventPopupView>;
    using References = Engine::References<&ItemCollectionEventPopupView::_itemImage,
                                          &ItemCollectionEventPopupView::_itemTaskImage,
                                          &ItemCollectionEventPopupView::_taskTargetText>;

    void Open() override;
    void SetupImages();
};

}  // namespace Tovak::Application::Views
