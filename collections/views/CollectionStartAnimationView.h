#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/contracts/CollectionEntry.h"
#include "collections/contracts/ICollectionsHostService.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/views/CollectionView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"

namespace Tovak::Application::Views {

class CollectionItemView;

// The parts of the hot round's start show.
enum class CollectionAnimation { Intro = 0, Full = 1, Part2 = 2, Host = 3 };

// The hot round's start show over the cards: the round's animals appear large with their names (a second
// caption names two when the player's own cards carry two or more, a buddy's animal has its own places and
// caption) and fly down onto their landing cells, where the cards take over. In the host's modes the
// animals fly to a fixed spot instead. The clips call the flights at fixed times; the base holds the show's
// art while it runs. Main thread only.
class CollectionStartAnimationView : public CollectionView,
                                     public Engine::IAnimationEventReceiver {
public:
    static constexpr std::string_view BuddyShowParameter = "show";
    static constexpr float FlyDuration = 1;
    static constexpr float FlyScale = 0.25f;
    static constexpr double HostFlyDelaySeconds = 4;
    static constexpr float HostFlyDuration = 0.7f;
    static constexpr float HostFlyScale = 0.7f;

    Engine::Ref<Engine::Animator> _animatorBuddy;
    Engine::Ref<Engine::Label> _textDoubleAnimal;
    Engine::Ref<Engine::Label> _textBuddyAnimal;
    Engine::Ref<Engine::Label> _itemName;
    std::string _itemNameFormat = "{0}";
    Engine::Ref<Engine::SceneObject> _animationHolder;
    std::vector<Engine::Ref<Engine::Transform>> _petHolders;
    std::vector<Engine::Ref<Engine::Transform>> _petHoldersBuddy;
    Engine::Ref<Engine::Animation> _animationComponent;
    Engine::Ref<Engine::SceneObject> _fireBallFX;
    // Both optional: without the show's camera its points are the screen's (a canvas over the screen);
    // without the cards' camera a cell is seen through the camera that draws it.
    Engine::Ref<Engine::Camera> _giftCamera;
    Engine::Ref<Engine::Camera> _cardCamera;
    Engine::Ref<Engine::Transform> _hostTargetFly;
    Tween::Ease _easyType = Tween::Ease::InOutQuad;

    void Init(Di::Optional<ICollectionsHostService> collectionsHostService) {
        _collectionsHostService = std::move(collectionsHostService);
    }
    using Level = Di::Level<CollectionStartAnimationView, CollectionView>;
    using Injection = Di::Method<&CollectionStartAnimationView::Init>;
    using References = Engine::References<
        &CollectionStartAnimationView::_animatorBuddy, &CollectionStartAnimationView::_textDoubleAnimal,
        &CollectionStartAnimationView::_textBuddyAnimal, &CollectionStartAnimationView::_itemName,
        &CollectionStartAnimationView::_animationHolder, &CollectionStartAnimationView::_petHolders,
        &CollectionStartAnimationView::_petHoldersBuddy, &CollectionStartAnimationView::_animationComponent,
        &CollectionStartAnimationView::_fireBallFX, &CollectionStartAnimationView::_giftCamera,
        &CollectionStartAnimationView::_cardCamera, &CollectionStartAnimationView::_hostTargetFly>;

    // The clip of the part, its double variant when `isDouble`.
    static const char* ClipName(CollectionAnimation part, bool isDouble);

    void OnHotRoundStarted(const std::vector<CollectionPrizeItem>& items, bool hasCards);
    void OnCardsBought();
    void OnHostFirstBallCalled(const std::vector<CollectionPrizeItem>& items);
    void OnHostRoundFinished();
    void ShowAnimation(const std::vector<CollectionPrizeItem>& items, CollectionAnimation part);
    // The clips' calls.
    void StartFullAnimationFly();
    void StartPart2AnimationFly();
    void HideBuddyAnimal();
    void HostStartFly();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

    const std::vector<Engine::Ref<CollectionItemView>>& PetViews() const { return *_petViews; }
    bool FistBallHasCards() const { return _fistBallHasCards; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetPetPrefab(const std::vector<CollectionPrizeItem>& items);
    void ClearPetViews();
    Tasks::Task<> ShowAnimationInternal(CollectionAnimation part, bool isDouble, bool buddy);
    // Loads the art of the show's collections (the base drops the others); then gives each animal its look.
    Tasks::Task<> LoadLooks(std::vector<std::string> collectionIds);
    void ApplyLooks();
    void StartFly(std::function<void()> finish);
    Tasks::Task<> FinishFly(std::function<void()> finish);
    Engine::Vector3 CardToGiftPosition(const Engine::Transform& cell) const;

    std::shared_ptr<ICollectionsHostService> _collectionsHostService;
    Engine::NotCopied<std::vector<Engine::Ref<CollectionItemView>>> _petViews;
    // The item each animal view shows, in the views' order.
    std::vector<CollectionPrizeItem> _petItems;
    bool _fistBallHasCards = false;
};

}  // namespace Tovak::Application::Views
