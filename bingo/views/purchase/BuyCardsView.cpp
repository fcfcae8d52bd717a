/*
 * Runs the card purchase panel: choosing a package, pricing it under the current multiplier,
 * buying it and flying the card icons to the bought row. Changes of selection, multiplier or buddy
 * end in UpdateCost, the first two by way of UpdateGraphics, so labels and automatic buying follow
 * one state. A purchase goes from OnCardBuy through PurchasePackage to AnimateCardsFly, which
 * hides the panel, or to OnPurchaseFailed, which restores it; OnCardsReset offers the panel again.
 * Delayed callbacks hold a checked reference to the view, while signal handlers capturing the bare
 * pointer sit in connections_, which OnDestroy clears.
 */
#include "bingo/views/purchase/BuyCardsView.h"

#include <algorithm>

#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/render/PicturesPaintedAhead.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/GraphicTweens.h"
#include "protocol/CardPurchaseRules.h"
#include "protocol/common/CardPackage.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::BingoClient {

namespace {

using State = BuyCardsView::ItemState;
// One-letter names let the badge tables below be read as columns, one column for each position of
// the meter.
constexpr State G = State::GreyedOut;
constexpr State C = State::Colored;
constexpr State A = State::Animated;
const Engine::Color Grey(0.5f, 0.5f, 0.5f, 1);

// The package at a position, clamped to the packages on sale (a stored position may lie beyond them); none
// without packages.
std::optional<Api::CardPackage> Offered(const IBingoViewModel& round, int index) {
    auto packages = round.GetCardPackages();
    if (!packages || packages->empty()) {
        return std::nullopt;
    }
    // With four packages the last index is 3, so a stored position of 9 gives the fourth package
    // and -1 gives the first.
    const int last = static_cast<int>(packages->size()) - 1;
    return (*packages)[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Passes on the name of the key alone; no round id is read here.
std::vector<std::string> RoundIdContext() {
    return {std::string(Framework::AnalyticsDataKeys::RoundId)};
}

}  // namespace

// The nine entries of a table are indexed by meter position 0 to 8, and SetBadgesState clamps to
// that range. At position 3, for example, the silver animal and the basic pack are animated, the
// gold animal is coloured, and the gold and ace packs are still greyed out. A longer meter needs
// longer tables and a wider clamp there.
const BuyCardsView::BadgeTable BuyCardsView::_silverAnimalAnimation = {G, C, C, A, A, A, A, A, A};
const BuyCardsView::BadgeTable BuyCardsView::_goldAnimalAnimation = {G, G, G, C, C, A, A, A, A};
const BuyCardsView::BadgeTable BuyCardsView::_basicPackAnimation = {G, C, A, A, A, A, A, A, A};
const BuyCardsView::BadgeTable BuyCardsView::_goldPackAnimation = {G, G, G, G, C, C, A, A, A};
const BuyCardsView::BadgeTable BuyCardsView::_acePackAnimation = {G, G, G, G, G, C, C, A, A};

void BuyCardsView::Init(std::shared_ptr<Framework::IKeyValueStorage> preferences,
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
                        Di::Optional<SlotClient::ICardsPlaceCover> cardsPlaceCover) {
    // The services are filled by position, so this list must stay in the order of the struct's
    // fields. The buddy and the cover of the cards' place are optional and are tested for presence
    // before use, apart from the buddy's own change handler, which is connected only when there is
    // one.
    services_ =
        BuyCardsServices{std::move(preferences),    std::move(bingoPopUps),   std::move(player),
                         std::move(postTutorial),   std::move(multiplier),    std::move(genericPopUps),
                         std::move(loadingScreen),  std::move(overlayPopUps), std::move(show),
                         std::move(featuresUnlock), std::move(buddy),         std::move(moments),
                         std::move(collections),    std::move(inventory),     std::move(partners),
                         std::move(autoBuy),        std::move(pullTabParty),  std::move(events),
                         std::move(cardsPlaceCover)};
}

// --- Start ------------------------------------------------------------------------------------------

void BuyCardsView::OnStart() {
    // The panel shows at every round's end, all its pictures at once: they are painted ahead, over the frames
    // after it starts, and kept.
    Engine::PaintPicturesAhead(Object());
    // The row is moved out before anything below can show or hide it.
    MoveBoughtCardsRow();
    // With nothing stored yet, a default record is used.
    _buyCardsData = services_.preferences->Load<BuyCardsPlayerData>(BuyCardsPlayerData::StorageKey)
                        .value_or(BuyCardsPlayerData());
    // A negative stored index means no package was bought yet in that kind of game, and the start
    // position is then 3 for the non-regular games and 1 for the regular one. The index is not
    // clamped here, because the packages may not be known yet; SelectPackage and Offered clamp it
    // when they use it.
    if (BingoViewModel->GameType() != Api::game_type_regular) {
        _selectedPackageIndex =
            _buyCardsData.LastSpeedBingoBoughtIndex < 0 ? 3 : _buyCardsData.LastSpeedBingoBoughtIndex;
    } else {
        _selectedPackageIndex =
            _buyCardsData.LastDefaltBoughtIndex < 0 ? 1 : _buyCardsData.LastDefaltBoughtIndex;
    }
    ABingoView::OnStart();
    _purchaseInProgress = false;
    SubscribeToRound();
    SubscribeToButtons();
    // Covering the cards' place affects the bought row, while the slot controls affect the meter
    // and so the foot's layout and the badges. Without this service the place counts as uncovered
    // and the controls as hidden.
    if (services_.cardsPlaceCover) {
        connections_->push_back(services_.cardsPlaceCover->CoveredChanged().Connect(
            [this](bool covered) { OnCardsPlaceCovered(covered); }));
        connections_->push_back(services_.cardsPlaceCover->ControlsShownChanged().Connect([this](bool) {
            LayOutFoot();
            SetBadgesState();
        }));
    }
    SetBadgesState();
    if (_playButton) {
        // The button's own colours are kept as the open look, and the locked look is a copy with
        // four of its states turned grey. UpdateGraphics swaps between the two, so this must run
        // before the first swap for the original colours to be kept.
        _playButtonColors = _playButton->colors();
        _playButtonDisabledColors = _playButtonColors;
        _playButtonDisabledColors.normalColor = Grey;
        _playButtonDisabledColors.highlightedColor = Grey;
        _playButtonDisabledColors.pressedColor = Grey;
        _playButtonDisabledColors.disabledColor = Grey;
        services_.postTutorial->SetBuyCardsButton(&_playButton->GetTransform());
    }
    const bool speedBingo = BingoViewModel->GameType() == Api::game_type_speed_bingo;
    for (const Engine::Ref<CardIconsView>& icons : {_buyCardsIcons, _cardsIcons}) {
        if (icons) {
            icons->SetCardType(speedBingo);
        }
    }
    // The guide needs two things before step 2: the panel offered and the loading screen gone.
    // Whichever comes second triggers the step, here when the screen goes last and in OnCardsReset
    // when the offer does.
    connections_->push_back(services_.loadingScreen->LoadingScreenSetActive().Connect([this](bool active) {
        loadingScreenUp_ = active;
        if (!active && offeredWhileGuided_) {
            services_.postTutorial->TrySetStep(2);
        }
    }));
    if (services_.buddy) {
        connections_->push_back(
            services_.buddy->StateChanged().Connect([this] { OnBingoBuddyStateChanged(); }));
    }
    // The panel loads while the room joins: one that starts after the join has missed the reset of the
    // cards the join made, and looks at the round as that reset would have.
    if (BingoViewModel->RoundId()) {
        OnCardsReset();
    }
}

void BuyCardsView::SubscribeToRound() {
    Engine::Ref<BuyCardsView> self(this);
    // Wraps an action so that it drops the values it is sent and runs only while the view still
    // exists. Actions that need the value, such as the count of bingos left, do their own check.
    const auto guarded = [self](auto action) {
        return [self, action](auto&&...) {
            if (self) {
                action(*self);
            }
        };
    };
    services_.inventory->Level()
        .Subscribe(guarded([](BuyCardsView& view) { view.UpdateLevel(); }))
        .AddTo(DisposeOnDestroy());
    // A card that arrives ends the purchase and hides the panel, whichever way it was bought.
    // AnimateCardsFly may hide the panel again afterwards, which SetLayoutActive ignores as no
    // change.
    BingoViewModel->Cards()
        .ObserveAdd()
        .Subscribe(guarded([](BuyCardsView& view) {
            view._purchaseInProgress = false;
            view.SetLayoutActive(false);
        }))
        .AddTo(DisposeOnDestroy());
    // A count of zero is passed over, so it does not hide the row of cards waiting for a round.
    BingoViewModel->BingoLeft()
        .Subscribe([self](int left) {
            if (self && left > 0) {
                self->TakeBoughtRowFor(self->BingoViewModel->RoundId());
            }
        })
        .AddTo(DisposeOnDestroy());
    // The bought cards' icons stand for cards of a round that has not started: they go with its first ball
    // too, since a count of bingos left that the join already gave is not given again by that ball.
    BingoViewModel->BallCalls()
        .ObserveAdd()
        .Subscribe(guarded([](BuyCardsView& view) { view.TakeBoughtRowFor(view.BingoViewModel->RoundId()); }))
        .AddTo(DisposeOnDestroy());
    services_.collections->IsCollectionsRunning()
        .Subscribe(guarded([](BuyCardsView& view) { view.SetBadgesState(); }))
        .AddTo(DisposeOnDestroy());
    connections_->push_back(services_.multiplier->MultiplierChanged().Connect([this] { UpdateGraphics(); }));
    connections_->push_back(BingoViewModel->RoundFinished().Connect([this] { OnRoundFinished(); }));
    // The unlock signals matter only while the step is still off at start; a step already past
    // that needs no listener.
    if (services_.featuresUnlock->CheckStep(Framework::FeaturesUnlockSteps::Cards34) ==
        Application::FeatureUnlockStepStates::Off) {
        connections_->push_back(services_.featuresUnlock->OnChangeToActiveState().Connect(
            [this](Framework::FeaturesUnlockSteps step) { CheckFeatureUnlock(step); }));
        connections_->push_back(services_.featuresUnlock->OnChangeToSeenState().Connect(
            [this](Framework::FeaturesUnlockSteps step) { CheckFeatureUnlock(step); }));
    }
    services_.moments->AlbumEndTime()
        .Subscribe(guarded([](BuyCardsView& view) { view.SetBadgesState(); }))
        .AddTo(DisposeOnDestroy());
    BingoViewModel->Cards()
        .ObserveReset()
        .Subscribe(guarded([](BuyCardsView& view) { view.OnCardsReset(); }))
        .AddTo(DisposeOnDestroy());
}

// Taps and automatic purchases both end in OnCardBuy with the current selection, so the same
// checks apply to each.
void BuyCardsView::SubscribeToButtons() {
    if (_cardsBuyMinusButton) {
        connections_->push_back(_cardsBuyMinusButton->onClick().Connect([this] {
            // The selection moves before the event is sent, so the event carries the card count of
            // the newly chosen package.
            SelectPackage(_selectedPackageIndex - 1);
            SendPackageChangedAnalytics(false);
        }));
    }
    if (_cardsBuyPlusButton) {
        connections_->push_back(_cardsBuyPlusButton->onClick().Connect([this] {
            SelectPackage(_selectedPackageIndex + 1);
            SendPackageChangedAnalytics(true);
        }));
    }
    if (_playButton) {
        connections_->push_back(_playButton->onClick().Connect([this] { OnCardBuy(_selectedPackageIndex); }));
        // A long press turns automatic buying on, and is ignored while that feature is not
        // available.
        connections_->push_back(_playButton->onLongPress().Connect([this] {
            if (services_.autoBuy->IsAutoBuyFeatureAvailable()) {
                EnableAutoBuy("manually");
            }
        }));
    }
    connections_->push_back(
        services_.autoBuy->AutoBuyPurchaseMade().Connect([this] { OnCardBuy(_selectedPackageIndex); }));
    if (_autoBuyActiveButton) {
        connections_->push_back(
            _autoBuyActiveButton->onClick().Connect([this] { DisableAutoBuy("manually"); }));
    }
}

// The bought cards' row belongs to the cards' place: it leaves the sorting group the panel draws in (the
// holder's) for its own beside it, under what covers the cards' place between rounds. The view owns it still.
void BuyCardsView::MoveBoughtCardsRow() {
    // The row stays where it is when there are no icons, no sorting group or no parent to move it
    // to, or when the row is itself the group's object, which cannot be moved out of itself.
    Engine::SortingGroup* panelGroup = Engine::SortingGroup::Of(Object());
    if (!_cardsIcons || panelGroup == nullptr || panelGroup->Object().Parent() == nullptr ||
        &_cardsIcons->Object() == &panelGroup->Object()) {
        return;
    }
    _cardsIcons->Object().SetParent(panelGroup->Object().Parent(), true);
    // Once moved, the row is no longer below the panel's holder, so it is remembered here for
    // OnDestroy to destroy by hand.
    movedBoughtRow_ = &_cardsIcons->Object();
}

// The row shows from under the slot panels' backdrop (its foot below the backdrop's edge): it hides while
// they cover the cards' place and comes back when they go.
void BuyCardsView::ShowBoughtRow(bool shown) {
    // The wish is stored apart from what is visible, so the row can return when the cover goes.
    // The counter rises on each request to hide, even if the row is hidden already, which lets
    // icons in flight notice on arrival that a hiding took place meanwhile.
    boughtRowWanted_ = shown;
    if (!shown) {
        ++boughtRowHidings_;
    }
    if (_cardsIcons) {
        _cardsIcons->Object().SetActive(shown && !CardsPlaceCovered());
    }
}

bool BuyCardsView::BoughtRowIsFor(const std::optional<std::string>& round) const {
    // With no purchase on record the row belongs to any round. Otherwise a purchase made during
    // round "r1" for the next one answers false for "r1" and true for "r2", while one made for the
    // current round answers the other way about. A missing round id is compared as an empty
    // string, the same way PurchasePackage records it.
    if (!boughtRowRound_) {
        return true;
    }
    const bool boughtInIt = round.value_or("") == boughtRowRound_->whileRound;
    return boughtRowRound_->next ? !boughtInIt : boughtInIt;
}

void BuyCardsView::TakeBoughtRowFor(const std::optional<std::string>& round) {
    // Only hides the row: the record of its round is kept until OnRoundFinished clears it.
    if (BoughtRowIsFor(round)) {
        ShowBoughtRow(false);
    }
}

bool BuyCardsView::CardsPlaceCovered() const {
    return services_.cardsPlaceCover != nullptr && services_.cardsPlaceCover->IsCovered();
}

// A flight of the offered icons that the panels come over ends at once, its row hidden under them.
void BuyCardsView::OnCardsPlaceCovered(bool covered) {
    if (covered && _buyCardsIcons) {
        // The flight is completed before the row is updated below. In the other order the row, not
        // yet wanted, would count one more hiding, and the arriving icons would then refuse to
        // show it.
        Tween::Kill(_buyCardsIcons->GetTransform(), true);
    }
    // Applies the stored wish again, now against the new state of the cover.
    ShowBoughtRow(boughtRowWanted_);
}

void BuyCardsView::OnDestroy() {
    // The moved row has left this view's hierarchy, so destroying the view would not take it
    // along.
    if (Engine::SceneObject* row = movedBoughtRow_.Get()) {
        row->Destroy();
    }
    // These handlers capture the bare pointer and must be gone before the view is.
    connections_->clear();
    _updateLevelDisposable->Dispose();
    packageUpdate_->Dispose();
    waitForIdle_->Dispose();
    unlockBadges_->Dispose();
    if (_meterArrow) {
        Tween::Kill(*_meterArrow);
    }
    // This tween works on raw pointers to the background renderers, so it must not run on after
    // the view is destroyed.
    if (_bigWinBackground) {
        Tween::Kill(*_bigWinBackground);
    }
    if (_buyCardsIcons) {
        Tween::Kill(_buyCardsIcons->GetTransform());
    }
    ABingoView::OnDestroy();
}

// --- Reappearance, showing and hiding ------------------------------------------------------------------

void BuyCardsView::OnCardsReset() {
    // The rule runs in the first frame in which no purchase is in progress.
    Engine::Ref<BuyCardsView> self(this);
    *waitForIdle_ = Rx::Observable<>::TimerFrame(0).Subscribe([self](std::int64_t) {
        // Leaving without disposing keeps the timer going, so the check is repeated on a later
        // frame.
        if (!self || self->_purchaseInProgress) {
            return;
        }
        // Disposed before the checks below, so the rule runs once even when it decides not to show
        // the panel.
        self->waitForIdle_->Dispose();
        // A player who already holds cards, or has some scheduled for a coming round, is not
        // offered the panel.
        if (self->BingoViewModel->ScheduledRoundCardsCount() > 0 ||
            self->BingoViewModel->Cards().Count() > 0) {
            return;
        }
        self->SetLayoutActive(true);
        // Selecting the same index again clamps it to the packages now on sale and refreshes the
        // buttons, icons and price.
        self->SelectPackage(self->_selectedPackageIndex);
        if (self->_multiplier) {
            self->UpdateLevel();
        }
        if (self->services_.postTutorial->IsActiveNow()) {
            // The guide moves on when the loading screen goes, whether that came before this frame or later.
            self->offeredWhileGuided_ = true;
            if (!self->loadingScreenUp_) {
                self->services_.postTutorial->TrySetStep(2);
            }
        }
    });
}

void BuyCardsView::SetLayoutActive(bool active) {
    // Callers may repeat a state freely: without a change nothing below runs, so the guide, badges
    // and countdown are not disturbed.
    if (active == _active) {
        return;
    }
    _active = active;
    // Only an offered panel moves the guide to step 2: once hidden (the cards taken), a later loading screen,
    // a re-join's, leaves the guide where the round took it.
    if (!active) {
        offeredWhileGuided_ = false;
    }
    SetLayoutState(active);
    // While the guide is below step 3 the panel is shown with its multiplier, but the badges, the
    // unlock sequence, the lock check and the automatic buying countdown are left out.
    if (active && services_.postTutorial->IsActiveNow() && services_.postTutorial->CurrentStep() < 3) {
        if (_multiplier) {
            _multiplier->CompositeSetActive(true);
        }
        return;
    }
    // A fresh unlock plays its own badge sequence, which setting the ordinary badge states here
    // would override.
    if (MultiplierFeatureJustUnlocked()) {
        OnMultiplierUnlock();
    } else {
        SetBadgesState();
    }
    if (active) {
        if (_multiplier) {
            _multiplier->CheckFeatureLock();
        }
        services_.autoBuy->ResetAutoBuyCountdown();
    }
    if (_multiplier) {
        _multiplier->CompositeSetActive(active);
    }
}

// The animator's state is 0 for hidden and 2 for shown; PurchasePackage uses 1 for the buying look
// in between. This does not touch _active, so CheckFeatureUnlock can use it to refresh the look
// alone.
void BuyCardsView::SetLayoutState(bool active) {
    if (_animator) {
        _animator->SetInteger("state", active ? 2 : 0);
    }
    if (active) {
        Engine::Ref<BuyCardsView> self(this);
        // The graphics are refreshed one frame after the animator is told to show the panel.
        Later(Rx::Observable<>::NextFrame().Subscribe([self](Rx::Unit) {
            if (self) {
                self->UpdateGraphics();
            }
        }));
    }
}

bool BuyCardsView::MultiplierFeatureJustUnlocked() const {
    // True while the multiplier view still remembers the feature as locked and the service already
    // reports it open.
    return _multiplier && _multiplier->WasFeatureLocked() && !services_.multiplier->IsFeatureLocked();
}

// --- Packages, meter and price -------------------------------------------------------------------------

int BuyCardsView::PackageCount() const {
    const auto packages = BingoViewModel->GetCardPackages();
    return packages ? static_cast<int>(packages->size()) : 0;
}

bool BuyCardsView::IsBuddyOn() const {
    return services_.buddy && services_.buddy->IsOn();
}

std::int64_t BuyCardsView::BuddyFactor() const {
    // Without a buddy the factor is 1, which leaves prices and card counts as they are.
    return services_.buddy ? services_.buddy->CardMultiplier() : 1;
}

void BuyCardsView::SelectPackage(int index) {
    const int count = PackageCount();
    // With four packages an index of 5 becomes 3 and -1 becomes 0. With none the index is kept as
    // given, so a stored choice survives until the packages arrive.
    _selectedPackageIndex = count > 0 ? std::clamp(index, 0, count - 1) : index;
    if (_cardsBuyMinusButton) {
        _cardsBuyMinusButton->SetInteractable(_selectedPackageIndex > 0);
    }
    if (_cardsBuyPlusButton) {
        // At index 3 of four packages, 3 + 1 is not below 4, so the plus button is off.
        _cardsBuyPlusButton->SetInteractable(_selectedPackageIndex + 1 < count);
    }
    UpdateGraphics();
    UpdatePackage();
}

void BuyCardsView::UpdatePackage() {
    if (!_buyCardsIcons) {
        return;
    }
    // The icons are emptied now and filled a frame later. The fill reads the selection at that
    // moment, so after several quick taps it shows the last choice.
    _buyCardsIcons->SetPackage(0, 1);
    Engine::Ref<BuyCardsView> self(this);
    *packageUpdate_ = Rx::Observable<>::NextFrame().Subscribe([self](Rx::Unit) {
        if (!self || !self->_buyCardsIcons) {
            return;
        }
        if (const auto package = Offered(*self->BingoViewModel, self->_selectedPackageIndex)) {
            self->_buyCardsIcons->SetPackage(package->cards_count(), static_cast<int>(self->BuddyFactor()));
        }
    });
}

int BuyCardsView::CurrentMeterPosition() const {
    // Without arrow rotations there is no meter, which -1 reports: UpdateGraphics stops on it and
    // SetBadgesState treats it as position 0.
    if (_arrowRotations.empty()) {
        return -1;
    }
    return std::clamp(services_.multiplier->CurrentMultiplierIndex(), 0,
                      static_cast<int>(_arrowRotations.size()) - 1);
}

namespace {

// A negative amount lowers the part. The move is relative, so callers pass the difference from
// what they applied before.
void Raise(Engine::Transform& transform, float by) {
    Engine::Vector3 position = transform.LocalPosition();
    position.y += by;
    transform.SetLocalPosition(position);
}

}  // namespace

bool BuyCardsView::MeterShown() const {
    // The slot controls take the meter's place, so it shows only when the multiplier feature is on
    // and those controls are hidden.
    const bool slotButtons =
        services_.cardsPlaceCover != nullptr && services_.cardsPlaceCover->AreControlsShown();
    return services_.multiplier->FeatureIsOn() && !slotButtons;
}

// Safe to call repeatedly: footLift_ and pickerDrop_ hold what is already applied, and only the
// difference is added. Setting positions from the full lift each time would make the parts drift.
void BuyCardsView::LayOutFoot() {
    const bool picker = services_.multiplier->FeatureIsOn();
    const bool meter = MeterShown();
    if (_meter) {
        _meter->SetActive(meter);
    }
    // Without the multiplier picker there is nothing below the buttons to leave room for, so they
    // take the meterless lift.
    const float lift = picker ? 0 : _meterlessLift;
    if (const float change = lift - footLift_; change != 0) {
        footLift_ = lift;
        for (Engine::SceneObject* part :
             {_playButton ? &_playButton->Object() : nullptr,
              _autoBuyActiveButton ? &_autoBuyActiveButton->Object() : nullptr, _autoBuyText.Get()}) {
            if (part != nullptr) {
                Raise(part->Transform(), change);
            }
        }
        for (const Engine::Ref<Engine::SpriteRenderer>& back : _panelBacks) {
            if (back) {
                // The back shrinks by the change and moves by half of it, which for a centred
                // sprite keeps the top edge in place. With a height of 6 and a change of 1 it
                // becomes 5 high and its centre rises 0.5, so the top stays put and the bottom
                // rises by 1.
                back->SetSize({back->Size().x, back->Size().y - change});
                Raise(back->Object().Transform(), change / 2);
            }
        }
    }
    // The picker moves down only when it is available but the meter is hidden by the slot
    // controls. The drop is recorded only if there is a picker to move.
    const float drop = picker && !meter ? _pickerDrop : 0;
    if (const float change = drop - pickerDrop_; change != 0 && _multiplier) {
        pickerDrop_ = drop;
        Raise(_multiplier->Object().Transform(), -change);
        // The lesson's backdrop keeps covering the screen.
        if (_multiplier->_backgroundButton) {
            Raise(_multiplier->_backgroundButton->Object().Transform(), change);
        }
    }
}

void BuyCardsView::UpdateGraphics() {
    // The foot is laid out before the meter is looked at, so it is right even when there are no
    // arrow rotations and the rest is skipped.
    LayOutFoot();
    const int position = CurrentMeterPosition();
    if (position < 0) {
        return;
    }
    if (_meterArrow) {
        // A running turn is stopped first, so two tweens never pull the arrow towards different
        // angles.
        Tween::Kill(*_meterArrow);
        Tween::DOLocalRotate(*_meterArrow, {0, 0, _arrowRotations[static_cast<std::size_t>(position)]},
                             _arrowAnimDuration);
    }
    SetBadgesState();
    // A multiplier that is not open makes the button grey but does not disable it here: a tap
    // still reaches OnCardBuy, which explains the lock in a pop-up.
    const bool open = services_.multiplier->IsCurrentOpenNow();
    if (_playButton) {
        _playButton->SetColors(open ? _playButtonColors : _playButtonDisabledColors);
        if (Engine::SpriteRenderer* sprite = _playButton->TargetSpriteRenderer()) {
            // The drawn button is white: its normal colour stands for the untinted picture.
            sprite->SetColor(open ? _playButtonColors.normalColor : Grey);
        }
    }
    // The colour list may be shorter than the meter; at positions beyond it the background keeps
    // its last colour.
    if (_bigWinBackground && static_cast<std::size_t>(position) < _bigWinBackgroundColors.size()) {
        Tween::Kill(*_bigWinBackground);
        const Engine::Color target = _bigWinBackgroundColors[static_cast<std::size_t>(position)];
        Engine::SpriteRenderer* background = _bigWinBackground.Get();
        Engine::SpriteRenderer* additive = _bigWinBackgroundAdditive.Get();
        // The tween reads the main background and writes the same colour to both renderers. Its
        // target is set to the main one so that Kill on that renderer finds it, both here on the
        // next change and in OnDestroy.
        Tween::To([background] { return background->Color(); },
                  [background, additive](Engine::Color color) {
                      background->SetColor(color);
                      if (additive != nullptr) {
                          additive->SetColor(color);
                      }
                  },
                  target, BigWinColorDuration)
            .SetTarget(*background);
    }
    ShowBigWinLabel();
    UpdateCost();
}

void BuyCardsView::ShowBigWinLabel() {
    const auto packages = BingoViewModel->GetCardPackages();
    const auto offered = Offered(*BingoViewModel, _selectedPackageIndex);
    if (!packages || !offered) {
        return;
    }
    // The offered package is the largest when no other has more cards, so equal ones all qualify.
    // Among packages of 1, 2, 3 and 4 cards, offering 3 fails because 4 is greater.
    const bool largest = std::none_of(
        packages->begin(), packages->end(),
        [&offered](const Api::CardPackage& p) { return p.cards_count() > offered->cards_count(); });
    const int winType = services_.multiplier->CurrentMultiplier().win_type();
    if (_bigWinFrame) {
        // The frame needs both the largest package and a win type above normal, whereas the labels
        // below follow the win type alone.
        _bigWinFrame->SetActive(largest && winType > Api::multiplier_win_type_normal);
    }
    for (const Framework::MultiplierBigWinTypeGraphicsData& data : _bigWinLabels) {
        for (const Engine::Ref<Engine::SceneObject>& label : data.Graphics) {
            if (label) {
                label->SetActive(data.WinType == winType);
            }
        }
    }
}

std::int64_t BuyCardsView::Price() const {
    const auto package = Offered(*BingoViewModel, _selectedPackageIndex);
    // Without packages the price is 0; UpdateCost returns before showing that.
    return !package ? 0
                    : Api::CardPurchaseRules::GetPrice(
                          *package, services_.multiplier->CurrentMultiplier().multiplier(), BuddyFactor());
}

void BuyCardsView::UpdateCost() {
    const auto package = Offered(*BingoViewModel, _selectedPackageIndex);
    if (!package) {
        return;
    }
    const std::int64_t buddy = BuddyFactor();
    const std::int64_t price = Price();
    if (_packageCost) {
        // This label is priced with a multiplier of 1, so it shows what the package costs before
        // the bet is raised, while the play labels show the full price.
        _packageCost->SetText(
            Core::Format("Cost: {0}", Api::CardPurchaseRules::GetPrice(*package, 1, buddy)));
    }
    if (_playText) {
        _playText->SetText(Core::Format("Play <color=yellow>{0}</color>", price));
    }
    if (_playTextAutoBuy) {
        _playTextAutoBuy->SetText(Core::Format("Auto Buy <color=yellow>{0}</color>", price));
    }
    // Credits are checked again whenever the price is refreshed, so raising the package or
    // multiplier beyond the player's means turns automatic buying off. The button states are
    // updated afterwards to match the outcome.
    if (IsAutoBuyOn()) {
        CheckAndHandleInsufficientCredits();
    }
    UpdateAutoBuyButtonStates();
    if (_partnersTokensCount) {
        // The partner tokens equal the full price, as do the quest items below; the pull tab
        // tokens depend on the multiplier alone.
        _partnersTokensCount->SetText(std::to_string(price));
    }
    if (_partnersTokensView) {
        _partnersTokensView->SetActive(!services_.partners->HasPartnersEnded());
    }
    if (_pullTabTokensView) {
        _pullTabTokensView->Set(services_.pullTabParty->GetTokensAmountForMultiplier(
                                    services_.multiplier->CurrentMultiplier().multiplier()),
                                services_.pullTabParty->IsActive());
    }
    if (_bingoQuestItemsCount) {
        _bingoQuestItemsCount->SetText(Core::Format("{0}", price));
    }
    if (_bingoQuestItemsView) {
        _bingoQuestItemsView->SetActive(IsItemCollectingEventActive());
    }
    if (_packageCardsAmount) {
        _packageCardsAmount->SetText(
            Core::Format("{0}", Api::CardPurchaseRules::GetCardsShown(*package, buddy)));
    }
}

bool BuyCardsView::IsItemCollectingEventActive() const {
    // With no event service no event counts as active, and the quest items stay hidden.
    if (!services_.events) {
        return false;
    }
    // The active events only; item collection and bingo quests collect items on cards.
    for (const Api::TovakEvent& event : services_.events->GetActiveEvents()) {
        const Api::EventType type = event.event_type();
        if (type == Api::item_collection_event || type == Api::bingo_quest_event) {
            return true;
        }
    }
    return false;
}

// --- Buying --------------------------------------------------------------------------------------------

bool BuyCardsView::IsEnoughBingoCredits(int index) {
    const auto packages = BingoViewModel->GetCardPackages();
    // Unlike Offered, this refuses an index outside the list instead of clamping it, so callers
    // clamp first.
    if (!packages || packages->empty() || index < 0 || index >= static_cast<int>(packages->size())) {
        return false;
    }
    return services_.inventory->IsEnoughBingoCredits(Api::CardPurchaseRules::GetPrice(
        (*packages)[static_cast<std::size_t>(index)], services_.multiplier->CurrentMultiplier().multiplier(),
        BuddyFactor()));
}

bool BuyCardsView::IsValidPurchase(int index) {
    // Cards already held in the round rule out another purchase, however many credits there are.
    return BingoViewModel->Cards().Count() == 0 && IsEnoughBingoCredits(index);
}

void BuyCardsView::OnCardAutoBuy() {
    OnCardBuy(_selectedPackageIndex);
}

void BuyCardsView::PostFtueCardBuyHighlight() {
    SelectPackage(1);
}

void BuyCardsView::OnCardBuy(int index) {
    // The lock is checked first and is the one refusal here that is explained to the player; an
    // empty list, a purchase under way or too few credits end the call silently.
    if (!services_.multiplier->IsCurrentOpenNow()) {
        Later(services_.genericPopUps
                  ->ShowInfoPopUp("Locked", "Change multiplier to play.", std::nullopt, nullptr)
                  .Subscribe());
        return;
    }
    if (PackageCount() == 0) {
        return;
    }
    index = std::clamp(index, 0, PackageCount() - 1);
    // The flag stops a second tap, or an automatic purchase, from buying again before the first
    // request is answered.
    if (_purchaseInProgress || !IsValidPurchase(index)) {
        return;
    }
    switch (BingoViewModel->ChooseCardBuyRound(index)) {
        // Nothing is bought here: the selection moves to the second package, the one
        // PostFtueCardBuyHighlight also picks, and the player has to tap again.
        case CardBuyRound::GuidedPackage:
            SelectPackage(1);
            return;
        case CardBuyRound::Current:
            PurchasePackage(index, false, false);
            return;
        case CardBuyRound::Next:
            PurchasePackage(index, true, false);
            return;
        case CardBuyRound::MainRoom:
            Later(services_.show->JoinMainRoom().Subscribe());
            return;
        // The index is captured at the tap, so the answer buys the package the question was about
        // even if the selection changes while the pop-up is open.
        case CardBuyRound::AskLateJoin: {
            Engine::Ref<BuyCardsView> self(this);
            Later(services_.bingoPopUps
                      ->ShowLateRoundJoinConfirmationPopUp([self, index](bool wait, bool selectionMade) {
                          if (self) {
                              self->BuyLateJoinConfirmed(index, wait, selectionMade);
                          }
                      })
                      .Subscribe());
            return;
        }
        // Joins the running round without asking, but still reports it as a late join before
        // buying.
        case CardBuyRound::LateJoin:
            SendLateRoundJoin(false);
            PurchasePackage(index, false, false);
            return;
    }
}

void BuyCardsView::SendLateRoundJoin(bool waited) {
    // Just one of the two keys is sent, always with true: "round_wait" for a player who waits for
    // the next round, "round_join" for one who enters the current one.
    Framework::AnalyticsData data{{waited ? "round_wait" : "round_join", true},
                                  {"balls_called", BingoViewModel->BallCalls().Count()},
                                  {"bingo_balls_left", BingoViewModel->BingoLeft().Value()}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::late_round_join, std::move(data),
                                    RoundIdContext());
}

void BuyCardsView::BuyLateJoinConfirmed(int index, bool waitForNextRound, bool selectionMade) {
    services_.player->FirstTimeLateRoundJoin(waitForNextRound, BingoViewModel->BingoLeft().Value());
    SendLateRoundJoin(waitForNextRound);
    // Whether the player made a selection is passed on as the silent argument of the purchase.
    PurchasePackage(index, waitForNextRound, selectionMade);
}

void BuyCardsView::PurchasePackage(int index, bool nextRound, bool silent) {
    // The icons fly from the panel at the view's root; their own place is kept while they are in it (a tap
    // after a failed try finds them back there).
    if (_buyCardsIcons && _buyCardsIcons->Object().Parent() != &Object()) {
        // The parent's transform is remembered for PutIconsBack; it is null when the icons had no
        // parent.
        _buyCardsIconsParent = _buyCardsIcons->Object().Parent() != nullptr
                                   ? &_buyCardsIcons->Object().Parent()->Transform()
                                   : nullptr;
        _buyCardsIcons->Object().SetParent(&Object());
    }
    if (BingoViewModel->GameType() == Api::game_type_speed_bingo) {
        _buyCardsData.LastSpeedBingoBoughtIndex = index;
    } else {
        _buyCardsData.LastDefaltBoughtIndex = index;
    }
    // Stored before the request is answered, so the choice is remembered even if the purchase
    // fails.
    services_.preferences->Store<BuyCardsPlayerData>(BuyCardsPlayerData::StorageKey, _buyCardsData);
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::CardPurchase);
    }
    _purchaseInProgress = true;
    // The round is noted before the request goes out, because a new one may have begun by the time
    // the answer comes.
    purchaseRound_ = BoughtRound{BingoViewModel->RoundId().value_or(""), nextRound};
    // A hidden panel, in state 0, is left hidden; only a visible one takes the buying look.
    if (_animator && _animator->GetInteger("state") != 0) {
        _animator->SetInteger("state", 1);
    }
    if (_multiplier) {
        _multiplier->_isActiveFromOutside = false;
    }
    Engine::Ref<BuyCardsView> self(this);
    // The request can end in three ways: a value starts the flight, an error fails the purchase,
    // and completion with the flag still set means no value came and also counts as failure. After
    // a value the flag is already down, so the completion that follows does nothing.
    Later(BingoViewModel->PurchaseCardPackage(index, nextRound, silent, IsBuddyOn())
              .Take(1)
              .Subscribe(
                  [self, index](Rx::Unit) {
                      if (self) {
                          self->AnimateCardsFly(index);
                      }
                  },
                  [self](std::exception_ptr) {
                      if (self) {
                          self->OnPurchaseFailed();
                      }
                  },
                  [self] {
                      if (self && self->_purchaseInProgress) {
                          self->OnPurchaseFailed();
                      }
                  }));
}

void BuyCardsView::OnPurchaseFailed() {
    // Cleared first, so the player can try again and the rule waiting in OnCardsReset may run.
    _purchaseInProgress = false;
    // No flight follows: the icons go back to the panel rather than stay over whatever covers the cards.
    PutIconsBack();
    // The panel was never hidden: leave the buying look, or the reappearance rule (which finds it shown)
    // would leave it dimmed for good.
    if (_active && _animator && _animator->GetInteger("state") == 1) {
        _animator->SetInteger("state", 2);
    }
    if (_multiplier) {
        _multiplier->CompositeSetActive(true);
    }
}

void BuyCardsView::PutIconsBack() {
    if (!_buyCardsIcons) {
        return;
    }
    Engine::SceneObject& icons = _buyCardsIcons->Object();
    // If the icons never left their place there is no remembered parent, and they keep the one
    // they have. Position and scale are reset either way, since a flight leaves the icons at its
    // far end.
    icons.SetParent(_buyCardsIconsParent ? &_buyCardsIconsParent->Object() : icons.Parent(), false);
    icons.Transform().SetLocalPosition({0, 0, 0});
    icons.Transform().SetLocalScale({1, 1, 1});
}

void BuyCardsView::AnimateCardsFly(int index) {
    _purchaseInProgress = false;
    SetLayoutActive(false);
    if (!_buyCardsIcons) {
        return;
    }
    // Once the round has started, or when there is no row to land on, the icons return without a
    // flight and the row is not shown.
    if (BingoViewModel->RoundStartTime() <= Framework::DateTimeHelper::UtcServerTime() || !_cardsIcons) {
        PutIconsBack();
        return;
    }
    // The packages are read again because they may have changed since the tap; an index now past
    // the end gives 0 cards.
    const auto packages = BingoViewModel->GetCardPackages();
    const int cards = packages && index < static_cast<int>(packages->size())
                          ? (*packages)[static_cast<std::size_t>(index)].cards_count()
                          : 0;
    // From here the row stands for these cards, in the air or landed.
    boughtRowRound_ = purchaseRound_;
    Engine::Ref<BuyCardsView> self(this);
    // The hiding count is copied at take-off, so the landing can compare it with the count at that
    // time.
    auto arrive = [self, cards, hidings = boughtRowHidings_] {
        if (!self || !self->_cardsIcons) {
            return;
        }
        self->PutIconsBack();
        // The cards' round started (its first ball, its count of bingos left) or ended while the icons flew:
        // the row that stands for cards still to come stays hidden. The end of the round they were bought
        // in, for the next, leaves it.
        if (self->boughtRowHidings_ != hidings) {
            return;
        }
        self->ShowBoughtRow(true);
        self->_cardsIcons->SetPackage(cards, static_cast<int>(self->BuddyFactor()));
        self->_cardsIcons->SkipCurrentClip();
    };
    // Under the slot panels the icons arrive at once: their flight would cross the panels.
    if (CardsPlaceCovered()) {
        arrive();
        return;
    }
    Tween::DOMove(_buyCardsIcons->GetTransform(), _cardsIcons->GetTransform().Position(),
                  static_cast<float>(CardsFlyDuration))
        .SetEase(Tween::Ease::InOutCubic)
        .OnComplete(std::move(arrive));
}

// Does more than TakeBoughtRowFor: it also empties the icons and forgets the purchase. Cards
// bought in round "r1" for the next one pass the end of "r1" untouched and are cleared at the end
// of "r2".
void BuyCardsView::OnRoundFinished() {
    SetBadgesState();
    // Cards bought in this round for the next stay on the row, whether their icons landed or still fly.
    if (!BoughtRowIsFor(BingoViewModel->RoundId())) {
        return;
    }
    if (_cardsIcons) {
        _cardsIcons->SetPackage(0, 1);
    }
    ShowBoughtRow(false);
    boughtRowRound_.reset();
}

void BuyCardsView::OnBingoBuddyStateChanged() {
    if (_animator) {
        // The buddy is used without a check because this handler is connected only when there is
        // one.
        _animator->SetBool("isBuddy", services_.buddy->IsEnabled() && !services_.buddy->IsEnded());
    }
    // The buddy's factor enters both the number of icons and the price, so both are refreshed.
    UpdatePackage();
    UpdateCost();
}

void BuyCardsView::CheckFeatureUnlock(Framework::FeaturesUnlockSteps step) {
    // Ignores other steps, and skips the refresh while an unlock animation is running.
    if (step == Framework::FeaturesUnlockSteps::Cards34 &&
        !services_.featuresUnlock->IsAnimationNow().Value()) {
        SetLayoutState(true);
    }
}

void BuyCardsView::UpdateLevel() {
    // Drops a wait still pending from an earlier level, so several changes in a row lead to a
    // single update.
    _updateLevelDisposable->Dispose();
    if (MultiplierFeatureJustUnlocked()) {
        // The badges stay off through the wait, so they do not show their ordinary states before
        // the unlock sequence plays.
        HideAllBadges();
    }
    Engine::Ref<BuyCardsView> self(this);
    *_updateLevelDisposable = Rx::Observable<>::NextFrame().Subscribe([self](Rx::Unit) {
        // There are two waits, one frame and then until no overlay pop-up is left, and both are
        // kept in the same disposable so one Dispose stops either. The view may go during either,
        // so each callback checks it again.
        if (!self) {
            return;
        }
        *self->_updateLevelDisposable =
            self->services_.overlayPopUps->WaitForAllPopUps().Take(1).Subscribe([self](Rx::Unit) {
                if (!self || !self->_multiplier) {
                    return;
                }
                self->_multiplier->UpdateLevel();
                self->_multiplier->CompositeSetActive();
                self->_multiplier->CheckFeatureLock();
                if (self->MultiplierFeatureJustUnlocked()) {
                    self->OnMultiplierUnlock();
                }
            });
    });
}

// --- Badges --------------------------------------------------------------------------------------------

void BuyCardsView::SetAnimationState(Engine::Animator* animator, ItemState state) {
    if (animator != nullptr) {
        // The enumerator's number goes straight to the animator, so the values of ItemState must
        // match the states the animator expects.
        animator->SetInteger("state", static_cast<int>(state));
    }
}

void BuyCardsView::SetBadgesState() {
    // The badges show what a higher bet adds: without a multiplier to raise they have nothing to say.
    // Nor while the room's slot buttons take the meter's band.
    const bool locked = services_.multiplier->IsFeatureLocked() || !MeterShown();
    const bool collections = services_.collections->IsCollectionsRunning().Value() && !locked;
    // The packs also need an album that ends later than the current server time, so an expired
    // album turns them off.
    const bool packs = services_.moments->MomentsAvailableForPlayer() && !locked &&
                       services_.moments->AlbumEndTime().Value() > Framework::DateTimeHelper::UtcServerTime();
    // The clamp matches the nine columns of the tables: a missing meter's -1 reads column 0, and a
    // position beyond 8 reads the last one.
    const int position = std::clamp(CurrentMeterPosition(), 0, 8);
    const auto badge = [position](const Engine::Ref<Engine::Animator>& animator, const BadgeTable& table,
                                  bool on) {
        SetAnimationState(animator.Get(), on ? table[static_cast<std::size_t>(position)] : ItemState::Off);
    };
    badge(_silverAnimalAnimator, _silverAnimalAnimation, collections);
    badge(_goldAnimalAnimator, _goldAnimalAnimation, collections);
    badge(_basicPackAnimator, _basicPackAnimation, packs);
    badge(_goldPackAnimator, _goldPackAnimation, packs);
    badge(_acePackAnimator, _acePackAnimation, packs);
}

void BuyCardsView::HideAllBadges() {
    for (const Engine::Ref<Engine::Animator>& animator :
         {_silverAnimalAnimator, _goldAnimalAnimator, _basicPackAnimator, _goldPackAnimator,
          _acePackAnimator}) {
        SetAnimationState(animator.Get(), ItemState::Off);
    }
}

void BuyCardsView::OnMultiplierUnlock() {
    // The sequence is off at once, the unlock state after half a second, and the states from the
    // tables one second later, 1.5 seconds in all.
    HideAllBadges();
    Engine::Ref<BuyCardsView> self(this);
    *unlockBadges_ =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.5)).Subscribe([self](std::int64_t) {
            if (!self) {
                return;
            }
            // Conditions are read when the timer fires, so a collection that ended during the half
            // second gets no unlock animation.
            if (self->services_.collections->IsCollectionsRunning().Value()) {
                SetAnimationState(self->_silverAnimalAnimator.Get(), ItemState::Unlock);
                SetAnimationState(self->_goldAnimalAnimator.Get(), ItemState::Unlock);
            }
            if (self->services_.moments->MomentsAvailableForPlayer()) {
                SetAnimationState(self->_basicPackAnimator.Get(), ItemState::Unlock);
                SetAnimationState(self->_goldPackAnimator.Get(), ItemState::Unlock);
                SetAnimationState(self->_acePackAnimator.Get(), ItemState::Unlock);
            }
            *self->unlockBadges_ =
                Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1)).Subscribe([self](std::int64_t) {
                    if (self) {
                        // Goes through SetBadgesState, which moves the badges from the unlock
                        // state to the ones for the current meter position.
                        self->UpdateGraphics();
                    }
                });
        });
}

// --- Automatic buying ----------------------------------------------------------------------------------

bool BuyCardsView::IsAutoBuyOn() const {
    return services_.autoBuy->IsAutoBuyFeatureAvailable() && services_.autoBuy->IsAutoBuyActive();
}

void BuyCardsView::UpdateAutoBuyButtonStates() {
    // The play button and the active button replace each other, so one of the two is shown. The
    // text depends on the feature being available, whether automatic buying is on or not.
    const bool on = IsAutoBuyOn();
    if (_playButton) {
        _playButton->Object().SetActive(!on);
    }
    if (_autoBuyText) {
        _autoBuyText->SetActive(services_.autoBuy->IsAutoBuyFeatureAvailable());
    }
    if (_autoBuyActiveButton) {
        _autoBuyActiveButton->Object().SetActive(on);
    }
}

void BuyCardsView::EnableAutoBuy(const std::string& trigger) {
    // Without enough credits the check itself turns automatic buying off with the reason
    // "credits", and nothing is enabled.
    if (CheckAndHandleInsufficientCredits()) {
        services_.autoBuy->EnableAutoBuy(trigger);
        UpdateAutoBuyButtonStates();
    }
}

void BuyCardsView::DisableAutoBuy(const std::string& trigger) {
    services_.autoBuy->DisableAutoBuy(trigger, true);
    UpdateAutoBuyButtonStates();
}

bool BuyCardsView::CheckAndHandleInsufficientCredits() {
    const bool enough =
        IsEnoughBingoCredits(std::clamp(_selectedPackageIndex, 0, std::max(PackageCount() - 1, 0)));
    if (!enough) {
        DisableAutoBuy("credits");
    }
    return enough;
}

void BuyCardsView::SendPackageChangedAnalytics(bool wasRaised) {
    const auto package = Offered(*BingoViewModel, _selectedPackageIndex);
    // The action is 1 for a raise and 0 for a reduction, and the value is the card count now
    // selected, or 0 without packages.
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::card_amount_changed,
                                    Framework::AnalyticsData{{"action", wasRaised ? 1 : 0},
                                                             {"value", package ? package->cards_count() : 0}},
                                    RoundIdContext());
}

}  // namespace Tovak::BingoClient
