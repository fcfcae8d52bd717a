/*
 * Moves a booster token by chaining observables: hovering is a flight that starts the next one
 * when it completes, and landing is a flight, a clip and a hand-over in sequence. _cardIndex and
 * _isLanding tell a finished leg whether it may start another, and _animationDisposable holds the
 * subscription of the hovering leg. Init has to run before any flight, since it supplies the cards
 * and the boosters view model. The callbacks that use the token test a Ref to it first, because it
 * can be destroyed while they wait.
 */
#include "bingo/views/boosters/BoosterFlyingTokenView.h"

#include <string>
#include <vector>

#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

// The landing clip's state, or null.
Engine::AnimationState* LandingState(const Engine::Ref<Engine::Animation>& animation) {
    if (!animation || !animation->Clip()) {
        return nullptr;
    }
    return animation->State(animation->Clip()->Name());
}

Rx::Observable<Rx::Unit> Wait(float seconds) {
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
}

}  // namespace

void BoosterFlyingTokenView::Pool::OnDespawned(BoosterFlyingTokenView& token) {
    token.ReturnToPool();
}

// Copies only the scene references. The injected services, the card index, the flags and the
// running subscription start from their defaults, so a copy needs its own Init and does not share
// the hovering of its source.
BoosterFlyingTokenView::BoosterFlyingTokenView(const BoosterFlyingTokenView& other)
    : Engine::Component(other),
      _icon(other._icon),
      _animation(other._animation),
      _iconFlightTween(other._iconFlightTween),
      _iconSnap(other._iconSnap) {}

BoosterFlyingTokenView::~BoosterFlyingTokenView() {
    _animationDisposable.Get().Dispose();
}

void BoosterFlyingTokenView::Init(std::shared_ptr<ICardsView> cardsView,
                                  Di::Optional<Framework::IAudioService> audioService,
                                  std::shared_ptr<IBoostersViewModel> boostersViewModel,
                                  std::shared_ptr<IBingoViewModel> round) {
    _cardsView = std::move(cardsView);
    _audioService = std::move(audioService);
    _boostersViewModel = std::move(boostersViewModel);
    _round = std::move(round);
    Object().SetActive(false);
}

void BoosterFlyingTokenView::OnDestroy() {
    _isDestroyed = true;
    StopHovering();
}

void BoosterFlyingTokenView::ReturnToPool() {
    // After OnDestroy the token's parts must not be touched, so a late return to the pool does
    // nothing.
    if (_isDestroyed) {
        return;
    }
    StopHovering();
    if (_iconSnap) {
        _iconSnap->Free();
    }
    _cardIndex = -1;
    _isLanding = false;
    // Sample puts the token into the clip's first frame at once. The state is enabled with full
    // weight just for that call, so a reused token neither starts in the pose its last landing
    // ended in nor goes on playing the clip.
    if (Engine::AnimationState* landing = LandingState(_animation)) {
        landing->SetEnabled(true);
        landing->SetNormalizedTime(0);
        landing->SetWeight(1);
        _animation->Sample();
        landing->SetEnabled(false);
    }
    GetTransform().SetLocalPosition({0, 0, 0});
}

void BoosterFlyingTokenView::StopHovering() {
    // The slot is emptied before the disposal, so anything the disposal triggers finds no running
    // leg, and a repeated call is harmless.
    Rx::Disposable running = _animationDisposable.Get();
    _animationDisposable.Get() = Rx::Disposable();
    running.Dispose();
}

void BoosterFlyingTokenView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

float BoosterFlyingTokenView::LandingLength() const {
    return _animation && _animation->Clip() ? _animation->Clip()->Length() : 0;
}

// Gives an index into the card's cells, or -1 when there is no round, the card is not in it or it
// has no cells; FlyToCard takes a negative index as nothing to hover over.
int BoosterFlyingTokenView::RandomCell(int cardIndex) const {
    if (_round) {
        for (const std::shared_ptr<ICardViewModel>& card : _round->GetCards(false)) {
            if (card->Index() == cardIndex && !card->Cells().empty()) {
                return Core::Random::Shared().Next(static_cast<int>(card->Cells().size()));
            }
        }
    }
    return -1;
}

void BoosterFlyingTokenView::FlyToCard(int cardIndex, bool isBuddyCard) {
    // Set for a buddy card too: a leg still flying over a card with another index then fails its
    // check on completion and starts no further leg.
    _cardIndex = cardIndex;
    _isLanding = false;
    if (isBuddyCard) {
        return;
    }
    const int cell = RandomCell(cardIndex);
    // This check also keeps the hovering from spinning: without a tween or a cell FlyToCardCell
    // completes at once, and its completion would start the next leg immediately, again and again.
    if (cell < 0 || !_cardsView || !_iconFlightTween ||
        _cardsView->GetCardCellTransform(cardIndex, cell) == nullptr) {
        // Without a card to hover over, the token waits where it is.
        return;
    }
    StopHovering();
    Engine::Ref<BoosterFlyingTokenView> self(this);
    _animationDisposable.Get() =
        FlyToCardCell(cardIndex, cell, TokenFlyDuration)
            .Subscribe([](const Rx::Unit&) {},
                       [](std::exception_ptr error) {
                           Framework::Log::Error("A booster token's flight failed", error);
                       },
                       [self, cardIndex] {
                           // Each new leg draws a new random cell. The chain ends when the token
                           // is gone, is landing or has been sent to another card; a failed flight
                           // ends it as well, since the error handler only logs.
                           if (self && !self->_isLanding && self->_cardIndex == cardIndex) {
                               self->FlyToCard(cardIndex, false);
                           }
                       });
}

Rx::Observable<Rx::Unit> BoosterFlyingTokenView::FlyToCardCell(int cardIndex, int cellIndex, float duration) {
    Engine::Ref<BoosterFlyingTokenView> self(this);
    // Deferred, so the token is shown and the cell looked up when the flight is subscribed to, not
    // when it is requested.
    return Rx::Observable<>::Defer([self, cardIndex, cellIndex, duration]() -> Rx::Observable<Rx::Unit> {
        if (!self) {
            return Rx::Observable<>::Empty();
        }
        self->Object().SetActive(true);
        Engine::Transform* target =
            self->_cardsView ? self->_cardsView->GetCardCellTransform(cardIndex, cellIndex) : nullptr;
        // A missing cell or tween still yields a value, so a landing goes on to its clip without
        // the flight.
        if (target == nullptr || !self->_iconFlightTween) {
            return Rx::Observable<>::ReturnUnit();
        }
        return self->_iconFlightTween->AnimateTo(*target, duration, false);
    });
}

Engine::Vector3 BoosterFlyingTokenView::GetTargetPosition(int cardIndex, int cellIndex) const {
    Engine::Vector3 position =
        _cardsView ? _cardsView->GetCardCellWorldPosition(cardIndex, cellIndex) : Engine::Vector3();
    // Only the depth is replaced: a cell at (2, 3, 5) under a parent at depth -1 gives (2, 3, -1).
    if (const Engine::Transform* parent = GetTransform().Parent()) {
        position.z = parent->Position().z;
    }
    return position;
}

Rx::Observable<Rx::Unit> BoosterFlyingTokenView::LandToCardCell(int cardIndex, int cellIndex,
                                                                Api::ItemId tokenType, bool isBuddyCard) {
    _cardIndex = cardIndex;
    // Set at the call, ahead of any subscription, so a hovering leg that ends in between does not
    // start another.
    _isLanding = true;
    // Held apart from the token, so the hand-over can still show the item if the token is
    // destroyed while its clip plays.
    std::shared_ptr<IBoostersViewModel> boosters = _boostersViewModel;
    if (isBuddyCard) {
        return boosters->AnimateItemOnCell(cardIndex, cellIndex, tokenType);
    }
    Engine::Ref<BoosterFlyingTokenView> self(this);
    return Rx::Observable<>::Defer(
        [self, cardIndex, cellIndex, tokenType, boosters]() -> Rx::Observable<Rx::Unit> {
            if (!self) {
                return Rx::Observable<>::Empty();
            }
            // The hovering leg has to end before the landing flight starts, or two flights would
            // move the same token.
            self->StopHovering();
            const float length = self->LandingLength();
            return self->FlyToCardCell(cardIndex, cellIndex, TokenFlyDuration)
                .ContinueWith([self, cardIndex, cellIndex, length](const Rx::Unit&) {
                    if (!self) {
                        return Rx::Observable<>::Empty();
                    }
                    if (Engine::AnimationState* landing = LandingState(self->_animation)) {
                        landing->SetNormalizedTime(0);
                        landing->SetWeight(1);
                        landing->SetWrapMode(Engine::WrapMode::Once);
                        landing->SetEnabled(true);
                    }
                    if (self->_audioService) {
                        self->_audioService->PlaySound(Framework::AudioItem::BoosterLanding, 0.7f);
                    }
                    if (self->_iconSnap && self->_cardsView) {
                        if (Engine::Transform* cell =
                                self->_cardsView->GetCardCellTransform(cardIndex, cellIndex)) {
                            self->_iconSnap->SnapTo(*cell);
                        }
                    }
                    // The clip's time is split 70 to 30: with a clip of 1 s the token stays glued
                    // to the cell for 0.7 s and is then freed, and the last 0.3 s runs beside the
                    // item's animation. Without a clip both waits are 0.
                    return Wait(0.7f * length);
                })
                .ContinueWith([self, cardIndex, cellIndex, tokenType, boosters, length](const Rx::Unit&) {
                    if (self && self->_iconSnap) {
                        self->_iconSnap->Free();
                    }
                    std::vector<Rx::Observable<Rx::Unit>> both{
                        boosters->AnimateItemOnCell(cardIndex, cellIndex, tokenType), Wait(0.3f * length)};
                    // The landing completes when the slower of the two is done, so neither the
                    // item's animation nor the clip's tail is cut short.
                    return Rx::Observable<>::WhenAll(std::move(both));
                });
        });
}

}  // namespace Tovak::BingoClient
