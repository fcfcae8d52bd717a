/*
 * Carries a rocket from a world point to a card's cell and has the cell marked on arrival.
 * LandToCardCell wraps the flight in a deferred stream: on subscription it works out the curve in
 * the parent's space, resets the rocket and starts MoveAlongSpline's tweens, while a timer of the
 * same length leads on to the landing burst and the mark. Tweens and timer run side by side
 * without waiting for each other, so both take FlightDuration. MoveAlongSpline reads the stored
 * start, control and end points, which must be set before it is called.
 */
#include "bingo/views/luckydaub/LuckyDaubFlyingTokenView.h"

#include "platform/core/TimeSpan.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

void LuckyDaubFlyingTokenView::Init(std::shared_ptr<ICardsView> cardsView,
                                    Di::Optional<Framework::IAudioService> audioService,
                                    std::shared_ptr<IBoostersViewModel> boostersViewModel) {
    _cardsView = std::move(cardsView);
    _audioService = std::move(audioService);
    _boostersViewModel = std::move(boostersViewModel);
    Object().SetActive(false);
}

// The three weights sum to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so with both ends at y = 0
// and the control point at y = 4 the curve peaks at y = 2, half the control point's height.
Engine::Vector3 LuckyDaubFlyingTokenView::Bezier(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                 Engine::Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// Needs at least 1 segment, as 0 would divide zero by zero. The inclusive bound brings t to
// exactly 1, so the last point is p2 itself.
std::vector<Engine::Vector3> LuckyDaubFlyingTokenView::GetBezierPoints(Engine::Vector3 p0, Engine::Vector3 p1,
                                                                       Engine::Vector3 p2, int segments) {
    std::vector<Engine::Vector3> points;
    for (int i = 0; i <= segments; ++i) {
        points.push_back(Bezier(static_cast<float>(i) / static_cast<float>(segments), p0, p1, p2));
    }
    return points;
}

// Without a parent, local and world space are the same, so the point passes unchanged.
Engine::Vector3 LuckyDaubFlyingTokenView::ParentSpace(Engine::Vector3 world) const {
    const Engine::Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

void LuckyDaubFlyingTokenView::MoveAlongSpline(float duration) {
    _waypoints = GetBezierPoints(_startPoint, _controlPoint, _endPoint, BezierSegments);
    if (_bodyTransform) {
        // The angle grows with the duration, which keeps the spin at 180 degrees a second: a
        // flight of 1 second makes half a turn, added to the rotation the body has at the start.
        Tween::DOLocalRotate(*_bodyTransform, {0, 0, 180 * duration}, duration,
                             Tween::RotateMode::LocalAxisAdd)
            .SetEase(Tween::Ease::Linear);
    }
    Engine::Transform& transform = GetTransform();
    Tween::DOScale(transform, 0.35f, duration).SetEase(Tween::Ease::InSine);
    Engine::Ref<LuckyDaubFlyingTokenView> self(this);
    // The nose turns along the path about z only, so the flat rocket stays in view.
    Tween::DOLocalPath(transform, _waypoints, duration, Tween::PathType::CatmullRom,
                       Tween::PathMode::Sidescroller2D, 10)
        .SetOrientToPath(0.01f)
        .SetEase(Tween::Ease::InSine)
        .OnComplete([self] {
            if (self) {
                self->Object().SetActive(false);
            }
        });
}

Rx::Observable<Rx::Unit> LuckyDaubFlyingTokenView::LandToCardCell(Engine::Vector3 startPoint, int cardIndex,
                                                                  int cellIndex,
                                                                  LuckyDaubLandingFxView& landingFx,
                                                                  bool isBuddyCard) {
    // The later steps hold their own pointer, so a rocket destroyed in mid-flight still gets its
    // cell marked.
    std::shared_ptr<IBoostersViewModel> boosters = _boostersViewModel;
    if (isBuddyCard) {
        return boosters->AnimateItemOnCell(cardIndex, cellIndex, Api::ItemId::SingleDaubBooster);
    }
    Engine::Ref<LuckyDaubFlyingTokenView> self(this);
    Engine::Ref<LuckyDaubLandingFxView> fx(&landingFx);
    // Nothing plays or moves until the stream is subscribed to; a rocket gone by then gives an
    // empty stream and no mark.
    return Rx::Observable<>::Defer(
        [self, fx, startPoint, cardIndex, cellIndex, boosters]() -> Rx::Observable<Rx::Unit> {
            if (!self) {
                return Rx::Observable<>::Empty();
            }
            if (self->_audioService) {
                self->_audioService->PlaySound(Framework::AudioItem::LuckyRocketApplied);
            }
            Engine::Transform* cell =
                self->_cardsView ? self->_cardsView->GetCardCellTransform(cardIndex, cellIndex) : nullptr;
            self->_startPoint = self->ParentSpace(startPoint);
            // If the cell isn't found, the end falls back to the start: the rocket flies out and
            // returns, and the mark is still asked for.
            self->_endPoint = self->ParentSpace(cell != nullptr ? cell->Position() : startPoint);
            // Halfway between the ends in x, at a fixed height in the parent's space: ends at x =
            // -2 and x = 6 give (2, 4, 0).
            self->_controlPoint = {(self->_startPoint.x + self->_endPoint.x) / 2, 4, 0};
            self->Object().SetActive(true);
            if (self->_bodyTransform) {
                self->_bodyTransform->SetLocalRotation(Engine::Quaternion::Identity());
            }
            Engine::Transform& transform = self->GetTransform();
            // A rocket that has flown before is still at scale 0.35 and at its last end point, so
            // both are reset before the new tweens start from them.
            transform.SetLocalScale({1, 1, 1});
            transform.SetLocalPosition(self->_startPoint);
            self->MoveAlongSpline(FlightDuration);
            return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(FlightDuration))
                .AsUnitObservable()
                .ContinueWith([self, fx, cardIndex, cellIndex, boosters](const Rx::Unit&) {
                    if (self && self->_audioService) {
                        self->_audioService->PlaySound(Framework::AudioItem::LuckyRocketLanding);
                    }
                    // The end point is in the space of the rocket's parent but becomes the burst's
                    // local position, so the burst meets the cell only while both parents' spaces
                    // coincide.
                    if (self && fx) {
                        fx->Object().SetActive(true);
                        fx->GetTransform().SetLocalPosition(self->_endPoint);
                    }
                    return boosters->AnimateItemOnCell(cardIndex, cellIndex, Api::ItemId::SingleDaubBooster);
                });
        });
}

}  // namespace Tovak::BingoClient
