#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/AudioService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/haptics/IHapticService.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabCardItemView.h"
#include "liveops/views/pulltab/PullTabEventProgressBar.h"
#include "liveops/views/pulltab/PullTabMilestoneRewardView.h"
#include "liveops/views/pulltab/PullTabMilestoneTrack.h"
#include "liveops/views/pulltab/PullTabPartyBubble.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/pulltab/PullTabShopCardsSpriteController.h"
#include "liveops/views/pulltab/PullTabStripPicture.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/Sequence.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {
class BonusRewardPopUpView;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views {

// The pull-tab party's screen: the shop (a buy button per rarity priced for 1, 5 or 25 cards, with the
// stacks' pictures) and the reveal screen (one card at a time, its rows torn open), switched with a scale
// animation; the balance and the cards still to open around both. It waits for the event's configuration
// before it opens (an open asked earlier is done then), and closes when the fetch brings none or the event
// ends. A card change during a card's slide is done once the slide ends. The card views are built from the
// template's rows as the pop-up starts. Under the screens the milestone bar climbs with the points, beside
// the next milestone's reward; reached milestones are claimed (one chain at a time) and the last one opens
// the big reward pop-up, as a row's jackpot does. Main thread only.
class PullTabPartyPopupView : public Application::PullTabPartyPopupView {
public:
    enum class ScreenState { None = 0, Shop = 1, Reveal = 2 };

    static constexpr float SlideAnimationDuration = 0.4F;
    static constexpr float SlideDistance = 800;
    static constexpr float ScaleOutValue = 0.4F;
    static constexpr float ScreenScaleDuration = 0.25F;

    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _closeInfoButton;
    Engine::Ref<Engine::Label> _closeInfoText;
    Engine::Ref<Engine::Label> _balanceText;
    Engine::Ref<Engine::Label> _cardsLeftText;
    Engine::Ref<Engine::SceneObject> _infoPanel;
    Engine::Ref<Engine::Button> _buyCommonButton;
    Engine::Ref<Engine::Label> _buyCommonPriceText;
    Engine::Ref<Engine::Button> _buyRareButton;
    Engine::Ref<Engine::Label> _buyRarePriceText;
    Engine::Ref<Engine::Button> _buyGoldButton;
    Engine::Ref<Engine::Label> _buyGoldPriceText;
    Engine::Ref<Engine::Toggle> _1CardToggle;
    Engine::Ref<Engine::Toggle> _5CardsToggle;
    Engine::Ref<Engine::Toggle> _25CardsToggle;
    Engine::Ref<Engine::RectTransform> _cardsShopContainer;
    Engine::Ref<Engine::RectTransform> _cardsRevealContainer;
    // Each card view's object and its rows (each with a child "GRP_Strip" the paper covers), Common, Rare,
    // Gold.
    Engine::Ref<Engine::RectTransform> _commonCardView;
    Engine::Ref<Engine::RectTransform> _rareCardView;
    Engine::Ref<Engine::RectTransform> _goldCardView;
    std::vector<Engine::Ref<Engine::RectTransform>> _commonRows;
    std::vector<Engine::Ref<Engine::RectTransform>> _rareRows;
    std::vector<Engine::Ref<Engine::RectTransform>> _goldRows;
    Engine::Ref<PullTabShopCardsSpriteController> _cardShopCardsSpriteController;
    Engine::Ref<Application::EventIconTimerView> _timerView;
    Engine::Ref<Engine::Button> _showRewardBubbleButton;
    Engine::Ref<PullTabEventProgressBar> _milestoneProgressBar;
    Engine::Ref<PullTabMilestoneRewardView> _milestoneRewardView;
    Engine::Ref<PullTabPartyBubble> _mainRewardBubble;
    // The big reward pop-up, made under the pop-up on first use.
    std::shared_ptr<Engine::SceneTemplate> _jackpotRewardPopup;
    // The pause before the final milestone's pop-up, in seconds.
    float _milestoneRewardDelay = 1;

    // The haptics, the resources (the rows' tearing clip) and the audio service (whose sound group the
    // rows' tearing clip plays through, so it follows the player's sound switch) may be missing.
    void Init(std::shared_ptr<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
              std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Framework::IHapticService> hapticService,
              Di::Optional<Engine::Resources> resources, Di::Optional<Framework::AudioService> audioManager);
    using Level = Di::Level<PullTabPartyPopupView, Application::PullTabPartyPopupView>;
    using Injection = Di::Method<&PullTabPartyPopupView::Init>;
    using References = Engine::References<
        &PullTabPartyPopupView::_infoButton, &PullTabPartyPopupView::_closeInfoButton,
        &PullTabPartyPopupView::_closeInfoText, &PullTabPartyPopupView::_balanceText,
        &PullTabPartyPopupView::_cardsLeftText, &PullTabPartyPopupView::_infoPanel,
        &PullTabPartyPopupView::_buyCommonButton, &PullTabPartyPopupView::_buyCommonPriceText,
        &PullTabPartyPopupView::_buyRareButton, &PullTabPartyPopupView::_buyRarePriceText,
        &PullTabPartyPopupView::_buyGoldButton, &PullTabPartyPopupView::_buyGoldPriceText,
        &PullTabPartyPopupView::_1CardToggle, &PullTabPartyPopupView::_5CardsToggle,
        &PullTabPartyPopupView::_25CardsToggle, &PullTabPartyPopupView::_cardsShopContainer,
        &PullTabPartyPopupView::_cardsRevealContainer, &PullTabPartyPopupView::_commonCardView,
        &PullTabPartyPopupView::_rareCardView, &PullTabPartyPopupView::_goldCardView,
        &PullTabPartyPopupView::_commonRows, &PullTabPartyPopupView::_rareRows,
        &PullTabPartyPopupView::_goldRows, &PullTabPartyPopupView::_cardShopCardsSpriteController,
        &PullTabPartyPopupView::_timerView, &PullTabPartyPopupView::_showRewardBubbleButton,
        &PullTabPartyPopupView::_milestoneProgressBar, &PullTabPartyPopupView::_milestoneRewardView,
        &PullTabPartyPopupView::_mainRewardBubble>;

    void Open() override;

    void RefreshUI();
    void TransitionScreen(ScreenState target);
    void RebuildCards();
    void BuyCards(Api::PullTabCardRarity rarity);
    void SetSelectedAmount(int amount);
    void UpdateCardPrices();
    void UpdateBuyButtonsInteractability();
    void UpdateBalance();
    void UpdateCardsLeftText();
    // The milestone step of a refresh: reached milestones claimed, the bar from the points last drawn.
    void UpdateMilestoneProgress();
    // The big reward pop-up for a row's jackpot (no index) or the final milestone, whose collect then
    // collects that milestone.
    void ShowRewardPopup(const std::vector<Api::RewardItem>& payout, std::optional<int> milestoneIndex);
    // The bubble of the rewards still to win for 5 s, or hidden when it shows.
    void ShowMainRewardBubble();

    bool IsInitialized() const { return isInitialized_; }
    ScreenState Screen() const { return screenState_; }
    ScreenState TargetScreen() const { return targetScreenState_; }
    const std::string& CurrentCardId() const { return currentCardId_; }
    int SelectedAmount() const { return selectedAmount_; }
    int Rebuilds() const { return rebuilds_; }
    Application::BonusRewardPopUpView* JackpotRewardPopUp() const { return *_jackpotRewardPopupInstance; }
    // The card view of the rarity (Common, Rare, Gold); null before the pop-up has started.
    PullTabCardItemView* CardView(Api::PullTabCardRarity rarity) const;
    // The row views of the rarity's card, from the first.
    std::vector<PullTabRowItemView*> RowViews(Api::PullTabCardRarity rarity) const;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    // A row's paper, its bend and its view, and the card view over the rows.
    struct CardParts {
        struct RowParts {
            std::unique_ptr<PullTabStripPicture> strip;
            std::unique_ptr<PullTabBoneController> bender;
            std::unique_ptr<PullTabRowItemView> view;
            // The completion effect's pictures, where the row has them.
            Engine::SceneObject* rainbow = nullptr;
            Engine::Image* strike = nullptr;
            Engine::RectTransform* check = nullptr;
        };
        std::vector<std::unique_ptr<RowParts>> rows;
        std::unique_ptr<PullTabCardItemView> card;
    };

    void BuildCardViews();
    void OpenNow();
    void OnEventConfigChanged();
    void OnInitializationComplete();
    void StartIntroduction();
    void UpdateContainerVisibility();
    void ShowCardView(int viewIndex, const std::string& cardId, const Api::PullTabCard& card);
    void HideCardViews();
    void FinishSlide(int targetIndex);
    int ActiveCardViewIndex() const;
    static int ViewIndexOf(Api::PullTabCardRarity rarity);
    Engine::Button* BuyButton(int viewIndex) const;
    Engine::Label* PriceText(int viewIndex) const;
    void OnTap(Engine::Button* button, std::function<void()> action);
    void PlaySound(Framework::AudioItem item);
    void SetLoading(bool active);
    void SetupMilestoneTrack();
    // Draws the completion effect of each row of the card on show.
    void DrawRowEffects();

    std::shared_ptr<Application::IPullTabPartyViewModel> _pullTabPartyViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _loadingScreenViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Framework::IHapticService> _hapticService;
    std::shared_ptr<Engine::Resources> _resources;
    std::shared_ptr<Framework::AudioService> _audioManager;
    Engine::NotCopied<std::unique_ptr<PullTabMilestoneTrack>> track_;
    Engine::NotCopied<Application::BonusRewardPopUpView*> _jackpotRewardPopupInstance;
    Engine::NotCopied<std::vector<std::unique_ptr<CardParts>>> cards_;
    std::array<Engine::Vector2, 3> _originalCardPositions{};
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Tween::Sequence> _cardTransitionSequence;
    Engine::NotCopied<Tween::Sequence> _screenTransitionSequence;
    Engine::NotCopied<Rx::SerialDisposable> configFetch_;
    Engine::NotCopied<Rx::SerialDisposable> purchase_;
    Engine::NotCopied<Rx::SerialDisposable> pendingRewards_;
    int selectedAmount_ = 1;
    bool isPurchaseInProgress_ = false;
    bool isInitialized_ = false;
    bool pendingOpen_ = false;
    bool pendingCardRebuild_ = false;
    bool cardSliding_ = false;
    bool screenSwitching_ = false;
    bool destroyed_ = false;
    std::string currentCardId_;
    ScreenState screenState_ = ScreenState::None;
    ScreenState targetScreenState_ = ScreenState::None;
    int rebuilds_ = 0;
};

}  // namespace Tovak::Views
