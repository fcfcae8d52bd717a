#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class CollectionItemView;

// The reward of a caught animal ("YOU CAUGHT": the animal in its rarity, a multiplier that grows the payout,
// a badge for an animal new to the player) or of a completed set ("Set Complete!": the set's picture in its
// rarity). The payout first shows its amounts before the multipliers and counts up to the full ones; the
// multiplier badge and then the collect button appear after their delays, at once after a speed-up.
// Collecting flies the animal to the top bar's collection, or spends the completed set. Names reach the
// texts escaped.
class CollectionsRewardPopUpView : public Application::CollectionsRewardPopUpView {
public:
    static constexpr const char* ItemHeaderText = "YOU CAUGHT";
    static constexpr const char* SetHeaderText = "Set Complete!";
    static constexpr float FlyingItemSize = 100;

    Engine::Ref<Engine::SceneObject> _fullCollectionContainer;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Label> _congratsHeader;
    Engine::Ref<Engine::Label> _multiplierCoeficient;
    Engine::Ref<Engine::SceneObject> _multiplierHolder;
    Engine::Ref<Engine::SceneObject> _buttonCollectHolder;
    Engine::Ref<Engine::SceneObject> _petIconHolder;
    Engine::Ref<Engine::SceneObject> _uknownPetSprite;
    Engine::Ref<Engine::SceneObject> _itemHeader;
    Engine::Ref<Engine::SceneObject> _collectionHeader;
    Engine::Ref<Engine::SceneObject> _newPetBadge;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::SceneObject> _petHeader;
    Engine::Ref<Engine::SceneObject> _silverPlate;
    Engine::Ref<Engine::SceneObject> _goldenPlate;
    Engine::Ref<RewardView> _rewardView;
    // Turns the animal's place into a screen point; none on a screen-space canvas.
    Engine::Ref<Engine::Camera> _popupCamera;
    // One argument: the animal's name, resp. the collection's.
    std::string _itemRewardFormat = "{0}";
    std::string _fullCollectionFormat = "{0}";
    // The description's colour for silver and for every other rarity.
    Engine::Color _silverText = Engine::Color::White();
    Engine::Color _goldenText = Engine::Color::White();
    int _appearanceTime = 2200;
    int _multiplicationDelay = 1500;

    void Init(std::shared_ptr<ICollectionsService> collectionsService);
    using Level = Di::Level<CollectionsRewardPopUpView, Application::CollectionsRewardPopUpView>;
    using Injection = Di::Method<&CollectionsRewardPopUpView::Init>;
    using References = Engine::References<
        &CollectionsRewardPopUpView::_fullCollectionContainer, &CollectionsRewardPopUpView::_description,
        &CollectionsRewardPopUpView::_congratsHeader, &CollectionsRewardPopUpView::_multiplierCoeficient,
        &CollectionsRewardPopUpView::_multiplierHolder, &CollectionsRewardPopUpView::_buttonCollectHolder,
        &CollectionsRewardPopUpView::_petIconHolder, &CollectionsRewardPopUpView::_uknownPetSprite,
        &CollectionsRewardPopUpView::_itemHeader, &CollectionsRewardPopUpView::_collectionHeader,
        &CollectionsRewardPopUpView::_newPetBadge, &CollectionsRewardPopUpView::_loader,
        &CollectionsRewardPopUpView::_petHeader, &CollectionsRewardPopUpView::_silverPlate,
        &CollectionsRewardPopUpView::_goldenPlate, &CollectionsRewardPopUpView::_rewardView,
        &CollectionsRewardPopUpView::_popupCamera>;

    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }
    void SetData(const Api::CollectionRewardData& data) override;
    void SetData(const Api::CollectionItemRewardData& data) override;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void Open() override;
    void SpeedUp() override;
    void ShowCollectButton();
    void SkipMultiplyingAnimations();
    void Close() override;

    static Framework::AudioItem GetCollectionSound(Api::CollectionItemRarity rarity);

    bool IsAnimationCompleted() const { return _isAnimationCompleted; }
    const std::string& CollectionId() const { return _collectionId; }
    const std::string& ItemId() const { return _itemId; }
    CollectionItemView* CurrentFigure() const;
    Engine::SceneObject* FullCollectionIcon() const { return _newCollectionIcon.Get(); }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void OnDestroy() override;

private:
    using Art = std::shared_ptr<const CollectionSpriteCollectionItemData>;

    void LoadArt(const std::string& collectionId, std::function<void(Art)> then);
    void SetupFigure(const std::string& itemId, Api::CollectionItemRarity rarity);
    void SetupSet(const Api::CollectionRewardData& data);
    void ReleaseArtOf(const std::string& keptCollectionId);
    void ShowPayout(int delayMs);
    void Show(const Engine::Ref<Engine::SceneObject>& part, bool active) const;

    std::string _collectionId;
    std::string _itemId;
    Api::CollectionItemRarity _itemRarity{};
    int _multiplier = 0;
    float _xpMultiplier = 0;
    bool _isAnimationCompleted = false;
    Engine::Ref<Engine::SceneObject> _newCollectionIcon;
    Engine::Ref<CollectionItemView> _currentPrefab;
    Art _collectionsData;
    std::shared_ptr<const Api::Collection> _collection;
    std::shared_ptr<const std::vector<Api::RewardItem>> _rewardItems;
    std::shared_ptr<ICollectionsService> _collectionsService;
    Engine::NotCopied<Rx::SerialDisposable> _multiplierAnimation;
    // The collection's look-up, then its art.
    Engine::NotCopied<Rx::SerialDisposable> _collectionLoading;
    Engine::NotCopied<Rx::SerialDisposable> _loading;
};

}  // namespace Tovak::Application::Views
