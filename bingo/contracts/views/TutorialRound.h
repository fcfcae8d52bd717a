#pragma once

#include <functional>
#include <memory>

#include "bingo/contracts/views/RoundViews.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Api {
class Card;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Scene;
class SceneObject;
class SortingGroup;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The tutorial's one card as its script drives it: drawn from the card it is given (the view's model shares
// it, so a change the script makes to its features shows at the next redraw), one cell's daub button at a
// time, the bingo button's change and the win presentation.
class ITutorialCardView {
public:
    static constexpr int CellCount = 25;
    static constexpr int FreeCell = 12;

    virtual void SetShown(bool shown) = 0;
    virtual void BindToCard(std::shared_ptr<Api::Card> card) = 0;
    // The cell of the index (0 to 24), or null.
    virtual ICardCellView* CellView(int cellIndex) const = 0;
    // Only that cell's daub button responds; none, no cell does.
    virtual void SetCellInteractable(const Framework::SpriteRendererButton* button) = 0;
    virtual Rx::Observable<Rx::Unit> AnimateItemOnCell(int cellIndex, Api::ItemId item) = 0;
    virtual void PlayWinAnimation() = 0;
    virtual void ChangeBingoButton() = 0;

protected:
    ~ITutorialCardView() = default;
};

// The tutorial's strip of called balls: the script adds each ball, none comes from a round.
class ITutorialBallStrip {
public:
    virtual void AddNewBall(int number) = 0;

protected:
    ~ITutorialBallStrip() = default;
};

// The tutorial scene's round parts, which the round screen's views build: the strip of called balls, the
// bingos-left counter, the card package, the one card with its bingo button, the booster meter with its
// button and flying token, each with the sorting group the script moves it by.
struct TutorialRound {
    Engine::Ref<Engine::SortingGroup> ballsGroup;
    // The strip's newest ball, over the bar.
    Engine::Ref<Engine::SortingGroup> newBallGroup;
    Engine::Ref<ITutorialBallStrip> ballPlacer;
    Engine::Ref<Engine::SortingGroup> bingoCallsLeftGroup;
    Engine::Ref<IBingoCallsLeftView> bingoCallsLeftView;
    Engine::Ref<ICardPackageView> cardPackageView;
    Engine::Ref<Framework::SpriteRendererButton> buyCardButton;
    Engine::Ref<Engine::SortingGroup> playerCardGroup;
    Engine::Ref<ITutorialCardView> card;
    Engine::Ref<Framework::SpriteRendererButton> bingoButton;
    Engine::Ref<IBoosterMeterView> boosterMeterView;
    Engine::Ref<Framework::SpriteRendererButton> boosterButton;
    Engine::Ref<IBoosterFlyingTokenView> flyingBooster;
    std::shared_ptr<Engine::Sprite> singleDaubIcon;
    // What the round's cards lie on.
    Engine::Ref<Engine::SceneObject> rootObject;
};

// What the tutorial scene takes of the round screen's views, handed in by the program. `layOut` lays the
// round screen's frame into the scene and gives the second step, which builds the round's parts in it: the
// tutorial's canvas with its script's view is made between the two, as the scene has always been built.
// `addPopUps` puts the scene's own round pop-ups on a container of the tutorial's canvas (the name prompt
// opens through them), and `bindViews` binds those views in the scene's context. An empty kit builds no
// round.
struct TutorialRoundKit {
    std::function<std::function<TutorialRound()>(Engine::Scene& scene)> layOut;
    std::function<void(Engine::SceneObject& container)> addPopUps;
    std::function<void(Di::Container& container, Engine::Scene& scene)> bindViews;
};

}  // namespace Tovak::BingoClient
