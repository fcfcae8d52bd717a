#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/assets/GiftCollection.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/ui/PaginatorView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/views/AGiftPickerView.h"

namespace Tovak::Api {
class GiftNotification;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class InfoBubbleView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class GiftAnimationBadgeView;
class GiftAnimationView;
class GiftContainerItemView;
class GiftMarkersView;
class GiftPageView;

// The room's gifts on screen and the gift picker.
//
// Display: every gift the room tells of is queued, unless the player hides others' gifts (the jackpot,
// the gold collection gifts and downloadable "CollectionSet" gifts show anyway) or it is the player's own
// "Legendary", "Ludicrous" or "Monumental" gift; every fifth frame, while nothing plays, the next one plays:
// an ordinary gift at the next marker with the generic sound, a special gift where its template puts it
// with its own sounds and the sender's badge. Animations are pooled per gift and reused last in first out.
// A downloadable gift's address is looked up only in the asset catalogue.
//
// Picker: the catalogue sorted by page then position into pages of cells, a single choice, level locks
// with the "Reach level" bubble, the thumbs-up chosen by default and the free unicorn of the first-use step.
class GiftView : public AGiftPickerView {
public:
    static constexpr int QueueFrames = 5;
    static constexpr float GiftVolume = 0.75f;

    // Display half.
    std::shared_ptr<Framework::GiftCollection> _giftCollection;
    std::shared_ptr<Engine::SceneTemplate> _badgeTemplate;
    // Unset for a view that only picks: no display then and no badge.
    Engine::Ref<GiftMarkersView> _giftContainer;
    std::vector<int> _supportedGifts;
    // Picker half; unset templates build no picker.
    Engine::Ref<GiftPageView> _pageTemplate;
    Engine::Ref<GiftContainerItemView> _cellTemplate;
    Engine::Ref<Framework::PaginatorView> _paginator;
    Engine::Ref<InfoBubbleView> _infoBubble;
    Engine::Ref<Engine::ToggleGroup> _giftToggleGroup;
    Engine::Ref<Engine::SceneObject> _pageContainer;
    bool _isTutorial = false;
    using Level = Di::Level<GiftView, AGiftPickerView>;
    using References =
        Engine::References<&GiftView::_giftContainer, &GiftView::_pageTemplate, &GiftView::_cellTemplate,
                           &GiftView::_paginator, &GiftView::_infoBubble, &GiftView::_giftToggleGroup,
                           &GiftView::_pageContainer>;

    GiftView();
    GiftView(const GiftView& other);
    ~GiftView() override;

    void Init(std::shared_ptr<IGiftViewModel> giftViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Di::Instantiator> instantiator,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService);
    using Injection = Di::Method<&GiftView::Init>;

    // --- Display
    virtual void OnNewGift(const std::shared_ptr<Api::GiftNotification>& gift);
    bool IsIgnoredGift(const Api::GiftNotification& gift) const;
    using AnimationReady = std::function<void(GiftAnimationView*)>;
    virtual void GetGiftAnimation(const std::shared_ptr<Api::GiftNotification>& gift, AnimationReady ready);
    virtual void OnGiftPlayed(const Api::GiftNotification& gift);
    bool IsLockedForAnimation() const { return _isLockedForAnimation; }
    std::size_t QueuedGifts() const { return _giftQueue.size(); }
    GiftAnimationBadgeView* Badge() const { return _giftAnimationBadge->Get(); }
    // Idle animations of the pool key, last to be reused at the back.
    std::vector<GiftAnimationView*> Pooled(const std::string& key) const;
    static std::string PoolKey(const Api::GiftNotification& gift);

    // --- Picker
    // The cell of the first switched-on toggle of the group; null when none.
    GiftContainerItemView* SelectedGift() const;
    // The selected cell's gift and its catalogue name.
    std::optional<Choice> ChosenGift() const override;
    void SetAllFreeTextsOffOnPageOne();
    void GiftLockedClick(Engine::Vector3 position, int unlockLevel);
    void UpdateLevel(int level);
    // Shows one page (by its order of creation) and its dot.
    void ShowPage(int index);
    int PageCount() const { return static_cast<int>(_pageOrder.size()); }
    int CurrentPage() const { return _currentPage; }
    const std::map<int, GiftPageView*>& Pages() const { return _giftPages; }
    std::vector<GiftContainerItemView*> Cells() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddGift();
    void Play(const std::shared_ptr<Api::GiftNotification>& gift, GiftAnimationView* animation);
    void PoolAfterDelay(const std::shared_ptr<Api::GiftNotification>& gift, GiftAnimationView* animation);
    void DisposeAnimations();
    void Create();
    void Populate();
    void PrepareFreeUnicorn();

    std::shared_ptr<IGiftViewModel> GiftViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;

    std::map<Api::ItemId, std::string> _animationAddresses;
    // The scene may take these away first when it goes: they are held by reference, never owned.
    Engine::NotCopied<Engine::Ref<GiftAnimationBadgeView>> _giftAnimationBadge;
    Engine::NotCopied<Rx::SerialDisposable> _badgeImageLoading;
    Engine::NotCopied<Rx::SerialDisposable> _pooling;
    int _sortingIndex = 5;
    bool _isLockedForAnimation = false;
    std::deque<std::shared_ptr<Api::GiftNotification>> _giftQueue;
    std::map<Api::ItemId, std::shared_ptr<Engine::SceneTemplate>> _loadedById;
    std::map<std::string, std::shared_ptr<Engine::SceneTemplate>> _loadedByAddress;
    std::map<std::string, std::vector<Engine::Ref<GiftAnimationView>>> _giftAnimationPool;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;

    std::map<int, GiftPageView*> _giftPages;
    std::vector<GiftPageView*> _pageOrder;
    int _currentPage = 0;
    int _playerLevel = 0;
};

}  // namespace Tovak::Application::Views
