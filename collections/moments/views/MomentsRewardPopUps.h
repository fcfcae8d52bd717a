#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/moments/MomentsData.h"
#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The reward view of the moments' templates: rewards that none of its item views represents are not shown.
class MomentsRewardView final : public RewardView {
public:
    using Level = Di::Level<MomentsRewardView, RewardView>;
    bool SkipUnrepresentedRewards() const override { return true; }
};

// A completed set's reward: the set's logo from the album's set logos in the art catalogue, and the payout,
// which the collect flies to its counters. It opens with the mega-win sound. Without its set or album id
// it shows neither logo nor payout (logged); without art it shows the payout alone.
class MomentsSetCompletePopUpView final : public MomentsSetCompletePopup {
public:
    MomentsDataHelper _momentsDataHelper;
    Engine::Ref<MomentsRewardView> _rewardView;
    Engine::Ref<Engine::SceneObject> _logoViewsHolder;
    using Level = Di::Level<MomentsSetCompletePopUpView, MomentsSetCompletePopup>;
    using References = Engine::References<&MomentsSetCompletePopUpView::_rewardView,
                                          &MomentsSetCompletePopUpView::_logoViewsHolder>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::MegaWinSound; }
    void SetData(const std::string& setId, const std::string& albumId,
                 const std::vector<Api::RewardItem>& payout) override;

    // The logo shown, once the art has arrived; none before or without.
    Engine::SceneObject* Logo() const { return logo_.Get(); }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void OnDestroy() override;

private:
    void LoadLogo(const std::string& setId, const std::string& albumId);
    void ReleaseArt();

    std::shared_ptr<MomentsData> _momentsData;
    std::shared_ptr<Engine::SceneTemplate> _setTitlePrefab;
    Engine::NotCopied<Rx::SerialDisposable> _loadOperation;
    Engine::Ref<Engine::SceneObject> logo_;
};

// The whole album's reward: the album's title art through the album loader, and the payout. It opens with
// the mega-win sound; its close lets the loader release the art.
class MomentsAlbumCompletePopUpView final : public MomentsAlbumCompletePopup {
public:
    Engine::Ref<MomentsRewardView> _rewardView;
    Engine::Ref<Engine::SceneObject> _titleParent;
    using Level = Di::Level<MomentsAlbumCompletePopUpView, MomentsAlbumCompletePopup>;
    using References = Engine::References<&MomentsAlbumCompletePopUpView::_rewardView,
                                          &MomentsAlbumCompletePopUpView::_titleParent>;

    void Init(std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader) {
        _momentsAlbumLoader = std::move(momentsAlbumLoader);
    }
    using Injection = Di::Method<&MomentsAlbumCompletePopUpView::Init>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::MegaWinSound; }
    void SetData(const std::string& albumId) override;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;

    Engine::SceneObject* Title() const { return title_.Get(); }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    Engine::NotCopied<Rx::SerialDisposable> titleLoad_;
    Engine::Ref<Engine::SceneObject> title_;
};

}  // namespace Tovak::Application::Views
