/*
 * Connects the round's booster state to the meter and to the tokens flying over the cards. Events
 * about progress, cards, balls and inventory lead to UpdateBoosterMeter or UpdateProgress, which
 * choose the meter's state. ApplyBooster spawns hovering tokens and sends the request;
 * OnApplyBoosterToCards takes the reply, lands the tokens and gives them back to the pool. Between
 * those two calls _isBoosterApplyInProgress keeps refreshes away from the meter. Init must run
 * before OnStart, which uses the injected services at once.
 */
#include "bingo/views/boosters/BoostersView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Observable.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// The cooldown check, its ticker and its bar all read time here, so they agree on one clock.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// 2 for a double daub, 3 for a triple daub, else 1.
int CellsCountForBooster(Api::ItemId item) {
    switch (item) {
        case Api::ItemId::DoubleDaubBooster:
            return 2;
        case Api::ItemId::TripleDaubBooster:
            return 3;
        default:
            return 1;
    }
}

// A locked card does not count, even when its state is playable.
bool IsPlayable(const ICardViewModel& card) {
    return card.CardState() == Api::CardState::playable && !card.IsLocked();
}

}  // namespace

// Copies only the scene references, the sprites and the duration. Services, subscriptions, tokens
// and flags start out empty in the copy, which therefore needs its own Init and OnStart. A new
// public field has to be added to this list, or copies will silently get its default.
BoostersView::BoostersView(const BoostersView& other)
    : ABingoView(other),
      _boosterMeter(other._boosterMeter),
      _coinsBoosterSprite(other._coinsBoosterSprite),
      _doubleDaubBoosterSprite(other._doubleDaubBoosterSprite),
      _instantWinBoosterSprite(other._instantWinBoosterSprite),
      _singleDaubBoosterSprite(other._singleDaubBoosterSprite),
      _tripleDaubBoosterSprite(other._tripleDaubBoosterSprite),
      _progressAnimationDuration(other._progressAnimationDuration) {}

// Stops the running animations also when OnDestroy was not called before. After an OnDestroy the
// slots hold empty Disposables.
BoostersView::~BoostersView() {
    Cancel(*_progressUpdateAnimationSubscription);
    Cancel(*_cooldownUpdateAnimationSubscription);
    Cancel(*_landingAnimation);
}

void BoostersView::Init(std::shared_ptr<BoosterFlyingTokenView::Pool> boosterFlyingTokenPool,
                        std::shared_ptr<Application::IStoreViewModel> storeViewModel,
                        std::shared_ptr<IBoostersViewModel> boostersViewModel,
                        std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                        std::shared_ptr<Application::IPostTutorialService> postTutorialService) {
    _boosterFlyingTokenPool = std::move(boosterFlyingTokenPool);
    _storeViewModel = std::move(storeViewModel);
    _boostersViewModel = std::move(boostersViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _postTutorialService = std::move(postTutorialService);
}

// Empties the slot before disposing, so anything that runs during Dispose and looks at the slot
// finds it already free. The local copy keeps the subscription alive until then.
void BoostersView::Cancel(Rx::Disposable& running) {
    Rx::Disposable stopping = running;
    running = Rx::Disposable();
    stopping.Dispose();
}

void BoostersView::OnStart() {
    ABingoView::OnStart();
    _isBoosterReadySoundPlayed = false;
    // The rx handlers hold this Ref and test it before use, while the event handlers below capture
    // this directly and depend on OnDestroy clearing _connections.
    Engine::Ref<BoostersView> self(this);
    auto refresh = [self] {
        if (self) {
            self->UpdateBoosterMeter();
        }
    };
    auto& connections = *_connections;
    // Only a progress event animates the bar; the other refreshes set it at once.
    connections.push_back(
        _boostersViewModel->BoosterProgressUpdated().Connect([this] { UpdateProgress(true); }));
    connections.push_back(_boostersViewModel->NextBoosterUpdated().Connect(refresh));
    connections.push_back(_inventoryViewModel->InventoryChanged().Connect(refresh));
    connections.push_back(
        BingoViewModel->CardStateUpdated().Connect([this](const std::shared_ptr<ICardViewModel>&) {
            // Walks all the cards rather than just the reported one. The meter is refreshed last,
            // because the change may have taken away the last playable card.
            const IBingoViewModel::CardList cards = BingoViewModel->Cards();
            for (int position = 0; position < cards.Count(); ++position) {
                if (cards[position]->CardState() != Api::CardState::playable) {
                    DespawnTokensForCard(position);
                }
            }
            UpdateBoosterMeter();
        }));
    // Sets the state directly, since UpdateBoosterMeter would ignore the call while an apply is in
    // progress.
    connections.push_back(BingoViewModel->RoundFinished().Connect([this] {
        if (_boosterMeter) {
            _boosterMeter->SetState(BoosterMeterViewState::Hidden);
        }
    }));
    connections.push_back(_boostersViewModel->ApplyBoosterToCards().Connect(
        [this](const IBoostersViewModel::CardEffects* effects) { OnApplyBoosterToCards(effects); }));
    connections.push_back(_postTutorialService->PowerUpClicked().Connect([this] { ApplyBooster(); }));

    const IBingoViewModel::CardList cards = BingoViewModel->Cards();
    // After a reset the hovering tokens belong to cards that are gone, so they go back to the pool
    // before the meter is refreshed.
    cards.ObserveReset()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->DespawnAllTokens();
                self->UpdateBoosterMeter();
            }
        })
        .AddTo(DisposeOnDestroy());
    cards.ObserveAdd().Subscribe([refresh](const auto&) { refresh(); }).AddTo(DisposeOnDestroy());
    // The number of calls decides whether the meter is hidden; the first ball, for instance, can
    // bring it up.
    BingoViewModel->BallCalls()
        .ObserveAdd()
        .Subscribe([refresh](const auto&) { refresh(); })
        .AddTo(DisposeOnDestroy());
    BingoViewModel->BingoLeft()
        .Subscribe([refresh](int left) {
            // Only running out of bingos can hide the meter, so a drop from 3 to 2 needs no
            // refresh.
            if (left < 1) {
                refresh();
            }
        })
        .AddTo(DisposeOnDestroy());
    if (_boosterMeter) {
        _boosterMeter->OnApplyBoosterButtonClickedAsObservable()
            .Subscribe([self](const Rx::Unit&) {
                if (self) {
                    self->ApplyBooster();
                }
            })
            .AddTo(DisposeOnDestroy());
        _boosterMeter->OnOpenStoreButtonClickedAsObservable()
            .Subscribe([self](const Rx::Unit&) {
                if (self) {
                    self->OpenStore();
                }
            })
            .AddTo(DisposeOnDestroy());
    }
}

// The connections must go before the base class tears down, because their handlers use this view
// unchecked.
void BoostersView::OnDestroy() {
    Cancel(*_progressUpdateAnimationSubscription);
    Cancel(*_cooldownUpdateAnimationSubscription);
    Cancel(*_landingAnimation);
    _connections->clear();
    ABingoView::OnDestroy();
}

void BoostersView::UpdateBoosterMeter() {
    // During an apply the meter stays on BoosterApplied; refreshes are dropped, not queued, until
    // the reply lowers the flag.
    if (_isBoosterApplyInProgress || !_boosterMeter) {
        return;
    }
    // The order of the checks is a priority: hidden wins over cooldown, and cooldown wins over the
    // state the view model reports.
    if (IsBoosterHidden()) {
        _boosterMeter->SetState(BoosterMeterViewState::Hidden);
        return;
    }
    if (IsCoolingDown()) {
        _boosterMeter->SetState(BoosterMeterViewState::Cooldown);
        // Each refresh during a cooldown comes through here, so the old ticker is stopped first
        // and only one runs at a time.
        Cancel(*_cooldownUpdateAnimationSubscription);
        // Places the bar now instead of leaving its old value until the first tick.
        UpdateCooldown();
        Engine::Ref<BoostersView> self(this);
        *_cooldownUpdateAnimationSubscription =
            Rx::Observable<>::EveryUpdate().Subscribe([self](std::int64_t) {
                if (!self) {
                    return;
                }
                // The ticker runs on through the exact end time, while IsCoolingDown is already
                // false at that moment. So when it stops, the refresh below cannot enter the
                // cooldown branch for the same end time again.
                if (self->_boostersViewModel->BoosterCoolDownEndTime() >= UtcNow()) {
                    self->UpdateCooldown();
                    return;
                }
                Cancel(*self->_cooldownUpdateAnimationSubscription);
                self->UpdateBoosterMeter();
            });
        return;
    }
    const BoosterMeterViewState state = GetViewState(_boostersViewModel->GetBoosterState());
    _boosterMeter->SetState(state);
    // Active is where a full bar turns into an available booster: UpdateProgress(false) sets the
    // bar and then checks at once, which may move the meter on to BoosterAvailable.
    if (state == BoosterMeterViewState::Active) {
        _boosterMeter->SetCooldown(1);
        UpdateProgress(false);
    }
}

bool BoostersView::IsCoolingDown() const {
    return _boostersViewModel->BoosterCoolDownEndTime() > UtcNow();
}

void BoostersView::UpdateProgress(bool animate) {
    if (!_boosterMeter) {
        return;
    }
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    // Missing rules count as 0 daubs needed, and 0 needed means a full bar, which also avoids
    // dividing by zero. With 3 daubs done of 12 needed the progress is 0.25.
    const int needed = rules != nullptr ? rules->daubs_needed_for_booster() : 0;
    const float progress = needed == 0 ? 1.0f
                                       : static_cast<float>(_boostersViewModel->DaubsDoneForBooster()) /
                                             static_cast<float>(needed);
    if (!animate) {
        _boosterMeter->SetProgress(progress);
        UpdateBoosterAvailable();
        return;
    }
    // A new daub may arrive while the bar still moves; the old animation is stopped so that two do
    // not drive the same bar.
    Cancel(*_progressUpdateAnimationSubscription);
    Engine::Ref<BoostersView> self(this);
    auto clear = [self] {
        if (self) {
            *self->_progressUpdateAnimationSubscription = Rx::Disposable();
        }
    };
    *_progressUpdateAnimationSubscription =
        _boosterMeter->AnimateProgress(progress, _progressAnimationDuration)
            .Subscribe(
                [self](const Rx::Unit&) {
                    // The check waits for the animation to report, so the booster is not offered
                    // at the moment of the daub while the bar is still filling.
                    if (self) {
                        self->UpdateBoosterAvailable();
                    }
                },
                [clear](std::exception_ptr) { clear(); }, clear);
}

// Needs both a next booster and enough daubs. With 0 needed, having a next booster is enough.
bool BoostersView::IsBoosterReady() const {
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    const int needed = rules != nullptr ? rules->daubs_needed_for_booster() : 0;
    return _boostersViewModel->NextBooster() != nullptr &&
           _boostersViewModel->DaubsDoneForBooster() >= needed;
}

void BoostersView::UpdateBoosterAvailable() {
    // IsBoosterReady also guarantees that NextBooster is not null, which the next read relies on.
    if (!IsBoosterReady() || IsBoosterHidden()) {
        return;
    }
    const Api::ItemId item = _boostersViewModel->NextBooster()->item_id();
    // This method runs again on many refreshes, so the flag limits the sound to once per fill. It
    // is set even without an audio service, and ApplyBooster and OnStart lower it.
    if (!_isBoosterReadySoundPlayed) {
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::BoosterReady, 1);
        }
        _isBoosterReadySoundPlayed = true;
    }
    _boosterMeter->SetIcon(GetItemSprite(item));
    _boosterMeter->SetState(BoosterMeterViewState::BoosterAvailable);
    // Unlike the sound and the analytics event, this call is repeated on every pass that finds the
    // booster ready.
    _postTutorialService->PowerUpReady();
    // Sends the event once per fill; ApplyBooster lowers the flag for the next one.
    if (!_isBoosterReady) {
        _isBoosterReady = true;
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::booster_available,
            Framework::AnalyticsData{{"booster_type", Api::ItemIdExtensions::ToText(item)}});
    }
}

void BoostersView::UpdateCooldown() {
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    const double coolDown = rules != nullptr ? rules->booster_cool_down() : 0;
    // Without a cooldown length there is nothing to divide by, so the bar is shown complete.
    if (coolDown <= 0) {
        _boosterMeter->SetCooldown(1);
        return;
    }
    // Remaining time is held at 0 or above, so a tick after the end gives 1 and not more. With a
    // cooldown of 20 s and 5 s remaining the bar stands at 1 - 5/20 = 0.75.
    const double remaining =
        std::max(0.0, (_boostersViewModel->BoosterCoolDownEndTime() - UtcNow()).TotalSeconds());
    _boosterMeter->SetCooldown(1.0f - static_cast<float>(remaining) / static_cast<float>(coolDown));
}

bool BoostersView::IsBoosterHidden() const {
    // Hidden before the first ball, without cards, without a playable card, or when the bingos
    // have run out after more than four calls. With none left, the fourth call still shows the
    // meter and the fifth hides it.
    const int calls = BingoViewModel->BallCalls().Count();
    return calls < 1 || BingoViewModel->Cards().Count() == 0 || !IsAnyCardPlayable() ||
           (BingoViewModel->BingoLeft().Value() < 1 && calls > 4);
}

BoosterMeterViewState BoostersView::GetViewState(BoosterState state) {
    switch (state) {
        case BoosterState::NoBoosters:
            return BoosterMeterViewState::NotEnoughBoosters;
        case BoosterState::NoFreeSpace:
            return BoosterMeterViewState::NoFreeSpace;
        case BoosterState::Unavailable:
            return BoosterMeterViewState::BoosterNotAvailable;
        // Any value not listed above is treated like Available and shows the progress bar.
        case BoosterState::Available:
        default:
            return BoosterMeterViewState::Active;
    }
}

bool BoostersView::IsAnyCardPlayable() const {
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        if (IsPlayable(*card)) {
            return true;
        }
    }
    return false;
}

bool BoostersView::IsAnyCellAvailable() const {
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        const std::vector<int>& cells = card->Cells();
        const Api::BitArray& daubs = card->Daubs();
        const auto& extra = card->CardFeatures().extra_daubs();
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // Both lists may be shorter than the card; a cell past the end of one counts as not
            // marked there. A cell is available only if it is neither daubed nor flagged and its
            // number has not been called.
            const bool daubed = cell < daubs.size() && daubs[cell];
            const bool flagged = static_cast<int>(cell) < extra.size() && extra[static_cast<int>(cell)];
            if (!daubed && !flagged && !BingoViewModel->WasNumberCalled(cells[cell])) {
                return true;
            }
        }
    }
    return false;
}

// Returns null for an item that is not one of these five boosters, including None.
std::shared_ptr<Engine::Sprite> BoostersView::GetItemSprite(Api::ItemId item) const {
    switch (item) {
        case Api::ItemId::CoinBooster:
            return _coinsBoosterSprite;
        case Api::ItemId::DoubleDaubBooster:
            return _doubleDaubBoosterSprite;
        case Api::ItemId::InstantWinBooster:
            return _instantWinBoosterSprite;
        case Api::ItemId::SingleDaubBooster:
            return _singleDaubBoosterSprite;
        case Api::ItemId::TripleDaubBooster:
            return _tripleDaubBoosterSprite;
        default:
            return nullptr;
    }
}

void BoostersView::OpenStore() {
    // The place is set before the popup opens, so it is already in the context when the store
    // starts.
    Logging::GlobalContext::Set("game_place", std::string("booster_meter"));
    _storeViewModel->OpenPopup(Framework::StoreType::PowerUps, false, {});
}

void BoostersView::ApplyBooster() {
    DespawnAllTokens();
    const int calls = BingoViewModel->BallCalls().Count();
    if (_isBoosterApplyInProgress || !IsAnyCardPlayable() || !IsAnyCellAvailable() ||
        (BingoViewModel->BingoLeft().Value() <= 0 && calls > 5) ||
        _boostersViewModel->NextBooster() == nullptr) {
        return;
    }
    // Only a complete fill outside a cooldown can be fired, whatever asks.
    if (!IsBoosterReady() || IsCoolingDown()) {
        return;
    }
    if (_postTutorialService->IsActiveNow()) {
        _postTutorialService->PowerUpActivate();
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::BoosterApplied);
    }
    // Raised before the meter changes and before the request, so a refresh caused by either cannot
    // overwrite BoosterApplied.
    _isBoosterApplyInProgress = true;
    // Lowering both flags lets the next fill play its sound and send its event again.
    _isBoosterReadySoundPlayed = false;
    _isBoosterReady = false;
    if (_boosterMeter) {
        _boosterMeter->SetState(BoosterMeterViewState::BoosterApplied);
    }
    const Api::ItemId item = _boostersViewModel->NextBooster()->item_id();
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        if (!_boostersViewModel->IsBoosterApplicable(item, card->Index())) {
            continue;
        }
        // A card gets no more tokens than it has free cells: a triple daub on a card with 2 free
        // cells sends min(2, 3) = 2.
        const int count =
            std::min(_boostersViewModel->GetFreeCellsCount(card->Index()), CellsCountForBooster(item));
        for (int token = 0; token < count; ++token) {
            SpawnToken(*card, item);
        }
    }
    // The request goes last, so the tokens are already listed if the reply arrives during this
    // call.
    _boostersViewModel->ApplyBooster();
}

std::shared_ptr<BoosterFlyingTokenView> BoostersView::SpawnToken(const ICardViewModel& card,
                                                                 Api::ItemId item) {
    std::shared_ptr<BoosterFlyingTokenView> token = _boosterFlyingTokenPool->Spawn();
    token->SetIcon(GetItemSprite(item));
    token->FlyToCard(card.Index(), card.IsBuddy());
    // Each token taken from the pool has to be listed here, because the despawn methods return
    // only listed tokens.
    _spawnedTokens->push_back(token);
    return token;
}

void BoostersView::OnApplyBoosterToCards(const IBoostersViewModel::CardEffects* effects) {
    // The next booster may be missing by the time of the reply; the item is then None, and a token
    // spawned below gets a null sprite.
    const Api::Booster* booster = _boostersViewModel->NextBooster();
    const Api::ItemId item = booster != nullptr ? booster->item_id() : Api::ItemId::None;
    // Lowered before the early return, so an empty reply does not leave the meter locked.
    _isBoosterApplyInProgress = false;
    if (effects == nullptr || effects->empty()) {
        DespawnAllTokens();
        return;
    }
    std::vector<Rx::Observable<Rx::Unit>> landings;
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        const auto entry = effects->find(card->CardId());
        // A card the reply does not mention, or one that already has its bingo, gives its hovering
        // tokens back without a landing.
        if (entry == effects->end() || card->CardState() == Api::CardState::bingo) {
            DespawnTokensForCard(card->Index());
            continue;
        }
        const int cellsCount = static_cast<int>(card->Cells().size());
        for (const int cell : Api::CardFeaturesExtensions::GetUpdatedCells(entry->second)) {
            // A cell index outside the card is logged and skipped, and the remaining cells still
            // get their tokens.
            if (cell < 0 || cell >= cellsCount) {
                Framework::Log::Error("[BoostersView] OnApplyBoosterToCards(): cell " + std::to_string(cell) +
                                      " is outside card " + card->CardId());
                continue;
            }
            std::shared_ptr<BoosterFlyingTokenView> chosen;
            // Searches from the newest token backwards and passes over those already landing, so
            // that one token is not sent to two cells.
            for (auto token = _spawnedTokens->rbegin(); token != _spawnedTokens->rend(); ++token) {
                if ((*token)->CardIndex() == card->Index() && !(*token)->IsLanding()) {
                    chosen = *token;
                    break;
                }
            }
            // The reply may mark more cells than tokens were sent. With 2 tokens hovering and 3
            // cells marked, the third token is spawned here and lands straight away.
            if (!chosen) {
                chosen = SpawnToken(*card, item);
            }
            // DoOnError only logs; the error still travels on and ends the combined wait below.
            landings.push_back(chosen->LandToCardCell(card->Index(), cell, item, card->IsBuddy())
                                   .DoOnError([](std::exception_ptr error) {
                                       Framework::Log::Error(
                                           "[BoostersView] A booster token's landing failed", error);
                                   }));
        }
    }
    // An earlier group of landings is dropped first, so its end cannot give back tokens that this
    // group is using.
    Cancel(*_landingAnimation);
    Engine::Ref<BoostersView> self(this);
    // Runs on completion and on error alike, and also returns tokens that hovered but got no cell.
    auto giveBack = [self] {
        if (self) {
            self->DespawnAllTokens();
        }
    };
    *_landingAnimation =
        Rx::Observable<>::WhenAll(std::move(landings))
            .Subscribe([](const Rx::Unit&) {}, [giveBack](std::exception_ptr) { giveBack(); }, giveBack);
}

void BoostersView::DespawnAllTokens() {
    // The list is emptied before the first Despawn, so a call back into this view during it sees
    // no tokens. The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<std::shared_ptr<BoosterFlyingTokenView>> tokens = std::move(*_spawnedTokens);
    _spawnedTokens->clear();
    for (const std::shared_ptr<BoosterFlyingTokenView>& token : tokens) {
        _boosterFlyingTokenPool->Despawn(token);
    }
}

// Splits the list in one pass and keeps the order of the remaining tokens. The shorter list is
// stored before anything is despawned, for the same reason as in DespawnAllTokens.
void BoostersView::DespawnTokensForCard(int cardIndex) {
    std::vector<std::shared_ptr<BoosterFlyingTokenView>> kept;
    std::vector<std::shared_ptr<BoosterFlyingTokenView>> back;
    for (std::shared_ptr<BoosterFlyingTokenView>& token : *_spawnedTokens) {
        (token->CardIndex() == cardIndex ? back : kept).push_back(std::move(token));
    }
    *_spawnedTokens = std::move(kept);
    for (const std::shared_ptr<BoosterFlyingTokenView>& token : back) {
        _boosterFlyingTokenPool->Despawn(token);
    }
}

}  // namespace Tovak::BingoClient
