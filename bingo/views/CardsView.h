#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ICardsPanelServices.h"
#include "bingo/contracts/ICardsView.h"
#include "bingo/views/ASimpleCardsView.h"
#include "bingo/views/CardView.h"
#include "bingo/views/cells/EggBingoView.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The round screen's panel of the player's four interactive cards (or the buddy's): one card sits centred,
// two fill the width, and with more than two a horizontal swipe in the lower half of the screen pages
// between the left pair and the right pair. Edge hints point at the hidden pair when a called number or a
// completed pattern waits there; the lucky-rocket routine lays the four cards out at their anchors; collected
// event items and golden-ball tokens fly from their cells. In a speed-bingo room only the cards and their
// eggs are shown. The views of the last round's cards, left by the reset of the list, go with the next ball
// called. A buddy panel skips the cell lookup, the lucky-rocket layout and the stored positions.
class CardsView final : public ASimpleCardsView<CardView>, public ICardsView {
public:
    static constexpr float CardSwitchAnimationDuration = 0.5f;
    static constexpr float CardsReturnDuration = 0.25f;
    static constexpr float CardsShift = 11.7f;
    static constexpr float SlidingHintDuration = 3;
    static constexpr double TimeToSwipe = 0.5;
    static constexpr int InViewSortingOrder = 15;
    static constexpr int HiddenSortingOrder = 16;

    CardsView() = default;
    CardsView(const CardsView& other);
    ~CardsView() override;

    // Set by the template.
    std::vector<Engine::Ref<Engine::Transform>> _leftCaseCardAnchors;
    std::vector<Engine::Ref<Engine::Transform>> _rightCaseCardAnchors;
    Engine::Ref<Engine::SceneObject> _leftCardEdgeAnimation;
    Engine::Ref<Engine::SceneObject> _rightCardEdgeAnimation;
    Engine::Ref<EggBingoView> _rightArrowEgg;
    Engine::Ref<Engine::SceneObject> _slidingAnimation;
    // The camera that draws the cards.
    Engine::Ref<Engine::Camera> _camera;
    using Level = Di::Level<CardsView, ASimpleCardsView<CardView>>;
    using References =
        Engine::References<&CardsView::_leftCaseCardAnchors, &CardsView::_rightCaseCardAnchors,
                           &CardsView::_leftCardEdgeAnimation, &CardsView::_rightCardEdgeAnimation,
                           &CardsView::_rightArrowEgg, &CardsView::_slidingAnimation, &CardsView::_camera>;

    void Init(std::shared_ptr<ICardViewRound> round, std::shared_ptr<ICardsPanelServices> services,
              std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens);
    using Injection = Di::Method<&CardsView::Init>;

    void UpdateCards() override;
    Engine::Vector3 GetCardCellWorldPosition(int cardIndex, int cellIndex) override;
    Engine::Transform* GetCardCellTransform(int cardIndex, int cellIndex) override;
    void SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) override;
    void ResetCellsSpritesOrder(int cardIndex) override;
    Rx::Observable<Rx::Unit> AnimateItemClaim(int cardIndex, int cellIndex);
    void SetLuckyRocketActive(bool active);
    void SetCardEdgeAnimationActive(bool active);
    void ShowSliding();
    void ShowItemCollectionEventProgress(const std::string& cardId, int cellIndex);
    void ShowGoldenBallClaimed(const std::string& cardId, int cellIndex, int amount);

    bool CardsOnLeftPosition() const { return _cardsOnLeftPosition; }
    Engine::Transform* CardsGroup() const { return _cardsGroup.Get(); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool SpeedBingo() const;
    // The card view of an index of the panel; null, logged, outside it.
    CardView* CardAt(int cardIndex, const char* caller) const;
    CardView* CardWithId(const std::string& cardId) const;
    void CaptureLayout();
    void OnCardsReset();
    void ReadSwipe();
    void MoveCards(bool left);
    void CheckEveryBallForHint(float delay);
    void CheckIfHintIsNecessary(int ball, float delay);
    void StartHintTimer(const Engine::Ref<Engine::SceneObject>& hint, float delay);
    void ResetLuckyRocket();
    void ShowEggs(const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    void HideSliding();
    void SendFlyingToken(Api::ItemId item, int amount, CardView& card, int cellIndex);

    std::shared_ptr<ICardsPanelServices> services_;
    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens_;
    int _positionDeltaToSwipe = 0;
    int _maxYCoordinate = 0;
    std::vector<Engine::Vector2> _defaultCardPositions;
    Engine::Vector2 _initialLeftCardPosition;
    Engine::Vector2 _singleCardPosition;
    Engine::Ref<Engine::Transform> _cardsGroup;
    Engine::Vector3 _cardsLeftPosition;
    Engine::Vector3 _cardsRightPosition;
    Engine::Vector2 _touchBeganPosition;
    double _touchBeganTime = 0;
    bool _cardsOnLeftPosition = true;
    // The frame from which a press hides the swipe hint; negative while it is not watched.
    std::int64_t slidingWatchFrom_ = -1;
    Engine::NotCopied<Rx::Disposable> _autoHintDelayDisposable;
    Engine::NotCopied<Rx::Disposable> _slidingHintDisposable;
    Engine::NotCopied<std::vector<Core::EventConnection>> serviceConnections_;
};

}  // namespace Tovak::BingoClient
