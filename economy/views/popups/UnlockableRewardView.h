#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/popups/ARewardItemView.h"
#include "framework/assets/GiftCollection.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class RewardItem;
class UnlockableContentItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The content a new level unlocks: the player's picture in an unlocked frame, an unlocked chat nameplate or
// a gift, with a title when only one thing is unlocked, and item views for their rewards.
class UnlockableRewardView : public Framework::ADisposableView {
public:
    static constexpr float UnlockSoundDelay = 1.85f;

    std::vector<Engine::Ref<ARewardItemView>> _rewardItemViews;
    Engine::Ref<Framework::ProfileAvatarView> _avatarFrame;
    Engine::Ref<Engine::Transform> _giftContainer;
    Engine::Ref<Engine::Image> _nameplate;
    Engine::Ref<Engine::SceneObject> _avatarTitle;
    Engine::Ref<Engine::SceneObject> _giftTitle;
    Engine::Ref<Engine::SceneObject> _nameplateTitle;
    // A gift's object, by the gift's item id; unset: every gift is unknown to the panel.
    std::shared_ptr<Framework::GiftCollection> _giftCollection;

    void Init(Di::Optional<IPlayerViewModel> playerViewModel, Di::Optional<Framework::IImageViewModel> imageViewModel) {
        playerViewModel_ = std::move(playerViewModel);
        imageViewModel_ = std::move(imageViewModel);
    }
    using Level = Di::Level<UnlockableRewardView, Framework::ADisposableView>;
    using Injection = Di::Method<&UnlockableRewardView::Init>;
    using References = Engine::References<&UnlockableRewardView::_rewardItemViews, &UnlockableRewardView::_avatarFrame,
                                          &UnlockableRewardView::_giftContainer, &UnlockableRewardView::_nameplate,
                                          &UnlockableRewardView::_avatarTitle, &UnlockableRewardView::_giftTitle,
                                          &UnlockableRewardView::_nameplateTitle>;

    void SetUnlockedItem(const std::vector<Api::UnlockableContentItem>& items);
    // Shows the panel exactly when one of its item views has something to show.
    void SetPayout(const std::vector<Api::RewardItem>& items);
    // What none of the panel's item views shows.
    std::vector<Api::RewardItem> GetUnrepresentedRewards(const std::vector<Api::RewardItem>& items) const;
    // The shown item views' volleys together; nothing when the panel is hidden.
    Rx::Observable<Rx::Unit> Collect();
    // The unlocked gift's object under the gift container; null while none is shown.
    Engine::SceneObject* Gift() const { return gift_->Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Rx::Observable<Rx::Unit>> GatherAllAnimations();
    void ShowPanel();
    void ShowGift(Api::ItemId gift);
    void ReleaseGift();

    std::shared_ptr<IPlayerViewModel> playerViewModel_;
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    Engine::NotCopied<Rx::SerialDisposable> unlockSound_;
    Engine::NotCopied<std::shared_ptr<Engine::SceneTemplate>> loadedGift_;
    Engine::NotCopied<Engine::Ref<Engine::SceneObject>> gift_;
};

}  // namespace Tovak::Application::Views
