#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"
#include "bingo/contracts/ICardViewRound.h"
#include "bingo/views/ASimpleCardView.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/cells/CardColumnView.h"
#include "bingo/views/cells/CardMultiplierView.h"
#include "bingo/views/cells/CardPlaceView.h"
#include "bingo/views/cells/EggBingoView.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class CellPrize;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// One interactive bingo card of the round screen: its cells, column letters, bingo button and result
// overlays (good bingo with place and win multiplier, jackpot, bad bingo, the bad-bingo lock with its
// countdown). Taps become daub and bingo requests to the round; the card redraws itself from the events of
// the card model it is bound to. Before a model is bound it shows a client-made card. A buddy's card
// ignores taps. A collection item on a cell lands on it as a pet, holding the cards panel still for a
// second. A cell index outside the card is logged and answers nothing.
class CardView : public ASimpleCardView<CardCellView> {
public:
    CardView() = default;
    CardView(const CardView& other);
    ~CardView() override;

    // Set by the template.
    std::vector<Engine::Ref<CardColumnView>> _cardLetters;
    Engine::Ref<Engine::Animator> _goodBingoAnimation;
    Engine::Ref<Engine::SceneObject> _badBingoAnimation;
    Engine::Ref<Engine::SceneObject> _antiBadBingo;
    Engine::Ref<Engine::WorldText> _antiBadBingoTimer;
    Engine::Ref<Engine::SceneObject> _watchOutBadBingoAnimation;
    Engine::Ref<CardPlaceView> _cardPlace;
    Engine::Ref<CardPlaceView> _jackpotPlace;
    Engine::Ref<Engine::Animator> _bingoButtonAnimation;
    Engine::Ref<Framework::SpriteRendererButton> _bingoButton;
    Engine::Ref<Engine::Animator> _jackpotBingoAnimation;
    Engine::Ref<CardMultiplierView> _cardMultiplierView;
    std::vector<Engine::Ref<EggBingoView>> _eggViews;
    Engine::Ref<Engine::SceneObject> _cardRewardsContainer;
    Engine::Ref<Engine::SceneObject> _petCardRewardContainer;
    Engine::Ref<Engine::SceneObject> _eggCardRewardContainer;
    // The collection card of the reward area.
    Engine::Ref<Engine::SpriteRenderer> _petCardRewardSprite;
    Engine::Ref<Engine::Transform> _bingoQuestRoot;
    // The partners event's token mark and the pull-tab party's ticket mark.
    Engine::Ref<Engine::SceneObject> _partnersTokenView;
    Engine::Ref<Engine::SceneObject> _pullTabTokenView;
    // Placed on the cell of the card's golden-ball prize.
    std::shared_ptr<Engine::SceneTemplate> _goldenBallTemplate;
    // Placed on the cell of the card's event-item prize, or at the quest spot while a bingo quest runs.
    std::shared_ptr<Engine::SceneTemplate> _eventItemTemplate;
    using Level = Di::Level<CardView, ASimpleCardView<CardCellView>>;
    using References = Engine::References<
        &CardView::_cardLetters, &CardView::_goodBingoAnimation, &CardView::_badBingoAnimation,
        &CardView::_antiBadBingo, &CardView::_antiBadBingoTimer, &CardView::_watchOutBadBingoAnimation,
        &CardView::_cardPlace, &CardView::_jackpotPlace, &CardView::_bingoButtonAnimation,
        &CardView::_bingoButton, &CardView::_jackpotBingoAnimation, &CardView::_cardMultiplierView,
        &CardView::_eggViews, &CardView::_cardRewardsContainer, &CardView::_petCardRewardContainer,
        &CardView::_eggCardRewardContainer, &CardView::_petCardRewardSprite, &CardView::_bingoQuestRoot,
        &CardView::_partnersTokenView, &CardView::_pullTabTokenView>;

    void Init(std::shared_ptr<ICardViewRound> round,
              std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
              std::shared_ptr<Application::IPostTutorialService> postTutorial,
              std::shared_ptr<Application::ICollectionsService> collections,
              std::shared_ptr<Application::IPartnersViewModel> partners,
              std::shared_ptr<Application::IEventService> events,
              std::shared_ptr<Di::Instantiator> instantiator,
              std::shared_ptr<Application::IPullTabPartyViewModel> pullTabParty);
    using Injection = Di::Method<&CardView::Init>;

    void BindToCardModel(std::shared_ptr<ICardViewModel> cardModel) override;
    void DisposeCardModelBinding() override;
    void UpdateCell(int cellIndex) override;
    void UpdateCard() override;
    // Unbinds and clears the card.
    void ResetCard() override;
    void UpdateCardPlace(int place);
    void UpdateBingoButton();
    void HighlightBingoButton(bool on);
    Rx::Observable<Rx::Unit> AnimateItemClaim(int cellIndex);
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int cellIndex, Api::ItemId item);
    // Null for an index outside the card.
    Engine::Transform* GetCardCellTransform(int cellIndex) const;
    // The origin for an index outside the card.
    Engine::Vector3 GetCardCellWorldPosition(int cellIndex) const;
    void SetCellSpritesOrder(int cellIndex);
    void ResetCellsSpritesOrder();
    Engine::Transform* BingoQuestRoot() const { return _bingoQuestRoot.Get(); }
    // Places the golden ball as a card redraw does, hidden.
    void SpawnGoldenBall();
    void HideGoldenBall();
    // The placed golden ball; null when the card has none.
    Engine::SceneObject* GoldenBall() const { return _goldenBall.Get(); }
    void HideItemCollection();
    // The placed event item; null when there is none.
    Engine::SceneObject* EventItem() const { return _eventItem.Get(); }

    const std::shared_ptr<ICardViewModel>& CardViewModel() const { return _cardViewModel; }
    // The art of the collection whose pet the card shows; null before it arrives.
    const std::shared_ptr<const Application::CollectionSpriteCollectionItemData>& CollectionData() const {
        return _collectionData;
    }
    CardCellView* Cell(int cellIndex) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool ValidCell(int cellIndex, const char* caller) const;
    void DrawPlaceholderCard();
    void OnCellClick(int cellIndex);
    void OnBingoClick();
    void UpdateCardState();
    void UpdateColumn(int cellIndex);
    void UpdateBadBingoDenied();
    void SetButtonInteractable(bool interactable);
    bool ButtonInteractable() const;
    CardColumnView* LetterOf(int cellIndex) const;
    // The golden ball on its prize's cell; the prize, or null when the card has none.
    const Api::CellPrize* UpdateGoldenBall();
    // The instance of the template on the cell of the first prize of the item while that cell is open;
    // hidden once it is daubed, destroyed without such a prize. The prize, or null.
    const Api::CellPrize* UpdatePrizeItem(Api::ItemId item,
                                          const std::shared_ptr<Engine::SceneTemplate>& source,
                                          Engine::Ref<Engine::SceneObject>& instance);
    void ShowEventItem();
    void UpdateRoundMarks();
    void ShowDaubXp(const Framework::DaubXpReward& reward);
    // The guided first round's hooks on a called, undaubed cell.
    void GuideNumberCalled(CardCellView& cell, int number);
    void PostFtueManualModeNumberCalled(CardCellView& cell);
    void UpdateItem(Engine::SceneTemplate& source, Engine::Transform& parent,
                    Engine::Ref<Engine::SceneObject>& instance);

    // What a collection item on one cell has under way.
    struct CollectionLanding {
        Rx::Disposable fetch;
        // The wait for the item to reach the card.
        Core::EventConnection landed;
        // A second after the landing.
        Rx::Disposable followUp;
        // The pet's collect a second after a landing on a collected cell.
        Rx::Disposable collect;
        // The collection's art with its retries.
        Rx::Disposable art;
    };
    // The collection flow of a cell whose prize carries a collection item.
    void UpdateCollectionItem(int cellIndex, const Api::CellPrize& prize);
    void CollectionFetched(int cellIndex, const Api::CellPrize& prize);
    void StartCollectionLanding(int cellIndex, const Api::CellPrize& prize, bool daubed);
    void CollectionItemLanded(int cellIndex, const Api::CellPrize& prize, bool daubed);
    void ShowCollectionPet(int cellIndex, const Api::CellPrize& prize);
    void LoadCollectionArt(int cellIndex, const Api::CellPrize& prize, Engine::Ref<CardCellPetAnimation> pet);
    void ReleaseSwipeLock();
    // Ends every landing, gives the swipe lock back and lets the collection's art go.
    void DisposeCollectionLandings();

    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    std::shared_ptr<Application::IPostTutorialService> postTutorial_;
    std::shared_ptr<Application::ICollectionsService> collections_;
    std::shared_ptr<Application::IPartnersViewModel> partners_;
    std::shared_ptr<Application::IEventService> events_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    std::shared_ptr<Application::IPullTabPartyViewModel> pullTabParty_;
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> _collectionData;
    Engine::NotCopied<std::map<int, CollectionLanding>> collectionLandings_;
    // This card set the collections' swipe lock and has not released it yet.
    bool swipeLockHeld_ = false;
    Engine::Ref<Engine::SceneObject> _goldenBall;
    Engine::Ref<Engine::SceneObject> _eventItem;
    // Called numbers of the first card remembered while the guide is before its daub step.
    std::vector<int> _postFtuePreviousNumbers;
    // A guided daub hook was set this frame.
    bool _daubHeld = false;
    bool _roundStarted = false;
    bool _hasCollection = false;
    // A refused bad bingo's warning shows nothing more for 3 seconds.
    bool badBingoDeniedBlocked_ = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> modelConnections_;
    Engine::NotCopied<std::unique_ptr<Rx::CompositeDisposable>> _disposeWithCardModelBinding;
    Engine::NotCopied<std::vector<Core::EventConnection>> cellConnections_;
    Engine::NotCopied<Core::EventConnection> bingoClick_;
    Engine::NotCopied<std::vector<Core::EventConnection>> serviceConnections_;
    Engine::NotCopied<Rx::Disposable> _badBingoDeniedDisposable;
    Engine::NotCopied<Rx::Disposable> jackpotDelay_;
    Engine::NotCopied<Rx::Disposable> buttonHighlightDelay_;
};

}  // namespace Tovak::BingoClient
