#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/info/BallView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The strip of the latest called balls: each new ball enters at slot 0 in its column's look and the older
// ones move a slot down; the strip keeps PanelBallsCount + 1 balls and reuses the oldest for the next one.
// It hides (still filling) while the lucky daub runs and empties at a new ball list or the round's end.
class BallCallsHistoryView : public ABingoView {
public:
    std::shared_ptr<Engine::SceneTemplate> _ballTemplate;
    Engine::Ref<Engine::Animator> _bingoBallsAnimator;
    std::string _newBallAnimationTrigger = "AddBall";
    Engine::Vector3 _ballScale{0.62f, 0.62f, 0.62f};
    // One per column, in column order.
    std::vector<std::shared_ptr<Engine::Sprite>> _bingoBallSprites;
    // Slot 0 takes the new ball; at least PanelBallsCount + 2.
    std::vector<Engine::Ref<Engine::Transform>> _bingoBallsPosition;
    int PanelBallsCount = 8;
    // The bar the balls lie on: hidden while no ball shows (between rounds), so that it does not stand empty
    // over the host's video; none, nothing is hidden.
    Engine::Ref<Engine::SpriteRenderer> _bar;
    using Level = Di::Level<BallCallsHistoryView, ABingoView>;
    using References =
        Engine::References<&BallCallsHistoryView::_bingoBallsAnimator,
                           &BallCallsHistoryView::_bingoBallsPosition, &BallCallsHistoryView::_bar>;

    void Init(Di::Optional<ILuckyDaubService> luckyDaub) { _luckyDaubViewModel = std::move(luckyDaub); }
    using Injection = Di::Method<&BallCallsHistoryView::Init>;

    void AddNewBall(int number);
    // Hides every ball; they stay in the strip and are reused as new balls come.
    void Clear();
    // The column's sprite of the ball; the first sprite, with an error logged, for a number outside the game.
    std::shared_ptr<Engine::Sprite> GetBingoSprite(int number, int numberOfBingoBalls) const;

    // Newest first.
    const std::vector<Engine::Ref<BallView>>& Balls() const { return _bingoBallsPool; }

protected:
    void OnStart() override;

private:
    void PlaceInSlot(BallView& ball, std::size_t slot);
    void ShowBarWithBalls();

    std::shared_ptr<ILuckyDaubService> _luckyDaubViewModel;
    std::vector<Engine::Ref<BallView>> _bingoBallsPool;
};

}  // namespace Tovak::BingoClient
