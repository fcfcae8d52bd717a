#pragma once

#include <memory>
#include <optional>

#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "liveops/views/events/ABaseEventView.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views {

// The bar of the running collection event during rounds: its picture, countdown and stage progress, and
// the stage's reward (one item or its unlockable, or a gift box when the stage pays several things). It
// follows the first running event it matches (an animal quest here), shows while the screen that holds it
// is the application state's (or in the game state of a regular or speed-bingo room), and hides, keeping its
// event, when none runs. A tap opens the event's pop-up. While it shows, the event's items collected on the
// cards fly to it.
class CollectionEventBarView : public ABaseEventView {
public:
    Engine::Ref<RewardView> _stageRewardView;
    Engine::Ref<DynamicRewardItemView> _stageRewardItem;
    Engine::Ref<Engine::SceneObject> _stageGiftReward;
    // Where the event's collected items land.
    Engine::Ref<Framework::FlyingTokenTargetView> _tokenTarget;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Level = Di::Level<CollectionEventBarView, ABaseEventView>;
    using Injection = Di::Method<&CollectionEventBarView::Init>;
    using References =
        Engine::References<&CollectionEventBarView::_stageRewardView,
                           &CollectionEventBarView::_stageRewardItem,
                           &CollectionEventBarView::_stageGiftReward, &CollectionEventBarView::_tokenTarget>;

    CollectionEventBarView();
    CollectionEventBarView(const CollectionEventBarView& other);
    ~CollectionEventBarView() override;

    void CheckForCollectionEvent();
    void SetupEvent(const Api::TovakEvent& event);
    void SetupReward(const Api::TovakEvent& event);
    bool IsBarActive(Framework::ApplicationState state) const;
    virtual bool IsMatchingEvent(const Api::TovakEvent& event) const;

protected:
    virtual void SetIconSprite() {}
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnStageCompleted(const Api::TovakEvent& event) override;

    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;

private:
    void ChangeBarVisibility(Framework::ApplicationState state, const Api::TovakEvent* event);
    void SetupIcons();
    // Hands the bar's target to the flying tokens for the event's collectable item.
    void RegisterTokenTarget(const Api::TovakEvent& event);

    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;

    Engine::NotCopied<Rx::SerialDisposable> _titleImageLoading;
};

// The bar of item-collection and bingo-quest events, which also shows the event's item.
class ItemCollectionEventBarView : public CollectionEventBarView {
public:
    Engine::Ref<Engine::Image> _itemIconImage;
    using Level = Di::Level<ItemCollectionEventBarView, CollectionEventBarView>;
    using References = Engine::References<&ItemCollectionEventBarView::_itemIconImage>;

    bool IsMatchingEvent(const Api::TovakEvent& event) const override;

protected:
    void SetIconSprite() override;
    void OnStart() override;
};

}  // namespace Tovak::Application::Views
