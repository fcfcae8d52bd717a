#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/popups/ARewardItemView.h"
#include "framework/images/IImageViewModel.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Sequence.h"

namespace Tovak::Application {

// The place of one item id. Counting up scales the amount's label up, counts to the final amount and scales
// it back; it runs once while the view is enabled (a second request only completes the first).
class RewardItemView : public ARewardItemView {
public:
    Api::ItemId _itemId = static_cast<Api::ItemId>(0);  // None

    using Level = Di::Level<RewardItemView, ARewardItemView>;

    Api::ItemId ItemId() const { return _itemId; }
    // 0 for a moments pack while moments run in shadow mode.
    void SetAmount(int amount);

    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void SetPayout(const std::vector<Framework::InventoryItem>& items, bool useIncremented) override;
    void SetPayoutWithAnimation(const std::vector<Api::RewardItem>& baseItems,
                                const std::vector<Api::RewardItem>& finalItems, int delayMs) override;
    int Key() const override;
    bool Matches(Api::ItemId item) const override { return item == _itemId; }
    Rx::Observable<Rx::Unit> Collect() override;

    bool HasCountUp() const { return sequence_.has_value(); }

protected:
    void SetAmountText(int amount) override;
    void OnDisable() override;
    bool ShouldSkip() const;

private:
    std::optional<Tween::Handle> sequence_;
};

// The place of any one reward: it takes the reward's id with its description and icon.
class DynamicRewardItemView : public RewardItemView {
public:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Label> _descriptionLabel;
    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
        ImageViewModel = std::move(imageViewModel);
    }
    using Level = Di::Level<DynamicRewardItemView, RewardItemView>;
    using Injection = Di::Method<&DynamicRewardItemView::Init>;
    using References = Engine::References<&DynamicRewardItemView::_icon, &DynamicRewardItemView::_descriptionLabel>;

    using RewardItemView::SetPayout;
    // None, or an id of None, hides the view.
    void SetPayout(const Api::RewardItem* item);
    void SetPayout(const Framework::InventoryItem* item);
    // The id, its description and its icon.
    void SetType(Api::ItemId item);
    Rx::Observable<Rx::Unit> Collect() override;
};

// The place of one item id whose amount is written into a format ("{0}" by default, "x{0}" ...).
class RewardFormatValueItemView : public RewardItemView {
public:
    std::string _formatValue = "{0}";
    using Level = Di::Level<RewardFormatValueItemView, RewardItemView>;

protected:
    void SetAmountText(int amount) override;
};

// Shows or hides the objects: the additional objects of the views below, shown while the view is enabled.
void ShowAdditionalObjects(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown);

// The place of one item id with objects of its own (a glow, a badge) shown while it is.
class RewardItemWithAdditionalObjectsView : public RewardItemView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _additionalObjects;
    using Level = Di::Level<RewardItemWithAdditionalObjectsView, RewardItemView>;
    using References = Engine::References<&RewardItemWithAdditionalObjectsView::_additionalObjects>;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// One place for a group of item ids (the power-ups, the eggs ...): it shows their sum and sends one volley
// per item id, 0.3 s apart. It never counts up.
class CompositeRewardItemView : public ARewardItemView {
public:
    static constexpr float NextVolleyDelay = 0.3f;

    using Level = Di::Level<CompositeRewardItemView, ARewardItemView>;

    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void SetPayout(const std::vector<Framework::InventoryItem>& items, bool useIncremented) override;
    void SetPayoutWithAnimation(const std::vector<Api::RewardItem>& baseItems,
                                const std::vector<Api::RewardItem>& finalItems, int delayMs) override;
    int Key() const override;
    Rx::Observable<Rx::Unit> Collect() override;

    const std::vector<Api::RewardItem>& Items() const { return items_; }

protected:
    CompositeRewardItemView() = default;

private:
    std::vector<Api::RewardItem> items_;
};

// Every booster.
class PowerUpCompositeRewardItemView : public CompositeRewardItemView {
public:
    using Level = Di::Level<PowerUpCompositeRewardItemView, CompositeRewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

// The boosters, with objects of its own shown while it is.
class PowerUpCompositeRewardItemWithAdditionalObjectsView : public PowerUpCompositeRewardItemView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _additionalObjects;
    using Level = Di::Level<PowerUpCompositeRewardItemWithAdditionalObjectsView, PowerUpCompositeRewardItemView>;
    using References =
        Engine::References<&PowerUpCompositeRewardItemWithAdditionalObjectsView::_additionalObjects>;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The eggs packs: after a payout only the container of the highest egg shows.
class EggsCompositeRewardItemView : public CompositeRewardItemView {
public:
    Engine::Ref<Engine::SceneObject> _plainEggContainer;
    Engine::Ref<Engine::SceneObject> _silverEggContainer;
    Engine::Ref<Engine::SceneObject> _goldEggContainer;
    using Level = Di::Level<EggsCompositeRewardItemView, CompositeRewardItemView>;
    using References =
        Engine::References<&EggsCompositeRewardItemView::_plainEggContainer,
                           &EggsCompositeRewardItemView::_silverEggContainer,
                           &EggsCompositeRewardItemView::_goldEggContainer>;

    using CompositeRewardItemView::SetPayout;
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    bool Matches(Api::ItemId item) const override;
};

// The moments packs: after a payout only the container of the highest pack shows; collecting flies nothing.
class MomentsCompositeRewardItemView : public CompositeRewardItemView {
public:
    Engine::Ref<Engine::SceneObject> _commonPackContainer;
    Engine::Ref<Engine::SceneObject> _goldPackContainer;
    Engine::Ref<Engine::SceneObject> _acePackContainer;
    using Level = Di::Level<MomentsCompositeRewardItemView, CompositeRewardItemView>;
    using References =
        Engine::References<&MomentsCompositeRewardItemView::_commonPackContainer,
                           &MomentsCompositeRewardItemView::_goldPackContainer,
                           &MomentsCompositeRewardItemView::_acePackContainer>;

    using CompositeRewardItemView::SetPayout;
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    bool Matches(Api::ItemId item) const override;
    Rx::Observable<Rx::Unit> Collect() override;
};

// An unlocked avatar frame.
class FrameCompositeRewardItemView : public CompositeRewardItemView {
public:
    using Level = Di::Level<FrameCompositeRewardItemView, CompositeRewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

// An unlocked chat nameplate.
class NameplateCompositeRewardItemView : public CompositeRewardItemView {
public:
    using Level = Di::Level<NameplateCompositeRewardItemView, CompositeRewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

// A gift.
class GiftCompositeRewardItemView : public CompositeRewardItemView {
public:
    using Level = Di::Level<GiftCompositeRewardItemView, CompositeRewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

// The ids its template lists.
class GenericCompositeRewardItemView : public CompositeRewardItemView {
public:
    std::vector<Api::ItemId> _itemIds;
    using Level = Di::Level<GenericCompositeRewardItemView, CompositeRewardItemView>;
    bool Matches(Api::ItemId item) const override;
};

}  // namespace Tovak::Application
