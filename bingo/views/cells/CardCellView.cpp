/*
 * Runs one cell of a bingo card: its number, daub, highlight, prize item, collection pet and
 * click. The visible state is made by posing or playing clips on one shared animation component,
 * looked up through StateOf, while flags remember what was asked for so that SetDaub can restore
 * it. Items come in through SetItem at once or AnimateItem over time, and leave through ClearItem
 * or AnimateItemClaim. Player clicks and the auto-click timer meet in OnButtonClick.
 */
#include "bingo/views/cells/CardCellView.h"

#include "bingo/views/cells/CardCellPetAnimation.h"
#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

// Every clip this class starts gets the same weight, so none outweighs another when two are
// enabled at once.
constexpr float PoseWeight = 0.5f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// The copy is memberwise, so a new member that must not be shared between cells has to bring its
// own copy behaviour.
CardCellView::CardCellView(const CardCellView& other) = default;
CardCellView::~CardCellView() = default;

Framework::SpriteRendererButton* CardCellView::Button() const {
    return _daubButton.Get();
}

// An empty cell answers None, so callers need no separate test.
Api::ItemId CardCellView::CurrentItem() const {
    return _currentItem ? _currentItem->ItemId() : Api::ItemId::None;
}

bool CardCellView::HasDaubBoosterItem() const {
    const Api::ItemId item = CurrentItem();
    return item == Api::ItemId::SingleDaubBooster || item == Api::ItemId::DoubleDaubBooster ||
           item == Api::ItemId::TripleDaubBooster;
}

void CardCellView::OnCreate() {
    for (const ItemAnimation& item : _itemAnimations) {
        // A later entry for the same item replaces the earlier one. FindItem casts to int in the
        // same way, so the keys match.
        _itemAnimationsMap.insert_or_assign(static_cast<int>(item.ItemId()), item);
    }
    if (_daubButton) {
        *_buttonDisposable = _daubButton->onClick().Connect([this] { OnButtonClick(); });
    }
}

void CardCellView::OnDestroy() {
    _buttonDisposable->Disconnect();
    _autoClickObservable->Dispose();
    for (Core::EventConnection& hook : *postTutorialHooks_) {
        hook.Disconnect();
    }
    // ClearItem, SetItem and AnimateItem check this flag and no longer pose or play the item's
    // clips once it is set.
    _isDestroyed = true;
}

void CardCellView::SetNumber(int number) {
    if (number == _cellNumber) {
        return;
    }
    _cellNumber = number;
    for (const Engine::Ref<Engine::WorldText>& text : _cellValueTexts) {
        if (text) {
            text->SetText(std::to_string(number));
        }
    }
}

// The highlight at the moment of daubing picks the mark: a highlighted cell shows _autoDaubObject,
// any other _daubObject, and never both.
void CardCellView::SetDaub(bool active) {
    // Set first, because SetHighlightInternal reads it to decide whether the highlight may run.
    _isDaubed = active;
    SetActive(_autoDaubObject, active && _isHighlighted);
    SetActive(_daubObject, active && !_isHighlighted);
    if (active) {
        // The highlight and the missing marker are hidden without touching _isHighlighted or
        // _isMissingDaub, so taking the daub away brings both back.
        SetHighlightInternal(false);
        SetActive(_missingDaubHighlight, false);
    } else {
        SetHighlightInternal(_isHighlighted);
        SetActive(_missingDaubHighlight, _isMissingDaub);
    }
    if (Engine::AnimationState* daub = StateOf(_daubAnimationClip)) {
        // The daub clip is used as two still pictures, its end for daubed and its start for clear.
        PoseStill(*daub, active ? 1.0f : 0.0f);
    }
}

void CardCellView::SetHighlight(bool active) {
    // Remembered even on a daubed cell, where nothing lights up until SetDaub(false) runs.
    _isHighlighted = active;
    SetHighlightInternal(active);
}

// Both directions rewind and enable the clip. A highlight that may run is left swinging back and
// forth; otherwise the first frame is sampled and the state stopped, which returns the cell to its
// unlit look.
void CardCellView::SetHighlightInternal(bool on) {
    Engine::AnimationState* highlight = StateOf(_highlightAnimationClip);
    if (highlight == nullptr) {
        return;
    }
    highlight->SetNormalizedTime(0);
    highlight->SetSpeed(1);
    highlight->SetWrapMode(Engine::WrapMode::PingPong);
    highlight->SetWeight(PoseWeight);
    highlight->SetEnabled(true);
    if (on && !_isDaubed) {
        return;
    }
    // Needs no test for _animation, since StateOf returns a state only when it is set.
    _animation->Sample();
    highlight->SetEnabled(false);
}

void CardCellView::SetMissingDaub(bool on) {
    // Kept so that SetDaub(false) can bring the marker back.
    _isMissingDaub = on;
    SetActive(_missingDaubHighlight, on);
}

void CardCellView::SetBingoShape(bool on) {
    SetActive(_bingoShapesObject, on);
}

void CardCellView::UpdateCellSpriteOrder(int order) {
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _cellBoosters) {
        if (sprite) {
            sprite->SetSortingOrder(order);
        }
    }
    for (const Engine::Ref<Engine::WorldText>& text : _cellValueTexts) {
        if (text) {
            text->SetSortingOrder(order);
        }
    }
    if (_textShadow) {
        _textShadow->SetSortingOrder(order + 1);
    }
}

// Each call adds one more hook for the cell's clicks. ClearItem removes the newest one, and
// OnDestroy disconnects whatever is left.
void CardCellView::SetPostTutorialDaubClick(std::function<void()> action) {
    postTutorialHooks_->push_back(OnClick().Connect([action = std::move(action)](int) { action(); }));
}

void CardCellView::SetAutoClick(double seconds, std::function<void()> action) {
    SetAutoClick(Core::TimeSpan::FromSeconds(seconds), std::move(action));
}

// A new call replaces both action and timer: after 3 seconds and then 5 are asked for, one click
// follows, 5 seconds after the second call.
void CardCellView::SetAutoClick(Core::TimeSpan delay, std::function<void()> action) {
    *_onAutoClick = std::move(action);
    _autoClickObservable->Dispose();
    // The timer may fire after the cell is gone, so the callback holds a reference it can test and
    // not a bare this.
    Engine::Ref<CardCellView> self(this);
    *_autoClickObservable = Rx::Observable<>::Timer(delay).Subscribe([self](std::int64_t) {
        if (self) {
            self->OnButtonClick();
        }
    });
}

void CardCellView::OnButtonClick() {
    // Stops the timer first, so a player who clicks before the delay is up does not get a second,
    // automatic click.
    _autoClickObservable->Dispose();
    OnClick().Raise(_cellIndex);
    // The action is taken out before it runs, so it runs once, and it may itself call SetAutoClick
    // without its new action being wiped.
    if (std::function<void()> action = std::exchange(*_onAutoClick, nullptr)) {
        action();
    }
}

// The pointer leads into the map and is valid as long as that entry stays there.
const ItemAnimation* CardCellView::FindItem(Api::ItemId item) const {
    auto found = _itemAnimationsMap.find(static_cast<int>(item));
    return found == _itemAnimationsMap.end() ? nullptr : &found->second;
}

// Null stands for a missing animation component, clip or state alike. A result that is not null
// also proves that _animation is set, which callers rely on when they sample.
Engine::AnimationState* CardCellView::StateOf(
    const std::shared_ptr<const Engine::AnimationClip>& clip) const {
    if (!_animation || !clip) {
        return nullptr;
    }
    return _animation->State(clip->Name());
}

// The state is enabled just long enough for Sample to apply it; switching it off again freezes the
// pose, so the clip does not play on.
void CardCellView::PoseStill(Engine::AnimationState& state, float normalizedTime) {
    state.SetNormalizedTime(normalizedTime);
    state.SetWeight(PoseWeight);
    state.SetEnabled(true);
    _animation->Sample();
    state.SetEnabled(false);
}

// Shows the item at once in its final pose, without playing its clip. Asking for the item already
// shown changes nothing.
void CardCellView::SetItem(Api::ItemId item) {
    if (_currentItem && _currentItem->ItemId() == item) {
        return;
    }
    const ItemAnimation* animation = FindItem(item);
    if (animation == nullptr) {
        // An item without an entry in the map empties the cell.
        ClearItem();
        return;
    }
    // Runs before the new item is stored, because it rewinds the old one and then resets
    // _currentItem.
    ClearItem();
    _currentItem = *animation;
    Engine::AnimationState* appear = StateOf(animation->AppearAnimationClip());
    // The item is stored by now, so CurrentItem reports it even though it has no clip to show it.
    if (appear == nullptr) {
        Framework::Log::Error(
            Core::Format("[CardCellView] SetItem(): Animation clip for item {0} not found in {1}",
                         Api::ItemId_Name(item), Object().Name()));
        return;
    }
    if (!_isDestroyed) {
        PoseStill(*appear, 1);
    }
}

Engine::AnimationState* CardCellView::ClaimState(const ItemAnimation& item) const {
    return item.ClaimAnimationClip() ? StateOf(item.ClaimAnimationClip())
                                     : StateOf(item.AppearAnimationClip());
}

void CardCellView::ClaimItemInternal(bool reverse) {
    Engine::AnimationState* state = ClaimState(*_currentItem);
    if (state == nullptr) {
        return;
    }
    // Without a claim clip the appear clip stands in, the other way round.
    const bool backwards = _currentItem->ClaimAnimationClip() ? reverse : !reverse;
    state->SetNormalizedTime(backwards ? 1.0f : 0.0f);
    state->SetSpeed(backwards ? -1.0f : 1.0f);
    state->SetWeight(PoseWeight);
    state->SetEnabled(true);
}

void CardCellView::ClearItem() {
    if (!_currentItem) {
        return;
    }
    // Reverse leads to the pose without the item either way: the end of the claim clip, or the
    // start of the appear clip.
    ClaimItemInternal(true);
    if (!postTutorialHooks_->empty()) {
        // Takes away the newest click hook together with the item.
        postTutorialHooks_->back().Disconnect();
        postTutorialHooks_->pop_back();
    }
    if (Engine::AnimationState* state = ClaimState(*_currentItem)) {
        if (!_isDestroyed) {
            _animation->Sample();
        }
        // Stopped right after sampling, so the clip set up above does not go on playing.
        state->SetEnabled(false);
    }
    // Reset last, as ClaimItemInternal and ClaimState both read the item.
    _currentItem.reset();
}

// Nothing happens until someone subscribes, and the cell is examined at that moment. The result
// completes when the appear clip has played, or at once when there is nothing to play, so a
// sequence waiting on it moves on in either case.
Rx::Observable<Rx::Unit> CardCellView::AnimateItem(Api::ItemId item) {
    Engine::Ref<CardCellView> self(this);
    return Rx::Observable<>::Create<Rx::Unit>(
        [self, item](Rx::Observer<Rx::Unit> observer) -> Rx::Disposable {
            auto done = [observer] {
                observer.OnNext(Rx::Unit{});
                observer.OnCompleted();
            };
            if (!self) {
                done();
                return {};
            }
            if (self->_currentItem && self->_currentItem->ItemId() == item) {
                done();
                return {};
            }
            // Comes before the lookup, so an item without a clip still empties the cell.
            self->ClearItem();
            const ItemAnimation* animation = self->FindItem(item);
            Engine::AnimationState* appear =
                animation != nullptr ? self->StateOf(animation->AppearAnimationClip()) : nullptr;
            if (appear == nullptr) {
                done();
                return {};
            }
            if (self->_permitToCollectAnimation && self->_currentPetAnimation) {
                self->_currentPetAnimation->PlayCollectAnimation();
            }
            // A found state implies a found entry, so the pointer is not null here.
            self->_currentItem = *animation;
            if (!self->_isDestroyed) {
                appear->SetNormalizedTime(0);
                appear->SetSpeed(1);
                appear->SetWeight(PoseWeight);
                appear->SetEnabled(true);
            }
            // Shared by the timer and the cleanup below, which must tell a clip that ran out from
            // one that was cut short.
            auto finished = std::make_shared<bool>(false);
            // A clip of 0.5 seconds completes after 0.5 seconds and one more frame.
            Rx::Disposable wait = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(appear->Length()))
                                      .DelayFrame(1)
                                      .Subscribe([finished, done](std::int64_t) {
                                          *finished = true;
                                          // The flag is set before this call, because completing
                                          // may dispose the subscription and the cleanup then has
                                          // to see it as finished.
                                          done();
                                      });
            return Rx::Disposable::Create([self, wait, finished, clip = animation->AppearAnimationClip()] {
                wait.Dispose();
                // Cut short: the item stands shown.
                if (!*finished && self && !self->_isDestroyed) {
                    // Looked up again by clip, so no state pointer has to be kept through the
                    // wait.
                    if (Engine::AnimationState* state = self->StateOf(clip)) {
                        self->PoseStill(*state, 1);
                    }
                }
            });
        });
}

// Without a reward view the result completes at once, so callers can chain on it regardless.
Rx::Observable<Rx::Unit> CardCellView::SetDaubXp(int amount) {
    return _daubXpReward ? _daubXpReward->SetData(amount) : Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> CardCellView::AnimateItemClaim() {
    if (!_currentItem) {
        return Rx::Observable<>::ReturnUnit();
    }
    Engine::Ref<CardCellView> self(this);
    return Rx::Observable<>::Create<Rx::Unit>([self](Rx::Observer<Rx::Unit> observer) -> Rx::Disposable {
        auto done = [observer] {
            observer.OnNext(Rx::Unit{});
            observer.OnCompleted();
        };
        // Checked again because the item may have gone between the call and the subscription.
        if (!self || !self->_currentItem) {
            done();
            return {};
        }
        // The daub is set as the claim begins, so the cell is already marked while the item plays
        // out.
        self->SetDaub(true);
        self->ClaimItemInternal(false);
        Engine::AnimationState* state = self->ClaimState(*self->_currentItem);
        // Given up at the start of the claim: CurrentItem answers None while the clip still plays.
        // The state was fetched above because ClaimState needs the item.
        self->_currentItem.reset();
        // With no clip the length is 0, and completion still waits for the one frame.
        const float length = state != nullptr ? state->Length() : 0.0f;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(length))
            .DelayFrame(1)
            .Subscribe([done](std::int64_t) { done(); });
    });
}

// Shows or hides a pet that has landed; the highlight goes off in both cases, and only
// SetCollectionHighlight or a new landing lights it again.
void CardCellView::SetCollectionDecor(bool on) {
    if (!_isCollectionAppeared) {
        return;
    }
    if (_currentPetAnimation) {
        _currentPetAnimation->Object().SetActive(on);
    }
    SetActive(_collectionHighlight, false);
}

void CardCellView::SetCollectionHighlight(bool on) {
    if (_isCollectionAppeared) {
        SetActive(_collectionHighlight, on);
    }
}

// Readies the cell for a pet by hiding what is there. A second call returns early, so it cannot
// hide a pet that has landed since.
void CardCellView::HidePetIcon() {
    if (_isCollectionPrepared) {
        return;
    }
    if (_currentPetAnimation) {
        _currentPetAnimation->Object().SetActive(false);
    }
    SetActive(_collectionHighlight, false);
    _isCollectionAppeared = false;
    _isCollectionPrepared = true;
}

// Accepted once after HidePetIcon: an unprepared cell or one whose pet has already landed ignores
// the call.
void CardCellView::SetCollectionItemAppear(CardCellPetAnimation& pet) {
    if (!_isCollectionPrepared || _isCollectionAppeared) {
        return;
    }
    // A different pet left from before is destroyed, while the same one passed again is reused.
    if (_currentPetAnimation && _currentPetAnimation.Get() != &pet) {
        _currentPetAnimation->Object().Destroy();
    }
    _currentPetAnimation = &pet;
    pet.Object().SetParent(&Object(), false);
    pet.GetTransform().SetLocalPosition({0, 0, 0});
    // Activated before the clip starts, since HidePetIcon may have switched this same pet off.
    pet.Object().SetActive(true);
    pet.PlayLandAnimation();
    _isCollectionAppeared = true;
    // Opens the way for one collect, which SetCollectionItemCollect uses up.
    _permitToCollectAnimation = true;
    SetActive(_collectionHighlight, true);
}

void CardCellView::SetCollectionItemCollect() {
    if (!_permitToCollectAnimation) {
        return;
    }
    // Cleared before playing, so repeated calls play the collect clip once per landing.
    // _isCollectionAppeared stays set, so SetCollectionDecor still reaches the pet.
    _permitToCollectAnimation = false;
    SetActive(_collectionHighlight, false);
    if (_currentPetAnimation) {
        _currentPetAnimation->PlayCollectAnimation();
    }
}

}  // namespace Tovak::BingoClient
