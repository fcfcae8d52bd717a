/*
 * Feeds the bar from the view models and services: OnStart draws the current values, then
 * subscribes to balances, experience, application state, tutorial and egg events, whose handlers
 * redraw the part concerned. Numbers go through UpdateCounter or UpdateXp, which hold back while
 * reward tokens are in flight and catch up when the target raises Released. Visibility follows the
 * application state in OnApplicationStateChanged and UpdateCurrencyState, while _hiddenWithTheBar
 * remembers what a hidden bar has to bring back. Taps run the other way, to the store, menu and
 * profile behind the IsLocked check. Init has to run before OnStart, which uses the injected
 * services without null checks.
 */
#include "lobby/views/hud/TopHudView.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

namespace {

using Framework::ApplicationState;
using Framework::StoreType;

// An unset reference is skipped, so the callers can switch optional parts without testing them
// first.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The same for a component: its whole scene object is switched, not the component alone. A
// reference to a SceneObject still takes the plain overload above, since a non-template match wins
// over an equally good template.
template <class TComponent>
void SetShown(const Engine::Ref<TComponent>& component, bool shown) {
    if (component) {
        component->Object().SetActive(shown);
    }
}

void PlayIfSet(const Engine::Ref<Engine::Animation>& animation) {
    if (animation) {
        animation->Play();
    }
}

// "game_place" in a game state and elsewhere, and "placement", of a store tab; none for the others.
struct StorePlace {
    const char* round;
    const char* lobby;
    const char* placement;
};

// The result points at static storage, so it stays valid after the return. A null result is a
// normal answer, for example for Offers, and OpenStore then picks the analytics values itself.
const StorePlace* PlaceOf(StoreType type) {
    static constexpr StorePlace credits{"credits_balance_round", "credits_balance_lobby", "store_credits"};
    static constexpr StorePlace powerUps{"power_up_balance_round", "power_up_balance_lobby",
                                         "store_power_ups"};
    static constexpr StorePlace coins{"coins_balance_round", "coins_balance_lobby", "store_coins"};
    static constexpr StorePlace bucks{"bucks_balance_round", "bucks_balance_lobby", "store_bucks"};
    switch (type) {
        case StoreType::BingoCredits:
            return &credits;
        case StoreType::PowerUps:
            return &powerUps;
        case StoreType::Coins:
            return &coins;
        case StoreType::DiveVoded:
            return &bucks;
        default:
            return nullptr;
    }
}

}  // namespace

// Stores the services and does no work with them; the subscriptions wait for OnStart, when the
// scene references are needed as well.
void TopHudView::Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
                      std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                      Di::Optional<Framework::IImageViewModel> imageViewModel,
                      std::shared_ptr<IStoreViewModel> storeViewModel,
                      std::shared_ptr<ITopHudViewModel> topHudViewModel,
                      std::shared_ptr<ITutorialViewModel> tutorialViewModel,
                      std::shared_ptr<Framework::IApplicationService> applicationService,
                      std::shared_ptr<IPostTutorialService> postTutorialService,
                      std::shared_ptr<IRewardedVideoService> rewardedVideoService,
                      std::shared_ptr<IMomentsViewModel> momentsViewModel,
                      std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader,
                      std::shared_ptr<BingoClient::ILuckyDaubService> luckyDaubService,
                      std::shared_ptr<IEggsViewModel> eggsViewModel) {
    _playerViewModel = std::move(playerViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _imageViewModel = std::move(imageViewModel);
    _storeViewModel = std::move(storeViewModel);
    _topHudViewModel = std::move(topHudViewModel);
    _tutorialViewModel = std::move(tutorialViewModel);
    _applicationService = std::move(applicationService);
    _postTutorialService = std::move(postTutorialService);
    _rewardedVideoService = std::move(rewardedVideoService);
    _momentsViewModel = std::move(momentsViewModel);
    _momentsAlbumLoader = std::move(momentsAlbumLoader);
    _luckyDaubService = std::move(luckyDaubService);
    _eggsViewModel = std::move(eggsViewModel);
}

// Works in a fixed order: zero the counters, draw the current values, subscribe, bind the buttons,
// then set the starting visibility. What is subscribed here goes into DisposeOnDestroy, so it ends
// with the view's destruction and keeps running while the bar is merely inactive.
void TopHudView::OnStart() {
    ADisposableView::OnStart();
    // The list's backing array lives as long as this variable, so it can be walked again further
    // down for the Released subscriptions. Unset counters are in it as null pointers and are
    // tested in both loops.
    const std::initializer_list<Framework::FlyingTokenTargetView*> counters{
        _coins.Get(), _diveVoded.Get(), _bingoCredits.Get(), _luckyCoins.Get(), _boosters.Get()};
    for (Framework::FlyingTokenTargetView* counter : counters) {
        if (counter != nullptr) {
            // Zero is the known starting amount that UpdateCounter compares with: a balance of 0
            // then causes no write and no highlight, while a balance of 250 is written and
            // highlighted at once.
            counter->SetAmount(0);
        }
    }
    if (_fadePanel) {
        _fadePanel->Object().SetActive(false);
    }
    UpdateAvatar();
    UpdateCounters();
    // The level view starts at the same zero a new player has: shown once, so its busy marker goes.
    if (_playerLevel && _playerLevel->Amount() == _inventoryViewModel->Xp().Value()) {
        _playerLevel->SetXp(_inventoryViewModel->Xp().Value(), false);
    }
    UpdateXp(_inventoryViewModel->Xp().Value());

    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    Engine::Ref<TopHudView> self(this);
    // Wraps a handler so that it runs only while the view still exists. The handler gets the view
    // as an argument instead of capturing this, and the generic parameter lets one wrapper serve
    // numbers, flags, states and Rx::Unit alike.
    auto on = [self](auto action) {
        return [self, action](const auto& value) {
            if (self) {
                action(*self, value);
            }
        };
    };
    _inventoryViewModel->Coins()
        .Subscribe(on([](TopHudView& hud, std::int64_t v) { hud.UpdateCoins(v); }))
        .AddTo(disposables);
    _inventoryViewModel->BingoCredits()
        .Subscribe(on([](TopHudView& hud, std::int64_t v) { hud.UpdateBingoCredits(v); }))
        .AddTo(disposables);
    _inventoryViewModel->DiveVoded()
        .Subscribe(on([](TopHudView& hud, std::int64_t v) { hud.UpdateDiveVoded(v); }))
        .AddTo(disposables);
    _inventoryViewModel->LuckyCoins()
        .Subscribe(on([](TopHudView& hud, std::int64_t v) { hud.UpdateLuckyCoins(v); }))
        .AddTo(disposables);
    // Shared by the level and experience streams. The value passed in is ignored and the
    // experience read afresh, because a level number must not be written as an experience amount.
    auto xpUpdate = on([](TopHudView& hud, int) { hud.UpdateXp(hud._inventoryViewModel->Xp().Value()); });
    _inventoryViewModel->Level().Subscribe(xpUpdate).AddTo(disposables);
    _inventoryViewModel->Xp().Subscribe(xpUpdate).AddTo(disposables);
    // The booster count comes from a method and not from a stream, so this event is what tells the
    // bar to ask for it again.
    Rx::Observable<>::FromEvent(_inventoryViewModel->InventoryChanged())
        .Subscribe(on([](TopHudView& hud, Rx::Unit) { hud.UpdateInventory(); }))
        .AddTo(disposables);
    if (_playerLevel) {
        Rx::Observable<>::FromEvent(_playerLevel->Released())
            .Subscribe(
                on([](TopHudView& hud, Rx::Unit) { hud.UpdateXp(hud._inventoryViewModel->Xp().Value()); }))
            .AddTo(disposables);
    }
    // An update that UpdateCounter dropped during a flight is made up for here. One release
    // refreshes the whole set, which does no harm: counters still in use or already right are left
    // alone.
    for (Framework::FlyingTokenTargetView* counter : counters) {
        if (counter != nullptr) {
            Rx::Observable<>::FromEvent(counter->Released())
                .Subscribe(on([](TopHudView& hud, Rx::Unit) { hud.UpdateCounters(); }))
                .AddTo(disposables);
        }
    }
    _playerViewModel->PlayerUpdated()
        .Subscribe(on([](TopHudView& hud, Rx::Unit) { hud.UpdateAvatar(); }))
        .AddTo(disposables);

    // Capturing the bare this is covered by BindTaps, which checks its own reference to the view
    // before calling the action.
    BindTaps(_menuButton, [this] { OnMenuButton(); });
    BindTaps(_playerProfileButton, [this] { OnProfileButton(); });
    BindTaps(_momentsButton, [this] { _momentsAlbumLoader->Open(""); });
    BindStoreButton(_creditsButton, StoreType::Coins, false);
    BindStoreButton(_bingoCreditsButton, StoreType::BingoCredits, false);
    // Opens the same tab as the buy button below; the true flag asks for the rewarded video offer
    // and makes OpenStore report "free_credits_banner" as the place.
    BindStoreButton(_bingoCreditsFreeButton, StoreType::Offers, true);
    BindStoreButton(_diveVodedButton, StoreType::DiveVoded, false);
    BindStoreButton(_boostCreditsButton, StoreType::PowerUps, false);
    BindStoreButton(_buyButton, StoreType::Offers, false);
    // Hidden until the state changes to something other than the lobby or host mode;
    // OnApplicationStateChanged shows it then.
    EnableBuyButton(false);

    _momentsViewModel->HasUnseenCards()
        .Subscribe(on([](TopHudView& hud, bool unseen) { SetShown(hud._momentsNewBadge, unseen); }))
        .AddTo(disposables);
    // Starts hidden; a later experience update or state change decides through
    // SetMomentsButtonState.
    SetShown(_momentsButton, false);
    _luckyDaubService->IsLuckyDaubRoutineInProgress()
        .Subscribe(on([](TopHudView& hud, bool running) { hud.UpdateLuckyCoinsState(running); }))
        .AddTo(disposables);
    // Starts hidden as well, until an experience update, a state change or an egg event evaluates
    // its rule.
    SetShown(_collectionsButton, false);
    // The flag itself is not used: availability is one of several conditions, so the banner's
    // whole rule is evaluated again with the current state.
    _rewardedVideoService->IsRewardedVideoAvailable()
        .Subscribe(
            on([](TopHudView& hud, bool) { hud.UpdateBingoCreditsBanner(hud._applicationService->State()); }))
        .AddTo(disposables);

    // Entering the tutorial dims the bar through the fade panel and takes the buy button away;
    // OnTutorialFinished lifts the fade again.
    Rx::Observable<>::FromEvent(_tutorialViewModel->OnTutorialPlayed())
        .Subscribe(on([](TopHudView& hud, Rx::Unit) {
            if (hud._fadePanel) {
                hud._fadePanel->Object().SetActive(true);
            }
            hud.EnableBuyButton(false);
            // The guided room comes without a state change: its bar shows the events' icons as a room's does.
            SetShown(hud._eventIconHolder, true);
        }))
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(_tutorialViewModel->OnTutorialFinished())
        .Subscribe(on([](TopHudView& hud, Rx::Unit) {
            // Undoes the hiding done on OnTutorialHostLoading below. The handler can still run
            // while the bar's object is inactive, because its subscription is tied to destruction.
            hud.Object().SetActive(true);
            if (hud._fadePanel) {
                hud._fadePanel->Object().SetActive(false);
            }
        }))
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(_tutorialViewModel->OnTutorialHostLoading())
        .Subscribe(on([](TopHudView& hud, Rx::Unit) { hud.Object().SetActive(false); }))
        .AddTo(disposables);
    SetShown(_iconsHolder, false);
    // In the lobby the icon column holds the events' icons: the bar's copy waits for a room. The bar starts
    // at the log-in, and the loading's end brings the lobby (or the guided room) without a state change.
    if (!_applicationService->IsAnyGameState() &&
        _applicationService->State() != ApplicationState::Tutorial) {
        SetShown(_eventIconHolder, false);
    }
    Rx::Observable<>::FromEvent(_applicationService->OnStateChanged())
        .Subscribe(on([](TopHudView& hud, ApplicationState state) { hud.OnApplicationStateChanged(state); }))
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(_topHudViewModel->TopHudSetActive())
        .Subscribe(on([](TopHudView& hud, bool active) { hud.OnTopHudSetActive(active); }))
        .AddTo(disposables);
    // Generic, so that one handler fits both egg events whatever they carry. In host mode an egg
    // event leaves the button as it was, in line with OnApplicationStateChanged, which keeps the
    // bar's parts there.
    auto eggs = on([](TopHudView& hud, const auto&) {
        if (hud._applicationService->State() != ApplicationState::HostGameMode) {
            hud.UpdateCollectionsEntry();
        }
    });
    Rx::Observable<>::FromEvent(_eggsViewModel->OnEggReadyToOpen()).Subscribe(eggs).AddTo(disposables);
    Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpened()).Subscribe(eggs).AddTo(disposables);
}

// For buttons whose repeated taps need no delay between them. An unset button is skipped, and the
// action moves into the subscription, which lives until the view is destroyed.
void TopHudView::BindTaps(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) {
        return;
    }
    Engine::Ref<TopHudView> self(this);
    button->OnClickAsObservable()
        .Subscribe([self, action = std::move(action)](Rx::Unit) {
            if (self) {
                action();
            }
        })
        .AddTo(DisposeOnDestroy());
}

// Unlike BindTaps, lets the first tap through and drops those that follow within the delay, so a
// double tap does not ask for the store twice. The delay runs on unscaled time, so a slowed or
// paused game clock does not stretch it.
void TopHudView::BindStoreButton(const Engine::Ref<Engine::Button>& button, StoreType type,
                                 bool activateRewardedVideoOffer) {
    if (!button) {
        return;
    }
    Engine::Ref<TopHudView> self(this);
    button->OnClickAsObservable()
        .ThrottleFirst(Framework::Config::ActivityWaitLoadingDelay, Core::TimeKind::Unscaled)
        .Subscribe([self, type, activateRewardedVideoOffer](Rx::Unit) {
            if (self) {
                self->OpenStore(type, activateRewardedVideoOffer);
            }
        })
        .AddTo(DisposeOnDestroy());
}

// With 100 shown and 50 on the way, the balance of 150 arrives while Usage() is above 0 and is
// dropped here. The landings count up to 150, and the refresh on Released then finds the amount
// equal and writes nothing. Had the balance meanwhile moved to 170, that refresh would write 170
// and highlight the counter.
void TopHudView::UpdateCounter(Framework::FlyingTokenTargetView* counter, std::int64_t value) {
    // While tokens fly to a counter its landings count the credited amount up; the balance, credited when
    // they set off, is written once they have all landed (else the counter would show the amount twice).
    if (counter == nullptr || counter->Usage() > 0 || counter->Amount() == value) {
        return;
    }
    counter->SetAmount(value);
    counter->Highlight(false).Subscribe().AddTo(DisposeOnDestroy());
}

// Reads the balances at the time of the call, so it needs no record of the updates that were held
// back.
void TopHudView::UpdateCounters() {
    UpdateCoins(_inventoryViewModel->Coins().Value());
    UpdateBingoCredits(_inventoryViewModel->BingoCredits().Value());
    UpdateDiveVoded(_inventoryViewModel->DiveVoded().Value());
    UpdateLuckyCoins(_inventoryViewModel->LuckyCoins().Value());
    UpdateInventory();
}

void TopHudView::UpdateCoins(std::int64_t value) {
    UpdateCounter(_coins.Get(), value);
}

void TopHudView::UpdateBingoCredits(std::int64_t value) {
    UpdateCounter(_bingoCredits.Get(), value);
}

void TopHudView::UpdateDiveVoded(std::int64_t value) {
    UpdateCounter(_diveVoded.Get(), value);
}

void TopHudView::UpdateLuckyCoins(std::int64_t value) {
    UpdateCounter(_luckyCoins.Get(), value);
}

void TopHudView::UpdateInventory() {
    UpdateCounter(_boosters.Get(), _inventoryViewModel->GetBoosterQuantity());
}

void TopHudView::UpdateAvatar() {
    if (!_playerAvatar) {
        return;
    }
    _playerAvatar->SetFrame(_playerViewModel->ProfileFrame(), _playerViewModel->UnlockableProfileFrame());
    // The frame is set on each call, but the icon only when there is an image: without one, the
    // icon already shown stays.
    if (auto image = _playerViewModel->ProfileImage()) {
        _playerAvatar->SetIcon(std::move(image));
    }
}

void TopHudView::UpdateXp(int xp) {
    // As with the counters: landing experience tokens count the credited amount up, and the server's figure
    // is written once they have all landed.
    if (_playerLevel && _playerLevel->Usage() < 1 && _playerLevel->Amount() != xp) {
        _playerLevel->SetAmount(xp);
    }
    // Reached even when the amount above was held back or unchanged, so a change of level or
    // experience also re-evaluates which entries the player sees.
    SetMomentsButtonState(_applicationService->State() == ApplicationState::Game);
    UpdateCollectionsEntry();
}

// Shown in a game state while no egg waits to be opened; the egg events call this when that may
// have changed.
void TopHudView::UpdateCollectionsEntry() {
    SetShown(_collectionsButton, _applicationService->IsAnyGameState() && !_eggsViewModel->HasEggToOpen());
}

bool TopHudView::InSlotRoom() const {
    // With no current room the optional is empty and the answer is false. The room may be one
    // already left, so callers that need the present one combine this with a check of the state.
    const auto room = _applicationService->CurrentRoomGame();
    return room.has_value() && room->GameType == Api::game_type_slot;
}

// All the conditions have to hold: a game, not a slot room, moments open to this player, and an
// album to show. A missing album hides the button even when the player qualifies.
void TopHudView::SetMomentsButtonState(bool inGame) {
    SetShown(_momentsButton, inGame && !InSlotRoom() && _momentsViewModel->MomentsAvailableForPlayer() &&
                                 _momentsViewModel->Album() != nullptr);
}

void TopHudView::EnableBuyButton(bool enable) {
    SetShown(_buyButton, enable);
}

// Applies the visibility rules for the new state. Entering a slot room, for example, shows the buy
// button and the free credits button but hides the event icons and the moments button; going to
// the lobby hides them all.
void TopHudView::OnApplicationStateChanged(ApplicationState state) {
    if (state == ApplicationState::HostGameMode) {
        // Host mode keeps what the bar showed but its own hidden part: the menu, its way back, among them.
        ShowRestOfTheBar();
    } else {
        const bool active = state != ApplicationState::Lobby;
        EnableBuyButton(active);
        // The slot room keeps the events' icons hidden, as the icons' own refresh does there.
        SetShown(_eventIconHolder, active && !(state == ApplicationState::Game && InSlotRoom()));
        SetShown(_bingoCreditsFreeButton, active);
        SetShown(_iconsHolder, active);
        SetMomentsButtonState(active);
        SetShown(_collectionsButton, state != ApplicationState::Lobby && !_eggsViewModel->HasEggToOpen());
    }
    // These two run for host mode too: the banner goes off, as it needs the Game state, and
    // UpdateCurrencyState then hides the lucky coins and leaves the other counters alone.
    UpdateBingoCreditsBanner(state);
    UpdateCurrencyState(state);
}

// The slot room swaps the counters: coins, bingo credits, boosters and inbox go, and _diveVoded
// comes. Any other state but host mode does the reverse, so the two sets are not shown together by
// this method.
void TopHudView::UpdateCurrencyState(ApplicationState state) {
    if (state != ApplicationState::HostGameMode) {
        const bool slotRoom = state == ApplicationState::Game && InSlotRoom();
        SetShown(_coins, !slotRoom);
        SetShown(_bingoCredits, !slotRoom);
        SetShown(_boosters, !slotRoom);
        SetShown(_inboxHud, !slotRoom);
        SetShown(_diveVoded, slotRoom);
    }
    // Hidden on each pass, whatever the state; UpdateLuckyCoinsState brings the counter back when
    // the routine reports that it is running.
    SetShown(_luckyCoins, false);
}

// The lucky coins take the boosters' turn while the routine runs, and the boosters return when it
// ends.
void TopHudView::UpdateLuckyCoinsState(bool inProgress) {
    SetShown(_luckyCoins, inProgress);
    SetShown(_boosters, !inProgress);
}

// Hidden, the whole bar goes (a room's own screens, such as the slot room's bonus round, take the view);
// shown again, the parts hidden with it come back and the state's rules apply to them again, for what
// changed meanwhile.
void TopHudView::OnTopHudSetActive(bool active) {
    // These parts follow the flag directly and are left out of the remembered list, so they come
    // back even if HideRestOfTheBar recorded nothing.
    for (const Engine::Ref<Engine::SceneObject>& object : _objectToHideInHostMode) {
        SetShown(object, active);
    }
    if (!active) {
        HideRestOfTheBar();
        return;
    }
    const ApplicationState state = _applicationService->State();
    // ShowRestOfTheBar stands first on purpose: it has to run in host mode as well, and with the
    // operands swapped the short circuit would leave the parts hidden there. The full rules are
    // applied only if something was restored; otherwise the currency rules are enough.
    if (ShowRestOfTheBar() && state != ApplicationState::HostGameMode) {
        OnApplicationStateChanged(state);
    } else {
        UpdateCurrencyState(state);
    }
}

// Switches the direct children one by one and leaves the bar's own object active.
void TopHudView::HideRestOfTheBar() {
    for (Engine::SceneObject* part : Object().Children()) {
        const bool own = std::any_of(
            _objectToHideInHostMode.begin(), _objectToHideInHostMode.end(),
            [part](const Engine::Ref<Engine::SceneObject>& object) { return object.Get() == part; });
        // Only parts that are showing are recorded, so one already hidden by a state rule is not
        // brought back by mistake. It also makes a second call harmless: the parts are inactive by
        // then and are not added twice.
        if (!own && part->ActiveSelf()) {
            part->SetActive(false);
            _hiddenWithTheBar.emplace_back(part);
        }
    }
}

bool TopHudView::ShowRestOfTheBar() {
    const bool any = !_hiddenWithTheBar.empty();
    // The list is emptied before the first part is shown, so a second call finds nothing to
    // restore and returns false.
    for (const Engine::Ref<Engine::SceneObject>& part : std::exchange(_hiddenWithTheBar, {})) {
        SetShown(part, true);
    }
    return any;
}

// The state is a parameter so that a state change can pass the new one in. The banner needs the
// Game state, a finished tutorial, the banner enabled and a video available; if one is missing it
// is switched off.
void TopHudView::UpdateBingoCreditsBanner(ApplicationState state) {
    if (!_bingoCredits) {
        return;
    }
    const bool available = state == ApplicationState::Game && _tutorialViewModel->IsTutorialFinished() &&
                           _rewardedVideoService->IsFreeCreditsBannerEnabled() &&
                           _rewardedVideoService->IsRewardedVideoAvailable().Value();
    _bingoCredits->UpdateFreeCredits(available);
}

// Both parts are needed: an active post-tutorial phase alone does not lock the bar.
bool TopHudView::IsLocked() const {
    return _postTutorialService->IsActiveNow() && _postTutorialService->IsHudLocked();
}

// A locked tap ends in the first block: it may play a hint animation, but makes no tap sound,
// changes no analytics context and opens nothing.
void TopHudView::OpenStore(StoreType storeType, bool activateRewardedVideoOffer) {
    if (IsLocked()) {
        Framework::Log::Warn("Try to open store during post ftue");
        switch (storeType) {
            case StoreType::Any:
                PlayIfSet(_postFtueStoreLockedAnimation);
                break;
            case StoreType::BingoCredits:
                PlayIfSet(_postFtueStoreBingoLockedAnimation);
                break;
            case StoreType::PowerUps:
                PlayIfSet(_postFtueStorePowerUpsLockedAnimation);
                break;
            case StoreType::Coins:
                PlayIfSet(_postFtueStoreCoinsLockedAnimation);
                break;
            default:
                break;
        }
        return;
    }
    PlayTap();
    const bool inGame = _applicationService->IsAnyGameState();
    if (const StorePlace* place = PlaceOf(storeType)) {
        // The context is set before the popup opens, so it already names this tap's origin by
        // then. Coins tapped in a round give "coins_balance_round" and "store_coins"; in the lobby
        // the first becomes "coins_balance_lobby".
        Logging::GlobalContext::Set("game_place", std::string(inGame ? place->round : place->lobby));
        Logging::GlobalContext::Set("placement", std::string(place->placement));
    } else if (activateRewardedVideoOffer) {
        Logging::GlobalContext::Set("game_place", std::string("free_credits_banner"));
    } else {
        Logging::GlobalContext::Set("game_place",
                                    std::string(inGame ? "store_button_round" : "store_button_lobby"));
        Logging::GlobalContext::Set("placement", std::string("store_offers"));
    }
    // The buy button is blocked while the popup request is pending, whichever button made it; the
    // callback enables it again, whatever result it gets.
    if (_buyButton) {
        _buyButton->SetInteractable(false);
    }
    // The callback holds a reference to the button and not to the view, so it can be called after
    // the bar is gone; the test inside covers that.
    Engine::Ref<Engine::Button> buy = _buyButton;
    _storeViewModel->OpenPopup(storeType, activateRewardedVideoOffer, [buy](bool) {
        if (buy) {
            buy->SetInteractable(true);
        }
    });
}

void TopHudView::OnMenuButton() {
    if (IsLocked()) {
        Framework::Log::Warn("Try to open menu during post ftue");
        PlayIfSet(_postFtueMenuLockedAnimation);
        return;
    }
    PlayTap();
    _topHudViewModel->SetMenuActive(true);
}

void TopHudView::OnProfileButton() {
    if (IsLocked()) {
        Framework::Log::Warn("Try to open profile during post ftue");
        PlayIfSet(_postFtueProfileLockedAnimation);
        return;
    }
    if (!_playerProfileView) {
        return;
    }
    // Taken once at opening and copied into the close handler, so both events report the same
    // place even if the player changes rooms in between.
    const std::string location = _applicationService->IsAnyGameState() ? "round" : "lobby";
    _playerProfileView->currentTab = PlayerProfileView::ProfileTab::Customization;
    // Set before Open, so the handler is in place for any close that follows.
    _playerProfileView->DoOnClose = [location] {
        Framework::AnalyticsEvent::SendLimited(20, Framework::AnalyticsHook::player_profile_closed,
                                               Framework::AnalyticsData{{"location", location}});
    };
    _playerProfileView->Open();
    Framework::AnalyticsEvent::SendLimited(20, Framework::AnalyticsHook::player_profile_open,
                                           Framework::AnalyticsData{{"location", location}});
}

// The sound is optional: without an audio service the tap goes on silently.
void TopHudView::PlayTap() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

}  // namespace Tovak::Application::Views
