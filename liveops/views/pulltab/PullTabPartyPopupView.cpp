/*
 * Runs the pull-tab party pop-up: it builds the card views with their tearable rows, fetches the
 * event configuration, and switches between a shop screen and a reveal screen. Taps go to the view
 * model, and its CardsChanged and EventConfigChanged signals lead back to RefreshUI, which redraws
 * from the view model's current state. Common, rare and gold parts share the indexes 0, 1 and 2,
 * so the small arrays built throughout must keep that order. Open waits for the configuration to
 * arrive. Screen switches and card slides are tween sequences guarded by flags, and OnDestroy
 * kills both before it drops the connections and subscriptions.
 */
#include "liveops/views/pulltab/PullTabPartyPopupView.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "economy/contracts/popups/ARewardItemView.h"
#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/audio/AudioService.h"
#include "framework/contracts/AudioItem.h"
#include "framework/haptics/IHapticService.h"
#include "framework/logging/Log.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabCardItemView.h"
#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "liveops/views/pulltab/PullTabPartyCards.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/pulltab/PullTabStripPicture.h"
#include "liveops/views/pulltab/PullTabStripTouchArea.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ui/RectTransformTweens.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views {
namespace {

constexpr int StripSegments = 8;
constexpr Engine::Color StripColour = Engine::Color::FromBytes(0xF2, 0x9B, 0x38);
// Indexed by card view, so the order must agree with ViewIndexOf: common 0, rare 1, gold 2. Prices
// and buy buttons look their rarity up here, and a swapped entry would show or sell the wrong
// card.
constexpr Api::PullTabCardRarity Rarities[] = {Api::PullTabCardRarityCommon, Api::PullTabCardRarityRare,
                                               Api::PullTabCardRarityGold};

// A long item name set smaller, so that it keeps to its box's width.
void FitWidth(Engine::Label& label, float size) {
    // The full size is set before measuring, because the preferred width depends on the size the
    // label has now. Without this a label shrunk for an earlier, longer name would be measured
    // small.
    label.SetFontSize(size);
    const float room = label.Object().TransformAs<Engine::RectTransform>().Rect().width;
    const float width = label.PreferredWidth();
    // Shrinks in proportion and never enlarges: at size 40, with room for 200 and a preferred
    // width of 250, the size becomes 40 * 200 / 250 = 32. The test for a width above zero keeps
    // the division valid for empty text.
    if (width > room && width > 0) {
        label.SetFontSize(size * room / width);
    }
}

// A symbol's name as the rewards name it ("Bingo Credits", "Power-Ups"), the item's own for one they do not.
std::string SymbolName(Api::ItemId item) {
    const std::optional<std::string_view> description = Application::ARewardItemView::DescriptionOf(item);
    return description && !description->empty() ? std::string(*description)
                                                : Api::ItemIdExtensions::Name(item);
}

// Writes a row's symbols into its "TMP_Amount_i" and "TMP_Name_i" labels, where the row has them.
std::function<void(const Api::PullTabRow&)> SymbolDrawer(Engine::SceneObject& row) {
    // Raw pointers to labels owned by the scene. The drawer returned below keeps them, so it must
    // not be called once the row's objects are gone.
    std::vector<std::pair<Engine::Label*, Engine::Label*>> labels;
    for (int index = 0; index < 3; ++index) {
        Engine::SceneObject* amount =
            row.Find("IMG_Symbol_" + std::to_string(index) + "/TMP_Amount_" + std::to_string(index));
        Engine::SceneObject* name = row.Find("TMP_Name_" + std::to_string(index));
        if (amount != nullptr && name != nullptr) {
            labels.emplace_back(amount->GetComponent<Engine::Label>(), name->GetComponent<Engine::Label>());
        }
    }
    // A row without symbol labels gets an empty function, not a drawer that does nothing, so the
    // result can be tested.
    if (labels.empty()) {
        return {};
    }
    // The designed size is read once, before any drawing. Reading it inside the drawer would pick
    // up a size already reduced by FitWidth, and names would get smaller with each card bound.
    const float nameSize = labels.front().second != nullptr ? labels.front().second->FontSize() : 0;
    return [labels, nameSize](const Api::PullTabRow& data) {
        for (std::size_t index = 0; index < labels.size(); ++index) {
            // A row with fewer symbols than labels still writes the remaining labels: with two
            // symbols and three labels, the third shows "?" and no name. This also clears what an
            // earlier card left there.
            const bool known = static_cast<int>(index) < data.symbols_size();
            // The default instance stands in for a missing symbol so that the reference is valid
            // either way. Its fields are not read, since both uses below test known first.
            const auto& symbol =
                known ? data.symbols(static_cast<int>(index)) : Api::RewardItem::default_instance();
            if (labels[index].first != nullptr) {
                labels[index].first->SetText(known ? std::to_string(symbol.amount()) : "?");
            }
            if (Engine::Label* name = labels[index].second) {
                name->SetText(known ? SymbolName(symbol.item_id()) : "");
                FitWidth(*name, nameSize);
            }
        }
    };
}

}  // namespace

void PullTabPartyPopupView::Init(
    std::shared_ptr<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
    std::shared_ptr<Di::Instantiator> instantiator, Di::Optional<Framework::IHapticService> hapticService,
    Di::Optional<Engine::Resources> resources, Di::Optional<Framework::AudioService> audioManager) {
    _pullTabPartyViewModel = std::move(pullTabPartyViewModel);
    _loadingScreenViewModel = std::move(loadingScreenViewModel);
    _instantiator = std::move(instantiator);
    _hapticService = std::move(hapticService);
    _resources = std::move(resources);
    _audioManager = std::move(audioManager);
}

int PullTabPartyPopupView::ViewIndexOf(Api::PullTabCardRarity rarity) {
    switch (rarity) {
        case Api::PullTabCardRarityGold:
            return 2;
        case Api::PullTabCardRarityRare:
            return 1;
        // Common and any rarity not named above use the first view, so the result stays within 0
        // to 2 and can index the three-element arrays without a check.
        default:
            return 0;
    }
}

PullTabCardItemView* PullTabPartyPopupView::CardView(Api::PullTabCardRarity rarity) const {
    const auto index = static_cast<std::size_t>(ViewIndexOf(rarity));
    // Null until BuildCardViews has filled the list, so a caller that asks before OnStart must be
    // ready for it.
    return index < cards_->size() ? (*cards_)[index]->card.get() : nullptr;
}

std::vector<PullTabRowItemView*> PullTabPartyPopupView::RowViews(Api::PullTabCardRarity rarity) const {
    std::vector<PullTabRowItemView*> views;
    const auto index = static_cast<std::size_t>(ViewIndexOf(rarity));
    if (index < cards_->size()) {
        for (const auto& row : (*cards_)[index]->rows) {
            views.push_back(row->view.get());
        }
    }
    // Holds only the rows that were assigned in the scene, in their order. An unassigned row
    // leaves no gap, so a position here can differ from the row's number on the card.
    return views;
}

void PullTabPartyPopupView::BuildCardViews() {
    const std::vector<Engine::Ref<Engine::RectTransform>>* rowSets[] = {&_commonRows, &_rareRows, &_goldRows};
    const char* names[] = {"CommonCardView", "RareCardView", "GoldCardView"};
    for (std::size_t index = 0; index < 3; ++index) {
        auto parts = std::make_unique<CardParts>();
        std::vector<PullTabCardItemView::RowSlot> slots;
        for (const Engine::Ref<Engine::RectTransform>& rowRect : *rowSets[index]) {
            if (!rowRect) {
                // An unassigned row still takes an empty slot, so that later slots keep their row
                // numbers. With the second of three rows missing, the card gets three slots while
                // parts->rows holds two.
                slots.push_back({});
                continue;
            }
            auto row = std::make_unique<CardParts::RowParts>();
            Engine::SceneObject* stripObject = rowRect->Object().Find("GRP_Strip");
            // A row without a "GRP_Strip" child is its own strip: the picture, the touch area and
            // the drag width then all use the row's rectangle.
            Engine::RectTransform& stripRect =
                stripObject != nullptr ? stripObject->TransformAs<Engine::RectTransform>() : *rowRect;
            row->strip = std::make_unique<PullTabStripPicture>(stripRect, StripSegments, StripColour);
            PullTabConfig config;
            // The bender moves the bones of the picture made just above, so the picture has to
            // exist first. Both live in the same RowParts.
            config.Bones = row->strip->Bones();
            row->bender = std::make_unique<PullTabBoneController>(std::move(config));
            // The controller is created directly and not as a scene component, so its start-up
            // calls are made here, before the row view receives it.
            row->bender->OnCreated();
            row->bender->Start();
            row->view = std::make_unique<PullTabRowItemView>(
                _pullTabPartyViewModel, std::make_unique<PullTabDragHandler>(stripRect.Rect().width, 1),
                *row->bender);
            row->view->SetPopupReference(this);
            row->view->Init(_hapticService, AudioService, _resources);
            auto& tearSource = rowRect->Object().GetOrAddComponent<Engine::AudioSource>();
            if (_audioManager != nullptr) {
                tearSource.SetOutputAudioMixerGroup(_audioManager->mainSoundsGroup);
            }
            row->view->SetTearAudio(&tearSource);
            if (Engine::SceneObject* reward = rowRect->Object().Find("GRP_Reward")) {
                row->view->SetRewardView(reward->GetComponent<Application::RewardView>());
            }
            // The engine's drags on the strip reach the row's handler in the strip's own units.
            Engine::SceneObject& touchObject = stripRect.Object();
            // Adds an image only where the strip has none. Its alpha is 0, so the strip looks the
            // same as before.
            if (touchObject.GetComponent<Engine::Image>() == nullptr) {
                touchObject.AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 0));
            }
            // The touch area is given the handler's address and not its ownership. The handler
            // belongs to the row's view, so replacing that view means setting a new handler here
            // too.
            touchObject.AddComponent<PullTabStripTouchArea>().SetHandler(&row->view->DragHandler());
            Engine::SceneObject& rowObject = rowRect->Object();
            // The rainbow, strike and check are optional: whatever is not found stays null, and
            // DrawRowEffects tests for it on each pass.
            row->rainbow = rowObject.Find("IMG_Rainbow");
            if (Engine::SceneObject* strike = rowObject.Find("IMG_Strike")) {
                row->strike = strike->GetComponent<Engine::Image>();
            }
            if (Engine::SceneObject* check = rowObject.Find("IMG_Check")) {
                row->check = &check->TransformAs<Engine::RectTransform>();
            }
            slots.push_back({&rowRect->Object(), row->view.get(), SymbolDrawer(rowRect->Object())});
            parts->rows.push_back(std::move(row));
        }
        parts->card =
            std::make_unique<PullTabCardItemView>(names[index], _pullTabPartyViewModel, std::move(slots));
        // Appended in index order, which is what lets ViewIndexOf address this list. An early exit
        // or a skipped card in this loop would shift the views after it.
        cards_->push_back(std::move(parts));
    }
}

void PullTabPartyPopupView::OnStart() {
    Application::PullTabPartyPopupView::OnStart();
    // Comes before the configuration fetch, because a configuration delivered during Subscribe
    // runs RefreshUI at once, and that needs the card views.
    BuildCardViews();
    const Engine::Ref<Engine::RectTransform>* views[] = {&_commonCardView, &_rareCardView, &_goldCardView};
    for (std::size_t index = 0; index < 3; ++index) {
        if (*views[index]) {
            // Recorded before a slide can move the views. These positions are the ones slides
            // return to, so reading them later could store a place halfway off.
            _originalCardPositions[index] = (*views[index])->AnchoredPosition();
        }
    }
    SetLoading(true);
    // The service logs its own failures.
    pendingRewards_->Set(_pullTabPartyViewModel->CollectPendingRewards().Subscribe([](const Rx::Unit&) {}));
    // Shared by the value and the completion handlers. The completion handler uses it to tell a
    // normal end from one that brought nothing.
    auto delivered = std::make_shared<bool>(false);
    configFetch_->Set(_pullTabPartyViewModel->GetEventConfig().Subscribe(
        [this, delivered](const Rx::Unit&) {
            *delivered = true;
            // The screens and cards are filled before OnInitializationComplete, which may run an
            // Open that was asked for earlier.
            RefreshUI();
            SetLoading(false);
            OnInitializationComplete();
        },
        [this](const std::exception_ptr&) {
            SetLoading(false);
            Close();
        },
        [this, delivered] {
            // A fetch that ends without a configuration is a failed one.
            if (!*delivered) {
                SetLoading(false);
                Close();
            }
        }));
    OnTap(_infoButton.Get(), [this] {
        // The pop-up's own close button is disabled while the info panel is up, and the panel's
        // button enables it again. Both handlers must change together, or the pop-up could be left
        // without a working close button.
        if (_closeButton) {
            _closeButton->SetInteractable(false);
        }
        if (_infoPanel) {
            _infoPanel->SetActive(true);
        }
    });
    OnTap(_closeInfoButton.Get(), [this] {
        if (_closeButton) {
            _closeButton->SetInteractable(true);
        }
        if (_infoPanel) {
            _infoPanel->SetActive(false);
        }
        // Until the intro has been seen, closing the panel also refreshes the pop-up and changes
        // the button's text from the introduction's "OPEN CARD!" to "GOT IT!" for later openings
        // of the panel.
        if (!_pullTabPartyViewModel->IsIntroSeen()) {
            if (_closeInfoText) {
                _closeInfoText->SetText("GOT IT!");
            }
            RefreshUI();
        }
    });
    Engine::Button* buyButtons[] = {_buyCommonButton.Get(), _buyRareButton.Get(), _buyGoldButton.Get()};
    for (std::size_t index = 0; index < 3; ++index) {
        if (buyButtons[index] != nullptr) {
            const Api::PullTabCardRarity rarity = Rarities[index];
            // Connected directly and not through OnTap, because BuyCards plays the tap sound
            // itself and stays silent when a purchase is already running.
            connections_->push_back(
                buyButtons[index]->OnClick().Connect([this, rarity] { BuyCards(rarity); }));
        }
    }
    UpdateCardPrices();
    const std::pair<Engine::Toggle*, int> toggles[] = {
        {_1CardToggle.Get(), 1}, {_5CardsToggle.Get(), 5}, {_25CardsToggle.Get(), 25}};
    for (const auto& [toggle, amount] : toggles) {
        if (toggle != nullptr) {
            connections_->push_back(toggle->OnValueChanged().Connect([this, amount](bool on) {
                // A toggle also reports being switched off. Moving from 1 to 5 cards must take
                // only the 5, so the report from the toggle that went off is ignored.
                if (on) {
                    SetSelectedAmount(amount);
                }
            }));
        }
    }
    connections_->push_back(
        _pullTabPartyViewModel->EventConfigChanged().Connect([this] { OnEventConfigChanged(); }));
    connections_->push_back(_pullTabPartyViewModel->CardsChanged().Connect([this] { RefreshUI(); }));
    SetSelectedAmount(1);
    SetupMilestoneTrack();
    OnTap(_showRewardBubbleButton.Get(), [this] { ShowMainRewardBubble(); });
    if (_timerView) {
        // The event's end closes the pop-up, a reveal under way or not.
        connections_->push_back(_timerView->TimerEndedEvent().Connect([this] { Close(); }));
        _timerView->SetEndTime(_pullTabPartyViewModel->GetEndTime());
        _timerView->SetTimerActive(true);
    }
}

void PullTabPartyPopupView::SetupMilestoneTrack() {
    PullTabMilestoneTrack::Hooks hooks;
    hooks.playCollect = [this] {
        // Without a reward view the hook still returns an observable that delivers one unit, so
        // whatever waits for the collect animation carries on.
        return _milestoneRewardView ? _milestoneRewardView->Collect() : Rx::Observable<>::ReturnUnit();
    };
    hooks.playUnlockSound = [this] { PlaySound(Framework::AudioItem::PullTabMilestoneUnlock); };
    hooks.setupMilestoneReward = [this](const std::optional<Api::PullTabMilestone>& next) {
        if (_milestoneRewardView) {
            _milestoneRewardView->SetMilestone(next);
        }
    };
    hooks.showRewardPopup = [this](const Api::PullTabMilestone& final) {
        // The milestone's index goes along so that collecting in the reward pop-up claims this
        // milestone. A call without an index shows a prize that needs no claim.
        ShowRewardPopup({final.payout().begin(), final.payout().end()}, final.milestone_index());
    };
    *track_ = std::make_unique<PullTabMilestoneTrack>(_pullTabPartyViewModel, std::move(hooks),
                                                      _milestoneRewardDelay);
    (*track_)->SetupMilestoneReward();
}

void PullTabPartyPopupView::UpdateMilestoneProgress() {
    // The track is made late in OnStart and dropped in OnDestroy. A configuration that arrives
    // during the fetch's Subscribe refreshes the UI before the track exists, and the bar is then
    // left alone.
    if (!*track_) {
        return;
    }
    // The old and new values are both passed on so that the bar can move from one to the other. No
    // values means the bar has nothing to change.
    const std::optional<PullTabMilestoneTrack::BarValues> values = (*track_)->UpdateMilestoneProgress();
    if (values && _milestoneProgressBar) {
        _milestoneProgressBar->SetValueWithCompletion(values->oldValue, values->currentValue, values->total,
                                                      values->allCompleted);
    }
}

void PullTabPartyPopupView::ShowRewardPopup(const std::vector<Api::RewardItem>& payout,
                                            std::optional<int> milestoneIndex) {
    if (!_jackpotRewardPopup || !_instantiator) {
        return;
    }
    // Created on first use and then reused for later rewards, so everything set on it below has to
    // be set again on each call.
    if (*_jackpotRewardPopupInstance == nullptr) {
        *_jackpotRewardPopupInstance = _instantiator
                                           ->InstantiateComponent<Application::BonusRewardPopUpView>(
                                               *_jackpotRewardPopup, Engine::HandleOf(Object()).get())
                                           .get();
    }
    Application::BonusRewardPopUpView& popUp = **_jackpotRewardPopupInstance;
    popUp.SetPayout(payout);
    if (milestoneIndex) {
        // Captures the view model and the index, not this view, so collecting keeps the view model
        // alive and does not touch the view.
        popUp.SetDoOnCollect([viewModel = _pullTabPartyViewModel, index = *milestoneIndex] {
            return viewModel->CollectMilestoneRewardByIndex(index);
        });
    } else {
        // A row's prize is the server's already: nothing more to collect for it.
        popUp.SetDoOnCollect({});
    }
    popUp.Open();
    if (Engine::Animator* animator = popUp.Animator()) {
        // The animator's state is the number of rewards: a payout of three items sets 3. It is set
        // after Open, once the pop-up has been opened with its payout.
        animator->SetInteger("state", static_cast<int>(payout.size()));
    }
}

void PullTabPartyPopupView::ShowMainRewardBubble() {
    if (!_mainRewardBubble) {
        return;
    }
    // Works as a switch: a second tap hides the bubble and stops there, without reading the
    // milestones.
    if (_mainRewardBubble->IsShown()) {
        _mainRewardBubble->Hide();
        return;
    }
    const std::vector<Api::PullTabMilestone> milestones =
        _pullTabPartyViewModel->Milestones().value_or(std::vector<Api::PullTabMilestone>());
    const int points = _pullTabPartyViewModel->Points();
    const std::vector<Api::RewardItem> rewards =
        PullTabMilestoneTrack::GetUncollectedMilestoneRewards(milestones, points);
    // With no uncollected reward left there is nothing to show, so the bubble stays hidden.
    // Missing milestones count as an empty list and end here as well.
    if (rewards.empty()) {
        return;
    }
    const std::optional<Api::Unlockable> unlockable =
        PullTabMilestoneTrack::GetFirstUnlockableReward(milestones, points);
    _mainRewardBubble->SetData(rewards, unlockable ? &*unlockable : nullptr);
    // Not awaited; the bubble's own source ends it with the bubble.
    _mainRewardBubble->Show(5, CancelOnDestroy()).Forget();
}

void PullTabPartyPopupView::OnLateUpdate() {
    Application::PullTabPartyPopupView::OnLateUpdate();
    // Runs after the base class's late update and copies the rows' effect state to the scene on
    // each pass. The effects hold only values, and this is where they become visible.
    DrawRowEffects();
}

void PullTabPartyPopupView::DrawRowEffects() {
    for (const std::unique_ptr<CardParts>& card : *cards_) {
        for (const std::unique_ptr<CardParts::RowParts>& row : card->rows) {
            const PullTabRowCompleteVfx& vfx = row->view->CompleteVfx();
            // The active flag is written only when it differs, so a steady effect does not switch
            // its object again on each pass.
            if (row->rainbow != nullptr && row->rainbow->ActiveSelf() != vfx.RainbowShown()) {
                row->rainbow->SetActive(vfx.RainbowShown());
            }
            if (row->strike != nullptr) {
                row->strike->SetFillAmount(vfx.Fill());
            }
            if (row->check != nullptr) {
                if (row->check->Object().ActiveSelf() != vfx.CheckShown()) {
                    row->check->Object().SetActive(vfx.CheckShown());
                }
                // Scales width and height together and leaves depth at 1, so the check grows
                // evenly.
                row->check->SetLocalScale({vfx.CheckScale(), vfx.CheckScale(), 1});
            }
        }
    }
}

void PullTabPartyPopupView::OnDestroy() {
    // Must come before the kills: killing a slide calls FinishSlide, which would otherwise start a
    // waiting rebuild on a view that is going away.
    destroyed_ = true;
    _cardTransitionSequence->Kill();
    _screenTransitionSequence->Kill();
    targetScreenState_ = ScreenState::None;
    // Drops the view model, button and timer connections, whose handlers capture this view.
    connections_->clear();
    track_->reset();
    configFetch_->Dispose();
    purchase_->Dispose();
    pendingRewards_->Dispose();
    // A disposed purchase calls neither its error nor its completion handler, so the loading
    // screen it raised has to be lowered here.
    if (isPurchaseInProgress_) {
        SetLoading(false);
    }
    Application::PullTabPartyPopupView::OnDestroy();
}

void PullTabPartyPopupView::Open() {
    if (!isInitialized_) {
        // Only the wish to open is remembered. Several calls before the configuration arrives lead
        // to one opening, in OnInitializationComplete.
        pendingOpen_ = true;
        return;
    }
    OpenNow();
}

void PullTabPartyPopupView::OnInitializationComplete() {
    isInitialized_ = true;
    if (pendingOpen_) {
        // Cleared before opening, so that a request is served once.
        pendingOpen_ = false;
        OpenNow();
    }
}

void PullTabPartyPopupView::OpenNow() {
    Application::PullTabPartyPopupView::Open();
    for (Engine::RectTransform* screen : {_cardsShopContainer.Get(), _cardsRevealContainer.Get()}) {
        if (screen != nullptr) {
            screen->Object().SetActive(false);
        }
    }
    // Both containers were just hidden, so no screen counts as current. With None here the next
    // TransitionScreen sees a change and shows its target; a leftover Shop would make it return
    // early and leave the pop-up empty.
    screenState_ = ScreenState::None;
    targetScreenState_ = ScreenState::None;
    if (*track_) {
        (*track_)->Open();
    }
    if (!_pullTabPartyViewModel->IsIntroSeen()) {
        StartIntroduction();
    } else {
        RefreshUI();
        ShowMainRewardBubble();
    }
}

void PullTabPartyPopupView::StartIntroduction() {
    // The practice card comes with CardsChanged, so the reveal screen shows behind the panel.
    _pullTabPartyViewModel->CreateOnboardingCard();
    if (_closeButton) {
        _closeButton->SetInteractable(false);
    }
    if (_infoPanel) {
        _infoPanel->SetActive(true);
    }
    if (_closeInfoText) {
        _closeInfoText->SetText("OPEN CARD!");
    }
}

void PullTabPartyPopupView::OnEventConfigChanged() {
    if (_pullTabPartyViewModel->IsActive()) {
        RefreshUI();
    } else {
        Close();
    }
}

void PullTabPartyPopupView::RefreshUI() {
    // Can be repeated freely: an unchanged screen target and an unchanged card id return early
    // further down, so a refresh does not restart an animation or bind the same card again.
    UpdateBalance();
    UpdateContainerVisibility();
    RebuildCards();
    UpdateMilestoneProgress();
    UpdateCardPrices();
    UpdateCardsLeftText();
}

void PullTabPartyPopupView::UpdateBalance() {
    if (_balanceText) {
        _balanceText->SetText(fmt::format("{0}", _pullTabPartyViewModel->PullTokensAmount()));
    }
    UpdateBuyButtonsInteractability();
}

void PullTabPartyPopupView::UpdateContainerVisibility() {
    // One card left is enough for the reveal screen; at zero the shop returns.
    TransitionScreen(PullTabPartyCards::CardsLeft(*_pullTabPartyViewModel) > 0 ? ScreenState::Reveal
                                                                               : ScreenState::Shop);
}

void PullTabPartyPopupView::TransitionScreen(ScreenState target) {
    // While a switch runs, the request is compared with where it is heading, otherwise with the
    // screen shown. During a move from Shop to Reveal, a second Reveal is ignored, but Shop goes
    // through and turns the move around.
    if (screenSwitching_ ? targetScreenState_ == target : target == screenState_) {
        return;
    }
    // Killed before the flags are set below, since the kill handler clears screenSwitching_ and
    // would wipe out the new switch's mark.
    _screenTransitionSequence->Kill();
    Engine::RectTransform* show =
        target == ScreenState::Reveal ? _cardsRevealContainer.Get() : _cardsShopContainer.Get();
    Engine::RectTransform* hide =
        target == ScreenState::Reveal ? _cardsShopContainer.Get() : _cardsRevealContainer.Get();
    if (show == nullptr || hide == nullptr) {
        return;
    }
    targetScreenState_ = target;
    screenSwitching_ = true;
    const Framework::AudioItem sound = target == ScreenState::Reveal ? Framework::AudioItem::PopupAppearance
                                                                     : Framework::AudioItem::ButtonTap;
    Tween::Sequence sequence = Tween::NewSequence();
    // Right after opening both screens are inactive, so this half is skipped and the target just
    // grows in, without the switching sound.
    if (hide->Object().ActiveSelf()) {
        sequence.Append(Tween::DOScale(*hide, 0, ScreenScaleDuration).SetEase(Tween::Ease::InBack));
        sequence.AppendCallback([this, hide, sound] {
            if (isInitialized_) {
                PlaySound(sound);
            }
            // Deactivated first and then restored to full size, so the screen does not flash back
            // at scale 1 before it disappears.
            hide->Object().SetActive(false);
            hide->SetLocalScale(Engine::Vector3::One());
        });
    }
    sequence.AppendCallback([show] {
        show->Object().SetActive(true);
        show->SetLocalScale(Engine::Vector3::Zero());
    });
    sequence.Append(Tween::DOScale(*show, 1, ScreenScaleDuration).SetEase(Tween::Ease::OutBack));
    sequence.OnComplete([this, show, target] {
        targetScreenState_ = ScreenState::None;
        screenState_ = target;
        screenSwitching_ = false;
        // Sets the exact final scale, since the OutBack ease goes past its target before settling.
        show->SetLocalScale(Engine::Vector3::One());
    });
    sequence.OnKill([this, show, hide] {
        // A switch cut short can leave a screen at any scale between its ends. Whichever is active
        // goes back to full size, so the next switch starts from there.
        for (Engine::RectTransform* screen : {show, hide}) {
            if (screen->Object().ActiveSelf()) {
                screen->SetLocalScale(Engine::Vector3::One());
            }
        }
        screenSwitching_ = false;
    });
    *_screenTransitionSequence = sequence;
}

int PullTabPartyPopupView::ActiveCardViewIndex() const {
    const Engine::RectTransform* views[] = {_commonCardView.Get(), _rareCardView.Get(), _goldCardView.Get()};
    for (int index = 0; index < 3; ++index) {
        // Looks at the view's own active flag and not at its parents, so a card view inside a
        // hidden reveal screen still counts.
        if (views[index] != nullptr && views[index]->Object().ActiveSelf()) {
            return index;
        }
    }
    return -1;
}

void PullTabPartyPopupView::HideCardViews() {
    for (Engine::RectTransform* view : {_commonCardView.Get(), _rareCardView.Get(), _goldCardView.Get()}) {
        if (view != nullptr) {
            view->Object().SetActive(false);
        }
    }
}

void PullTabPartyPopupView::ShowCardView(int viewIndex, const std::string& cardId,
                                         const Api::PullTabCard& card) {
    Engine::RectTransform* views[] = {_commonCardView.Get(), _rareCardView.Get(), _goldCardView.Get()};
    Engine::RectTransform* view = views[viewIndex];
    // Hides all three views before showing one, so at most one is active. ActiveCardViewIndex,
    // which returns the first it finds, relies on this.
    HideCardViews();
    // Used without a null check: RebuildCards returns early when the target view is unassigned,
    // and a new caller has to do the same.
    view->Object().SetActive(true);
    if (static_cast<std::size_t>(viewIndex) < cards_->size()) {
        (*cards_)[static_cast<std::size_t>(viewIndex)]->card->Bind(cardId, card);
    }
    currentCardId_ = cardId;
}

void PullTabPartyPopupView::RebuildCards() {
    // A slide is not interrupted. Requests during it leave one flag, so three refreshes cause a
    // single rebuild in FinishSlide, which then reads the newest cards.
    if (cardSliding_) {
        pendingCardRebuild_ = true;
        return;
    }
    pendingCardRebuild_ = false;
    ++rebuilds_;
    const Application::PullTabCards::Entry* next =
        PullTabPartyCards::NextCardToReveal(*_pullTabPartyViewModel);
    if (next == nullptr) {
        HideCardViews();
        // Forgetting the id makes the next card count as new, even if it has the same id as the
        // last one shown.
        currentCardId_.clear();
        return;
    }
    // The card on show is still the next to reveal, so it is neither slid nor bound again and the
    // refresh leaves it as it is.
    if (next->first == currentCardId_) {
        return;
    }
    const int current = ActiveCardViewIndex();
    // The leaving card's row effects are cleared before its view moves or is reused for the next
    // card.
    if (current >= 0 && static_cast<std::size_t>(current) < cards_->size()) {
        (*cards_)[static_cast<std::size_t>(current)]->card->ResetAllRowVfx();
    }
    const Api::PullTabCardRarity rarity = next->second->card_rarity();
    const int target = ViewIndexOf(rarity);
    Engine::RectTransform* views[] = {_commonCardView.Get(), _rareCardView.Get(), _goldCardView.Get()};
    Engine::RectTransform* targetView = views[target];
    if (targetView == nullptr) {
        Framework::Log::Error(fmt::format("[PullTabPartyPopupView] Card view for rarity {0} is not assigned!",
                                          static_cast<int>(rarity)));
        return;
    }
    const Engine::Vector2 home = _originalCardPositions[static_cast<std::size_t>(target)];
    const std::string cardId = next->first;
    // The id and the shared pointer are copied because the second half of the slide runs later,
    // when the entry behind next may no longer be in the view model's list.
    const std::shared_ptr<Api::PullTabCard> card = next->second;
    // With no card showing there is nothing to slide out, so the new one appears in place at once.
    if (current < 0) {
        ShowCardView(target, cardId, *card);
        targetView->SetAnchoredPosition(home);
        targetView->SetLocalScale(Engine::Vector3::One());
        return;
    }
    Engine::RectTransform& leaving = *views[current];
    cardSliding_ = true;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::DOAnchorPosX(leaving, home.x - SlideDistance, SlideAnimationDuration)
                        .SetEase(Tween::Ease::InBack));
    sequence.Join(
        Tween::DOScale(leaving, ScaleOutValue, SlideAnimationDuration).SetEase(Tween::Ease::InQuad));
    const Engine::Vector2 leavingHome = _originalCardPositions[static_cast<std::size_t>(current)];
    sequence.AppendCallback([this, target, targetView, home, cardId, card, &leaving, leavingHome] {
        // The leaving view is put back before the new card is placed because both can be the same
        // view, as with two common cards in a row. In the other order this reset would undo the
        // starting position set below.
        leaving.SetAnchoredPosition(leavingHome);
        leaving.SetLocalScale(Engine::Vector3::One());
        ShowCardView(target, cardId, *card);
        // The new card enters from the opposite side. With a home x of 0 and a slide distance of
        // 1000, say, the old card leaves towards -1000 and the new one starts at 1000, then both
        // halves of the motion read as one movement to the left.
        targetView->SetAnchoredPosition({home.x + SlideDistance, home.y});
        targetView->SetLocalScale(Engine::Vector3::One() * ScaleOutValue);
    });
    sequence.Append(
        Tween::DOAnchorPos(*targetView, home, SlideAnimationDuration).SetEase(Tween::Ease::OutBack));
    sequence.Join(Tween::DOScale(*targetView, 1, SlideAnimationDuration).SetEase(Tween::Ease::OutBack));
    sequence.OnComplete([this, target] { FinishSlide(target); });
    sequence.OnKill([this, target] { FinishSlide(target); });
    *_cardTransitionSequence = sequence;
}

void PullTabPartyPopupView::FinishSlide(int targetIndex) {
    // Completion and kill both lead here, and a call that finds no slide under way does nothing.
    if (!cardSliding_) {
        return;
    }
    // Cleared before the rebuild below, which would otherwise take the slide as still running and
    // only set the pending flag again.
    cardSliding_ = false;
    Engine::RectTransform* views[] = {_commonCardView.Get(), _rareCardView.Get(), _goldCardView.Get()};
    Engine::RectTransform* target = views[targetIndex];
    if (target != nullptr && target->Object().ActiveSelf()) {
        target->SetAnchoredPosition(_originalCardPositions[static_cast<std::size_t>(targetIndex)]);
        target->SetLocalScale(Engine::Vector3::One());
    }
    const bool pending = pendingCardRebuild_;
    pendingCardRebuild_ = false;
    // A waiting rebuild is dropped when the view is being destroyed or is not visible in the
    // scene, so no new slide starts there.
    if (pending && !destroyed_ && Object().ActiveInHierarchy()) {
        RebuildCards();
    }
}

void PullTabPartyPopupView::SetSelectedAmount(int amount) {
    PlaySound(Framework::AudioItem::ButtonTap);
    // Stored before the prices are redrawn, since both the price and the affordability check read
    // it. The next purchase uses it as well.
    selectedAmount_ = amount;
    UpdateCardPrices();
    if (_cardShopCardsSpriteController) {
        _cardShopCardsSpriteController->ChangeSprite(amount);
    }
}

Engine::Button* PullTabPartyPopupView::BuyButton(int viewIndex) const {
    Engine::Button* buttons[] = {_buyCommonButton.Get(), _buyRareButton.Get(), _buyGoldButton.Get()};
    // The index is not checked here; callers pass 0 to 2. An unassigned button comes back as null.
    return buttons[viewIndex];
}

Engine::Label* PullTabPartyPopupView::PriceText(int viewIndex) const {
    Engine::Label* texts[] = {_buyCommonPriceText.Get(), _buyRarePriceText.Get(), _buyGoldPriceText.Get()};
    return texts[viewIndex];
}

void PullTabPartyPopupView::UpdateCardPrices() {
    for (int index = 0; index < 3; ++index) {
        if (Engine::Label* text = PriceText(index)) {
            text->SetText(fmt::format(
                "{0}", PullTabPartyCards::Price(*_pullTabPartyViewModel, Rarities[index], selectedAmount_)));
        }
    }
    // Whether a card can be bought depends on the chosen amount as well as the balance, so the
    // buttons are checked again whenever prices are redrawn.
    UpdateBuyButtonsInteractability();
}

void PullTabPartyPopupView::UpdateBuyButtonsInteractability() {
    for (int index = 0; index < 3; ++index) {
        if (Engine::Button* button = BuyButton(index)) {
            button->SetInteractable(
                PullTabPartyCards::CanBuy(*_pullTabPartyViewModel, Rarities[index], selectedAmount_));
        }
    }
}

void PullTabPartyPopupView::UpdateCardsLeftText() {
    if (_cardsLeftText) {
        _cardsLeftText->SetText(
            PullTabPartyCards::CardsLeftText(PullTabPartyCards::CardsLeft(*_pullTabPartyViewModel)));
    }
}

void PullTabPartyPopupView::BuyCards(Api::PullTabCardRarity rarity) {
    if (isPurchaseInProgress_) {
        return;
    }
    // Set before the request is sent, so a second tap while it runs returns at the top and one
    // purchase is under way at a time.
    isPurchaseInProgress_ = true;
    SetLoading(true);
    PlaySound(Framework::AudioItem::ButtonTap);
    // Shared by the error and completion handlers. A subscription ends in one or the other, so the
    // loading screen is lowered once and the next purchase becomes possible.
    auto ended = [this] {
        isPurchaseInProgress_ = false;
        SetLoading(false);
        UpdateBuyButtonsInteractability();
    };
    // The cards, the balance and the screen come with the service's events.
    purchase_->Set(_pullTabPartyViewModel->PurchaseCard(rarity, selectedAmount_)
                       .Subscribe(
                           [this](const Application::IPullTabPartyViewModel::PurchaseReply&) {
                               const int current = ActiveCardViewIndex();
                               // The index is -1 when no card view is active, as when buying with
                               // no cards left, and then there are no effects to clear.
                               if (current >= 0 && static_cast<std::size_t>(current) < cards_->size()) {
                                   (*cards_)[static_cast<std::size_t>(current)]->card->ResetAllRowVfx();
                               }
                           },
                           [ended](const std::exception_ptr& error) {
                               Framework::Log::Error(fmt::format("PullTabParty PurchaseCard error: {0}",
                                                                 Core::ExceptionMessage(error)));
                               ended();
                           },
                           ended));
}

void PullTabPartyPopupView::OnTap(Engine::Button* button, std::function<void()> action) {
    // Unassigned buttons are skipped, so callers can pass whatever the scene provides.
    if (button == nullptr) {
        return;
    }
    // The connection is kept in connections_, which OnDestroy clears, so the captured view is not
    // used by a tap after that.
    connections_->push_back(button->OnClick().Connect([this, action = std::move(action)] {
        PlaySound(Framework::AudioItem::ButtonTap);
        action();
    }));
}

void PullTabPartyPopupView::PlaySound(Framework::AudioItem item) {
    if (AudioService) {
        AudioService->PlaySound(item);
    }
}

void PullTabPartyPopupView::SetLoading(bool active) {
    if (_loadingScreenViewModel) {
        _loadingScreenViewModel->SetLoadingScreenActive(active);
    }
}

}  // namespace Tovak::Views
