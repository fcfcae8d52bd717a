#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/views/RoundViews.h"
#include "bingo/views/cells/ASimpleCardCellView.h"
#include "bingo/views/cells/CardCellPetAnimation.h"
#include "bingo/views/cells/ItemAnimation.h"
#include "economy/contracts/views/XpRewardView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::BingoClient {

// One cell of an interactive card: its number, the daub (a disc when tapped, a ring with a check when made
// under auto-daub), the pulse of a called cell, the missing-daub and shape marks, a prize item with its
// appear and claim clips, a collection pet, and the tap. Every look is a pose of a clip of the cell's legacy
// animation component: the clip's state enabled at weight 0.5 at a normalized time, sampled once and, for a
// still pose, disabled again. The card view decides what the cell shows.
class CardCellView : public ASimpleCardCellView, public ICardCellView {
public:
    static constexpr int DefaultSpriteOrder = 1;
    static constexpr int TopSpriteOrder = 100;

    CardCellView() = default;
    CardCellView(const CardCellView& other);
    ~CardCellView() override;

    // Set by the template.
    Engine::Ref<Framework::SpriteRendererButton> _daubButton;
    Engine::Ref<Engine::SceneObject> _autoDaubObject;
    Engine::Ref<Engine::SceneObject> _bingoShapesObject;
    std::shared_ptr<const Engine::AnimationClip> _daubAnimationClip;
    std::shared_ptr<const Engine::AnimationClip> _highlightAnimationClip;
    std::vector<Engine::Ref<Engine::WorldText>> _cellValueTexts;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _cellBoosters;
    Engine::Ref<Engine::SpriteRenderer> _textShadow;
    std::vector<ItemAnimation> _itemAnimations;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::SceneObject> _collectionHighlight;
    Engine::Ref<Engine::SceneObject> _missingDaubHighlight;
    Engine::Ref<Application::XpRewardView> _daubXpReward;
    // The pet placed on the cell; run-time state.
    Engine::Ref<CardCellPetAnimation> _currentPetAnimation;
    using Level = Di::Level<CardCellView, ASimpleCardCellView>;
    using References = Engine::References<
        &CardCellView::_daubButton, &CardCellView::_autoDaubObject, &CardCellView::_bingoShapesObject,
        &CardCellView::_cellValueTexts, &CardCellView::_cellBoosters, &CardCellView::_textShadow,
        &CardCellView::_animation, &CardCellView::_collectionHighlight, &CardCellView::_missingDaubHighlight,
        &CardCellView::_currentPetAnimation, &CardCellView::_daubXpReward>;

    // Raised with the cell index on a tap or an automatic click.
    Core::Event<int>& OnClick() { return *onClick_; }
    Framework::SpriteRendererButton* Button() const;
    int CellNumber() const { return _cellNumber; }
    bool IsDaubed() const { return _isDaubed; }
    bool IsHighlighted() const { return _isHighlighted; }
    bool IsMissingDaub() const { return _isMissingDaub; }
    bool IsCollectionPrepared() const { return _isCollectionPrepared; }
    // The item shown; None without one.
    Api::ItemId CurrentItem() const;
    // The current item is a single, double or triple daub booster.
    bool HasDaubBoosterItem() const;

    void SetCellIndex(int index) { _cellIndex = index; }
    int CellIndex() const { return _cellIndex; }
    void SetNumber(int number);
    void SetDaub(bool active) override;
    void SetHighlight(bool active) override;
    Framework::SpriteRendererButton* DaubButton() const override { return _daubButton.Get(); }
    void SetMissingDaub(bool on);
    void SetBingoShape(bool on);
    void UpdateCellSpriteOrder(int order);
    void SetPostTutorialDaubClick(std::function<void()> action);
    void SetAutoClick(double seconds, std::function<void()> action);
    void SetAutoClick(Core::TimeSpan delay, std::function<void()> action);
    void OnButtonClick();

    void SetItem(Api::ItemId item);
    void ClearItem();
    // Plays the item's appear clip; emits and completes after the clip's length and one frame.
    Rx::Observable<Rx::Unit> AnimateItem(Api::ItemId item);
    // Daubs the cell and plays the current item's claim; at once, daubing nothing, without an item.
    Rx::Observable<Rx::Unit> AnimateItemClaim();

    // The experience pop-up shows the amount; at once, showing nothing, below 1 or without one.
    Rx::Observable<Rx::Unit> SetDaubXp(int amount);
    void RefreshCollectionFlags() { _isCollectionPrepared = false; }
    void SetCollectionDecor(bool on);
    void SetCollectionHighlight(bool on);
    void HidePetIcon();
    // Moves the pet under the cell at its origin and lands it there; the cell owns it from then on.
    void SetCollectionItemAppear(CardCellPetAnimation& pet);
    void SetCollectionItemCollect();
    CardCellPetAnimation* CurrentPet() const { return _currentPetAnimation.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetHighlightInternal(bool on);
    void ClaimItemInternal(bool reverse);
    void PoseStill(Engine::AnimationState& state, float normalizedTime);
    Engine::AnimationState* StateOf(const std::shared_ptr<const Engine::AnimationClip>& clip) const;
    const ItemAnimation* FindItem(Api::ItemId item) const;
    // The state the claim plays: the claim clip's, or the appear clip's when the item has none.
    Engine::AnimationState* ClaimState(const ItemAnimation& item) const;

    int _cellIndex = 0;
    int _cellNumber = 0;
    bool _isDaubed = false;
    bool _isHighlighted = false;
    bool _isMissingDaub = false;
    bool _permitToCollectAnimation = false;
    bool _isCollectionAppeared = false;
    bool _isCollectionPrepared = false;
    bool _isDestroyed = false;
    std::optional<ItemAnimation> _currentItem;
    std::map<int, ItemAnimation> _itemAnimationsMap;
    Engine::NotCopied<Core::Event<int>> onClick_;
    Engine::NotCopied<Core::EventConnection> _buttonDisposable;
    Engine::NotCopied<std::vector<Core::EventConnection>> postTutorialHooks_;
    Engine::NotCopied<std::function<void()>> _onAutoClick;
    Engine::NotCopied<Rx::Disposable> _autoClickObservable;
};

}  // namespace Tovak::BingoClient
