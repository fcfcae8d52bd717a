#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ICardsView.h"
#include "bingo/views/luckydaub/LuckyDaubLandingFxView.h"
#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::BingoClient {

// One lucky rocket: it flies from the offer along a curve over the cards onto a free cell, spinning and
// shrinking, then shows its landing burst there and hands over to the card, which marks the cell.
class LuckyDaubFlyingTokenView : public Engine::Component {
public:
    // Rockets made from a template, inactive while idle.
    class Pool : public Di::MemoryPool<LuckyDaubFlyingTokenView()> {};

    static constexpr int BezierSegments = 20;
    static constexpr float FlightDuration = 1;

    Engine::Ref<Engine::Transform> _bodyTransform;
    using Level = Di::Level<LuckyDaubFlyingTokenView>;
    using References = Engine::References<&LuckyDaubFlyingTokenView::_bodyTransform>;

    void Init(std::shared_ptr<ICardsView> cardsView, Di::Optional<Framework::IAudioService> audioService,
              std::shared_ptr<IBoostersViewModel> boostersViewModel);
    using Injection = Di::Method<&LuckyDaubFlyingTokenView::Init>;

    // Completes when the cell shows the rocket's mark; a buddy card's mark comes without a flight.
    Rx::Observable<Rx::Unit> LandToCardCell(Engine::Vector3 startPoint, int cardIndex, int cellIndex,
                                            LuckyDaubLandingFxView& landingFx, bool isBuddyCard);
    // Flies the sampled curve in the duration, then deactivates the rocket.
    void MoveAlongSpline(float duration);
    // segments + 1 points of the quadratic Bezier curve, at t = i / segments.
    static std::vector<Engine::Vector3> GetBezierPoints(Engine::Vector3 p0, Engine::Vector3 p1,
                                                        Engine::Vector3 p2, int segments);
    static Engine::Vector3 Bezier(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2);

    // The last flight's curve, in the space of the rocket's parent.
    Engine::Vector3 StartPoint() const { return _startPoint; }
    Engine::Vector3 ControlPoint() const { return _controlPoint; }
    Engine::Vector3 EndPoint() const { return _endPoint; }
    const std::vector<Engine::Vector3>& Waypoints() const { return _waypoints; }

private:
    Engine::Vector3 ParentSpace(Engine::Vector3 world) const;

    Engine::Vector3 _startPoint;
    Engine::Vector3 _controlPoint;
    Engine::Vector3 _endPoint;
    std::vector<Engine::Vector3> _waypoints;
    std::shared_ptr<ICardsView> _cardsView;
    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<IBoostersViewModel> _boostersViewModel;
};

}  // namespace Tovak::BingoClient
