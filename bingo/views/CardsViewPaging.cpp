// The cards panel's paging: the swipe, the page moves, the edge hints, the lucky-rocket layout and the swipe
// hint.
#include "bingo/views/CardsView.h"

#include "bingo/views/CardDaubs.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

constexpr float LuckyRocketMoveDuration = 0.75f;
constexpr float LuckyRocketMoveStagger = 0.15f;
constexpr float TiltAngle = 2;
constexpr float TiltDuration = 0.45f;
constexpr float TiltDelay = 0.25f;
constexpr float UntiltDuration = 0.35f;
// Equals TiltDelay + TiltDuration, 0.25 + 0.45, so a card starts to straighten just as its tilt
// ends. Changing one of the three alone makes the two rotations overlap or leaves a pause between
// them.
constexpr float UntiltDelay = 0.7f;

bool Showing(const Engine::Ref<Engine::SceneObject>& hint) {
    return hint && hint->ActiveSelf();
}

}  // namespace

void CardsView::OnUpdate() {
    const Engine::World* world = Object().World();
    if (world == nullptr) {
        return;
    }
    const Engine::Input& input = world->Input();
    // The press that closes the hint is still passed on to ReadSwipe below, so the player can
    // begin the swipe with that same touch.
    if (slidingWatchFrom_ >= 0 && world->Loop().FrameCount() >= slidingWatchFrom_ && input.PointerDown()) {
        HideSliding();
    }
    ReadSwipe();
}

// With fewer than three cards there is no second pair to page to. A swipe counts on release,
// judged against the start stored at the press.
void CardsView::ReadSwipe() {
    if (SpeedBingo() || round_->GetCards(_isBuddy).size() < 3 || services_->IsSwipeLocked() ||
        round_->IsUiOverlapped() || services_->IsLuckyDaubRoutineInProgress()) {
        return;
    }
    const Engine::World& world = *Object().World();
    const Engine::Input& input = world.Input();
    const double now = world.Loop().Time();
    if (input.PointerDown()) {
        // A press in the upper half stores no start, so its release finds the zero position left
        // by the previous release and is ignored.
        if (input.PointerPosition().y > static_cast<float>(_maxYCoordinate)) {
            return;
        }
        _touchBeganPosition = input.PointerPosition();
        _touchBeganTime = now;
    }
    if (!input.PointerUp()) {
        return;
    }
    // The zero position stands for no stored press. With a threshold of 180, a press at x = 700
    // released at x = 500 within half a second travels -200 and brings in the right pair; exactly
    // 180 either way does nothing.
    if (now - _touchBeganTime <= TimeToSwipe && !(_touchBeganPosition == Engine::Vector2{})) {
        const float travel = input.PointerPosition().x - _touchBeganPosition.x;
        if (travel > static_cast<float>(_positionDeltaToSwipe)) {
            MoveCards(true);
        } else if (-travel > static_cast<float>(_positionDeltaToSwipe)) {
            MoveCards(false);
        }
    }
    _touchBeganTime = 0;
    _touchBeganPosition = {};
}

// The order matters: the flag is set first because the hint check reads it, and the old hints are
// cleared before the check because it gives up while one shows. A swipe towards the pair already
// in view runs the same steps.
void CardsView::MoveCards(bool left) {
    _cardsOnLeftPosition = left;
    if (_cardsGroup) {
        Tween::Kill(*_cardsGroup);
        Tween::DOLocalMove(*_cardsGroup, left ? _cardsLeftPosition : _cardsRightPosition,
                           CardSwitchAnimationDuration);
    }
    round_->CardsSideChanged(left);
    SetCardEdgeAnimationActive(false);
    if (_rightArrowEgg) {
        _rightArrowEgg->SetEgg(Api::ItemId::None);
    }
    // The delay equals the length of the slide, so a new hint appears only once the cards have
    // arrived.
    CheckEveryBallForHint(CardSwitchAnimationDuration);
}

void CardsView::SetCardEdgeAnimationActive(bool active) {
    for (const Engine::Ref<Engine::SceneObject>& hint : {_leftCardEdgeAnimation, _rightCardEdgeAnimation}) {
        if (hint) {
            hint->SetActive(active);
        }
    }
}

void CardsView::CheckEveryBallForHint(float delay) {
    if (SpeedBingo() || services_->IsLuckyDaubRoutineInProgress()) {
        return;
    }
    // Without a delay, the first ball that lights a hint makes the remaining checks return early.
    // With a delay nothing shows yet, so each later match replaces the waiting timer.
    for (int ball : round_->BallCalls()) {
        CheckIfHintIsNecessary(ball, delay);
    }
}

// Hints belong to auto-daub play with a hidden pair. Both edge objects must exist and neither may
// be showing.
void CardsView::CheckIfHintIsNecessary(int ball, float delay) {
    const std::vector<std::shared_ptr<ICardViewModel>> cards = round_->GetCards(_isBuddy);
    if (!round_->IsAutoDaubActive() || cards.size() < 3 || !_leftCardEdgeAnimation ||
        !_rightCardEdgeAnimation || Showing(_leftCardEdgeAnimation) || Showing(_rightCardEdgeAnimation)) {
        return;
    }
    for (std::size_t position = 0; position < cards.size(); ++position) {
        const ICardViewModel& card = *cards[position];
        if (card.CardState() != Api::playable) {
            continue;
        }
        const bool onLeftPair = position < 2;
        // With the left pair in view, position 2 gives false != true, so it is hidden and uses the
        // right edge; position 0 gives true != true and is visible.
        const bool hidden = onLeftPair != _cardsOnLeftPosition;
        const Engine::Ref<Engine::SceneObject>& hint =
            onLeftPair ? _leftCardEdgeAnimation : _rightCardEdgeAnimation;
        // A completed pattern needs no matching ball: on a hidden card it raises the hint and ends
        // the search, on a visible one the card is passed over.
        if (card.HasMatchedPatterns()) {
            if (hidden) {
                StartHintTimer(hint, delay);
                return;
            }
            continue;
        }
        const std::vector<int>& cells = card.Cells();
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
            // A number already daubed, or daubed from the start, leaves nothing to do on that card
            // and raises no hint.
            if (cells[static_cast<std::size_t>(cell)] == ball && !CardDaubs::Bit(card.Daubs(), cell) &&
                !CardDaubs::PreDaubed(card.CardFeatures(), cell)) {
                if (hidden) {
                    StartHintTimer(hint, delay);
                }
                // Leaves only the loop over cells. A later hidden card may start the timer again,
                // but for the same edge, since one pair is hidden at a time.
                break;
            }
        }
    }
}

// Both edges share one timer, so a new request cancels the one still waiting, even when the new
// hint is shown at once.
void CardsView::StartHintTimer(const Engine::Ref<Engine::SceneObject>& hint, float delay) {
    _autoHintDelayDisposable->Dispose();
    if (delay <= 0) {
        hint->SetActive(true);
        return;
    }
    // The timer outlives this call, so it keeps its own reference instead of the parameter's, and
    // tests it when it fires.
    Engine::Ref<Engine::SceneObject> target = hint;
    *_autoHintDelayDisposable =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay)).Subscribe([target](std::int64_t) {
            if (target) {
                target->SetActive(true);
            }
        });
}

void CardsView::SetLuckyRocketActive(bool active) {
    if (!active) {
        ResetLuckyRocket();
        return;
    }
    // Anchors are picked by card index, so the layout runs only with exactly four views and at
    // least four anchors for either side.
    if (_isBuddy || SpeedBingo() || _cardViews.size() != 4 || _leftCaseCardAnchors.size() < 4 ||
        _rightCaseCardAnchors.size() < 4) {
        return;
    }
    const bool leftInView = _cardsOnLeftPosition;
    // The group's way from its left place, in the cards' own units, which the anchors are given in.
    const Engine::Vector3 groupPosition = leftInView ? Engine::Vector3{} : Engine::Vector3{-CardsShift, 0, 0};
    for (std::size_t index = 0; index < _cardViews.size(); ++index) {
        CardView* card = _cardViews[index].Get();
        if (card == nullptr) {
            continue;
        }
        Engine::Transform& transform = card->GetTransform();
        Tween::Kill(transform);
        const bool inView = (index < 2) == leftInView;
        Engine::SortingGroup* group = Engine::SortingGroup::Of(card->Object());
        // An existing group is reused, so a second start does not add another. ResetLuckyRocket
        // removes it again.
        if (group == nullptr) {
            group = &card->Object().AddComponent<Engine::SortingGroup>();
        }
        // The pair coming from off screen gets 16 against 15, so it is drawn over the pair already
        // in view while they cross.
        group->SetSortingOrder(inView ? InViewSortingOrder : HiddenSortingOrder);
        if (!inView) {
            // Staggers the two incoming cards: the even one tilts at 0.25 + 2 * 0.15 = 0.55 s and
            // straightens from 1.0 s, the odd one follows 0.15 s later.
            const float k = index % 2 == 0 ? 2.0f : 3.0f;
            Tween::DOLocalRotate(transform, {0, 0, TiltAngle}, TiltDuration)
                .SetDelay(TiltDelay + k * LuckyRocketMoveStagger)
                .SetEase(Tween::Ease::InOutExpo);
            Tween::DOLocalRotate(transform, {0, 0, 0}, UntiltDuration)
                .SetDelay(UntiltDelay + k * LuckyRocketMoveStagger)
                .SetEase(Tween::Ease::InOutExpo);
        }
        const Engine::Ref<Engine::Transform>& anchor =
            leftInView ? _leftCaseCardAnchors[index] : _rightCaseCardAnchors[index];
        if (anchor) {
            // The group's shift is taken out because the cards move inside the group. With the
            // right pair in view, an anchor at x = -2.68 gives -2.68 + 11.7 = 9.02, which the
            // shifted group shows at -2.68.
            Tween::DOLocalMove(transform, anchor->LocalPosition() - groupPosition, LuckyRocketMoveDuration)
                .SetDelay(static_cast<float>(index) * LuckyRocketMoveStagger)
                .SetEase(Tween::Ease::OutCubic);
        }
    }
    SetCardEdgeAnimationActive(false);
}

// Snaps the cards back without a tween. It does nothing when no default positions were stored, as
// on a buddy or speed-bingo panel, and it also runs on each full update outside the routine.
void CardsView::ResetLuckyRocket() {
    if (_defaultCardPositions.empty()) {
        return;
    }
    for (std::size_t index = 0; index < _cardViews.size() && index < _defaultCardPositions.size(); ++index) {
        CardView* card = _cardViews[index].Get();
        if (card == nullptr) {
            continue;
        }
        if (Engine::SortingGroup* group = Engine::SortingGroup::Of(card->Object())) {
            Engine::Destroy(*group);
        }
        Engine::Transform& transform = card->GetTransform();
        // Killed before the position is set, or a running tween would move the card away again on
        // its next step.
        Tween::Kill(transform);
        transform.SetLocalPosition({_defaultCardPositions[index].x, _defaultCardPositions[index].y, 0});
        transform.SetLocalEulerAngles({0, 0, 0});
    }
}

void CardsView::ShowSliding() {
    if (!_slidingAnimation) {
        return;
    }
    _slidingAnimation->SetActive(true);
    Engine::Ref<CardsView> self(this);
    // Showing the hint again restarts its three seconds; the old timer would otherwise hide it
    // early.
    _slidingHintDisposable->Dispose();
    *_slidingHintDisposable = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(SlidingHintDuration))
                                  .Subscribe([self](std::int64_t) {
                                      if (self) {
                                          self->HideSliding();
                                      }
                                  });
    const Engine::World* world = Object().World();
    // Watching starts one frame later, so a press in the frame that opens the hint does not close
    // it: shown in frame 100, it reacts from 101. Without a world only the timer hides it.
    slidingWatchFrom_ = world != nullptr ? world->Loop().FrameCount() + 1 : -1;
}

// Reached from the timer or from a press, whichever comes first, so it ends both the timer and the
// watch.
void CardsView::HideSliding() {
    if (_slidingAnimation) {
        _slidingAnimation->SetActive(false);
    }
    _slidingHintDisposable->Dispose();
    slidingWatchFrom_ = -1;
}

void CardsView::OnDisable() {
    _slidingHintDisposable->Dispose();
    slidingWatchFrom_ = -1;
    ASimpleCardsView::OnDisable();
}

}  // namespace Tovak::BingoClient
