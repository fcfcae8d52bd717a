#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/contracts/IAutoBuyService.h"
#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/BuyCardsPlayerData.h"
#include "bingo/views/PullTabTokensView.h"
#include "bingo/views/purchase/CardIconsView.h"
#include "bingo/views/purchase/MultiplierBuyCardsView.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/MultiplierBigWinTypeGraphicsData.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/ColorBlock.h"
#include "platform/rx/Disposable.h"
#include "room/contracts/IShowViewModel.h"
#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::BingoClient {

// The services the purchase panel works with, injected together.
struct BuyCardsServices {
    std::shared_ptr<Framework::IKeyValueStorage> preferences;
    std::shared_ptr<IBingoPopUpViewModel> bingoPopUps;
    std::shared_ptr<Application::IPlayerViewModel> player;
    std::shared_ptr<Application::IPostTutorialService> postTutorial;
    std::shared_ptr<IMultiplierCardsService> multiplier;
    std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps;
    std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreen;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUps;
    std::shared_ptr<Application::IShowViewModel> show;
    std::shared_ptr<Application::IFeaturesUnlockService> featuresUnlock;
    // Null while no buddy is bound: off, factor 1.
    std::shared_ptr<IBingoBuddyViewModel> buddy;
    std::shared_ptr<Application::IMomentsViewModel> moments;
    std::shared_ptr<Application::ICollectionsService> collections;
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    std::shared_ptr<Application::IPartnersViewModel> partners;
    std::shared_ptr<IAutoBuyService> autoBuy;
    std::shared_ptr<Application::IPullTabPartyViewModel> pullTabParty;
    std::shared_ptr<Application::IEventService> events;
    // Null without the room's slots: the cards' place is never covered.
    std::shared_ptr<SlotClient::ICardsPlaceCover> cardsPlaceCover;
};

// The card purchase panel of a bingo room: the package on offer stepped with minus and plus, its price at
// the bet multiplier (with the picker inside) and the buddy's factor, Play to buy for the round the round
// engine chooses (held: automatic buying on), the offered icons flying to the bought row, and the collection
// and moments badges by the meter's position. Its animator's integer "state" is 0 hidden, 1 buying, 2 shown;
// bool "isBuddy" shows the buddy's part.
class BuyCardsView final : public ABingoView {
public:
    enum class ItemState { Off = 0, Unlock = 1, GreyedOut = 2, Colored = 3, Animated = 4 };
    using BadgeTable = std::array<ItemState, 9>;
    static constexpr double CardsFlyDuration = 1.2;
    static constexpr float BigWinColorDuration = 1;

    void Init(std::shared_ptr<Framework::IKeyValueStorage> preferences,
              std::shared_ptr<IBingoPopUpViewModel> bingoPopUps,
              std::shared_ptr<Application::IPlayerViewModel> player,
              std::shared_ptr<Application::IPostTutorialService> postTutorial,
              std::shared_ptr<IMultiplierCardsService> multiplier,
              std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUps,
              std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreen,
              std::shared_ptr<Framework::IOverlayPopUpViewModel> overlayPopUps,
              std::shared_ptr<Application::IShowViewModel> show,
              std::shared_ptr<Application::IFeaturesUnlockService> featuresUnlock,
              Di::Optional<IBingoBuddyViewModel> buddy,
              std::shared_ptr<Application::IMomentsViewModel> moments,
              std::shared_ptr<Application::ICollectionsService> collections,
              std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<Application::IPartnersViewModel> partners,
              std::shared_ptr<IAutoBuyService> autoBuy,
              std::shared_ptr<Application::IPullTabPartyViewModel> pullTabParty,
              std::shared_ptr<Application::IEventService> events,
              Di::Optional<SlotClient::ICardsPlaceCover> cardsPlaceCover);
    using Level = Di::Level<BuyCardsView, ABingoView>;
    using Injection = Di::Method<&BuyCardsView::Init>;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CardIconsView> _cardsIcons;
    Engine::Ref<CardIconsView> _buyCardsIcons;
    Engine::Ref<MultiplierBuyCardsView> _multiplier;
    // The meter's group: shown only while the bet multiplier has more than one value to show on it, and the
    // room's slot buttons leave it its place.
    Engine::Ref<Engine::SceneObject> _meter;
    // The band under the cost row holds the room's slot buttons between rounds. Without the meter, the
    // panel's foot (Play, the automatic-buying button and its hint) rises `_meterlessLift` to that band's
    // foot and the panel's back pieces lose as much at their bottom; with the meter and the slot buttons
    // shown, the picker drops `_pickerDrop` under the band into the meter's place, the meter and the badges
    // hidden meanwhile.
    float _meterlessLift = 0;
    float _pickerDrop = 0;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _panelBacks;
    Engine::Ref<Engine::Transform> _meterArrow;
    std::vector<float> _arrowRotations;
    float _arrowAnimDuration = 1;
    Engine::Ref<Framework::SpriteRendererButton> _cardsBuyMinusButton;
    Engine::Ref<Framework::SpriteRendererButton> _cardsBuyPlusButton;
    Engine::Ref<Framework::SpriteRendererLongPressButton> _playButton;
    Engine::Ref<Engine::SceneObject> _autoBuyText;
    Engine::Ref<Framework::SpriteRendererButton> _autoBuyActiveButton;
    Engine::Ref<Engine::WorldText> _packageCardsAmount;
    Engine::Ref<Engine::WorldText> _packageCost;
    Engine::Ref<Engine::WorldText> _playText;
    Engine::Ref<Engine::WorldText> _playTextAutoBuy;
    // The graphics of each win type, shown while the current multiplier's win type is theirs.
    std::vector<Framework::MultiplierBigWinTypeGraphicsData> _bigWinLabels;
    Engine::Ref<Engine::SceneObject> _bigWinFrame;
    Engine::Ref<Engine::SpriteRenderer> _bigWinBackground;
    Engine::Ref<Engine::SpriteRenderer> _bigWinBackgroundAdditive;
    std::vector<Engine::Color> _bigWinBackgroundColors;
    Engine::Ref<Engine::Animator> _silverAnimalAnimator;
    Engine::Ref<Engine::Animator> _goldAnimalAnimator;
    Engine::Ref<Engine::Animator> _basicPackAnimator;
    Engine::Ref<Engine::Animator> _goldPackAnimator;
    Engine::Ref<Engine::Animator> _acePackAnimator;
    Engine::Ref<Engine::SceneObject> _partnersTokensView;
    Engine::Ref<Engine::WorldText> _partnersTokensCount;
    Engine::Ref<PullTabTokensView> _pullTabTokensView;
    // The event items a bought package collects while an item-collecting event runs.
    Engine::Ref<Engine::SceneObject> _bingoQuestItemsView;
    Engine::Ref<Engine::WorldText> _bingoQuestItemsCount;
    using References = Engine::References<
        &BuyCardsView::_animator, &BuyCardsView::_cardsIcons, &BuyCardsView::_buyCardsIcons,
        &BuyCardsView::_multiplier, &BuyCardsView::_meter, &BuyCardsView::_panelBacks,
        &BuyCardsView::_meterArrow, &BuyCardsView::_cardsBuyMinusButton, &BuyCardsView::_cardsBuyPlusButton,
        &BuyCardsView::_playButton, &BuyCardsView::_autoBuyText, &BuyCardsView::_autoBuyActiveButton,
        &BuyCardsView::_packageCardsAmount, &BuyCardsView::_packageCost, &BuyCardsView::_playText,
        &BuyCardsView::_playTextAutoBuy, &BuyCardsView::_bigWinLabels, &BuyCardsView::_bigWinFrame,
        &BuyCardsView::_bigWinBackground, &BuyCardsView::_bigWinBackgroundAdditive,
        &BuyCardsView::_silverAnimalAnimator, &BuyCardsView::_goldAnimalAnimator,
        &BuyCardsView::_basicPackAnimator, &BuyCardsView::_goldPackAnimator, &BuyCardsView::_acePackAnimator,
        &BuyCardsView::_partnersTokensView, &BuyCardsView::_partnersTokensCount,
        &BuyCardsView::_pullTabTokensView, &BuyCardsView::_bingoQuestItemsView,
        &BuyCardsView::_bingoQuestItemsCount>;

    static const BadgeTable _silverAnimalAnimation;
    static const BadgeTable _goldAnimalAnimation;
    static const BadgeTable _basicPackAnimation;
    static const BadgeTable _goldPackAnimation;
    static const BadgeTable _acePackAnimation;

    // Buys the package on offer, as the Play button does.
    void OnCardAutoBuy();
    // The guide's first purchase: offers package position 1.
    void PostFtueCardBuyHighlight();
    static void SetAnimationState(Engine::Animator* animator, ItemState state);

    void OnCardBuy(int index);
    void SelectPackage(int index);
    int SelectedPackageIndex() const { return _selectedPackageIndex; }
    bool IsPurchaseInProgress() const { return _purchaseInProgress; }
    bool IsShown() const { return _active; }
    // The meter's position: the multiplier's, within the arrow's angles; -1 without angles.
    int CurrentMeterPosition() const;
    // b x c x m of the offered package: what Play spends.
    std::int64_t Price() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int PackageCount() const;
    std::int64_t BuddyFactor() const;
    bool IsBuddyOn() const;
    void SubscribeToRound();
    void SubscribeToButtons();
    void OnCardsReset();
    void SetLayoutActive(bool active);
    void SetLayoutState(bool active);
    void UpdatePackage();
    void UpdateGraphics();
    // Lays the foot out for the meter and the room's slot buttons as they are now.
    void LayOutFoot();
    bool MeterShown() const;
    void ShowBigWinLabel();
    void UpdateCost();
    bool IsItemCollectingEventActive() const;
    bool IsEnoughBingoCredits(int index);
    bool IsValidPurchase(int index);
    void BuyLateJoinConfirmed(int index, bool waitForNextRound, bool selectionMade);
    void SendLateRoundJoin(bool waited);
    void PurchasePackage(int index, bool nextRound, bool silent);
    void OnPurchaseFailed();
    void AnimateCardsFly(int index);
    void PutIconsBack();
    void OnRoundFinished();
    void OnBingoBuddyStateChanged();
    void CheckFeatureUnlock(Framework::FeaturesUnlockSteps step);
    void UpdateLevel();
    void SetBadgesState();
    void HideAllBadges();
    void OnMultiplierUnlock();
    bool IsAutoBuyOn() const;
    void UpdateAutoBuyButtonStates();
    void EnableAutoBuy(const std::string& trigger);
    void DisableAutoBuy(const std::string& trigger);
    bool CheckAndHandleInsufficientCredits();
    void SendPackageChangedAnalytics(bool wasRaised);
    bool MultiplierFeatureJustUnlocked() const;
    void Later(Rx::Disposable disposable) { DisposeOnDestroy().Add(std::move(disposable)); }
    void MoveBoughtCardsRow();
    void ShowBoughtRow(bool shown);
    // The round's start (its first ball, its count of bingos left) or its end: the row, flying or landed,
    // goes when its cards are that round's; cards bought for the round after it stay.
    void TakeBoughtRowFor(const std::optional<std::string>& round);
    bool BoughtRowIsFor(const std::optional<std::string>& round) const;
    bool CardsPlaceCovered() const;
    void OnCardsPlaceCovered(bool covered);

    BuyCardsServices services_;
    // How far the foot stands raised and the picker dropped now.
    float footLift_ = 0;
    float pickerDrop_ = 0;
    int _selectedPackageIndex = 0;
    bool _purchaseInProgress = false;
    bool _active = false;
    BuyCardsPlayerData _buyCardsData;
    Engine::ColorBlock _playButtonColors;
    Engine::ColorBlock _playButtonDisabledColors;
    Engine::Ref<Engine::Transform> _buyCardsIconsParent;
    // The bought cards' row once moved out of the panel's sorting group (destroyed with the view).
    Engine::Ref<Engine::SceneObject> movedBoughtRow_;
    // The bought cards' row stands for bought cards (it shows unless the cards' place is covered).
    bool boughtRowWanted_ = false;
    // Counts the row's hidings, so that a flight whose round started while it flew lands without the row.
    int boughtRowHidings_ = 0;
    // Whose cards the row stands for: those bought in the round then running (`next`: for the round after
    // it); set as a purchase starts, kept from its flight on.
    struct BoughtRound {
        std::string whileRound;
        bool next = false;
    };
    std::optional<BoughtRound> purchaseRound_;
    std::optional<BoughtRound> boughtRowRound_;
    Engine::NotCopied<Rx::Disposable> _updateLevelDisposable;
    Engine::NotCopied<Rx::Disposable> packageUpdate_;
    Engine::NotCopied<Rx::Disposable> waitForIdle_;
    Engine::NotCopied<Rx::Disposable> unlockBadges_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    // The room's loading screen is up (the panel starts under it); the guided round's panel has been offered.
    bool loadingScreenUp_ = true;
    bool offeredWhileGuided_ = false;
};

}  // namespace Tovak::BingoClient
