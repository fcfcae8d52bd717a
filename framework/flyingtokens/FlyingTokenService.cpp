/*
 * Turns a reward into tokens that fly from a screen point to a counter. SendItemTokenVolley
 * resolves the target, builds the volley and sets up three subscriptions: one cleans up when the
 * volley ends, one hands the turn on after the last launch, and one waits for the turn and starts
 * the flight. _volleyInProgress and _sendNextVolley form the queue, while SpeedUp lets all waiting
 * volleys go at once. Initialize has to run before anything is sent, and Dispose ends whatever is
 * still queued or flying.
 */
#include "framework/flyingtokens/FlyingTokenService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using Api::ItemId;
using Api::ItemIdExtensions;

// What one call of SendItemTokenVolley counts down as its tokens land.
struct SendState {
    Engine::Ref<FlyingTokenTargetView> target;
    int tokenLeft = 0;
    // What is still to be added. The last token takes all of it, including the remainder of the
    // division.
    int amountLeft = 0;
    // Rounded down: 10 over 3 tokens gives 3, and the landings add 3, 3 and 4.
    int amountPerToken = 0;
};

int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

void FlyingTokenService::Init(std::shared_ptr<FlyingTokenVolley::Factory> volleyFactory,
                              std::shared_ptr<IInventoryViewModel> inventoryViewModel,
                              std::shared_ptr<IApplicationService> applicationService,
                              std::shared_ptr<ICollectionTopHudView> collectionTopHudView,
                              std::shared_ptr<IFlyingTokenLeaderboardIconView> league,
                              std::shared_ptr<IPlayerLevelView> levelView) {
    _volleyFactory = std::move(volleyFactory);
    _inventoryViewModel = std::move(inventoryViewModel);
    _applicationService = std::move(applicationService);
    _collectionTopHudView = std::move(collectionTopHudView);
    _league = std::move(league);
    _levelView = std::move(levelView);
}

void FlyingTokenService::Initialize() {
    AMonoService::Initialize();
    // The depth of this object as the camera sees it. ScreenToWorld reuses it so that start and
    // target points lie at the overlay's depth.
    _zOffset = _camera ? _camera->WorldToScreenPoint(GetTransform().Position()).z : 0.0f;
    // Dispose completes both subjects, and a completed subject passes nothing on, so each
    // Initialize needs fresh ones.
    _sendNextVolley = Rx::Subject<Rx::Unit>();
    _speedUp = Rx::Subject<Rx::Unit>();
}

void FlyingTokenService::Dispose() {
    // First the turns' signals: a volley ending below then releases no waiting one, which would spawn its
    // tokens from a pool that may be gone already.
    _sendNextVolley.OnCompleted();
    _speedUp.OnCompleted();
    // Disposing a volley can end its subscription, whose handler calls RemoveVolley. Walking a
    // moved-out list keeps that erase from invalidating the loop.
    std::vector<std::shared_ptr<FlyingTokenVolley>> volleys = std::move(_volleys);
    _volleys.clear();
    for (const std::shared_ptr<FlyingTokenVolley>& volley : volleys) {
        volley->Dispose();
    }
    // Each disposal can run the Finally of KeepWhileRunning, which erases from _running, so this
    // loop walks a local map for the same reason.
    std::map<std::uint64_t, Rx::Disposable> running = std::move(_running);
    _running.clear();
    for (const auto& [id, subscription] : running) {
        subscription.Dispose();
    }
    AMonoService::Dispose();
}

// Folds item variants into the one item that GetAnimationTarget knows, so that all gifts share a
// target. The volley and UpdateBalance receive the folded item too, not the original.
ItemId FlyingTokenService::CombineItemByType(ItemId item) {
    if (ItemIdExtensions::IsGift(item)) {
        return ItemId::Gift;
    }
    if (ItemIdExtensions::IsAvatarFrame(item) || ItemIdExtensions::IsUnlockableFrame(item)) {
        return ItemId::PlayerFrame;
    }
    if (ItemIdExtensions::IsChatNameplate(item)) {
        return ItemId::PlayerNameplate;
    }
    return item;
}

// Scaled amounts are rounded up, so a partial step still gets a token. The result is at least 1,
// even for a zero amount; the upper limit is applied by SendItemTokenVolley.
int FlyingTokenService::CalculateTokenAmount(ItemId item, int amount) {
    const float a = static_cast<float>(amount);
    int count = 1;
    switch (item) {
        case ItemId::Xp:
            count = Ceil(a / Config::FlyingTokenToXpFactor);
            break;
        case ItemId::Coins:
            count = Ceil(a / Config::FlyingTokenToCoinFactor);
            break;
        case ItemId::DiveVoded:
            count = Ceil(a / Config::FlyingTokenToDiveVodedFactor);
            break;
        case ItemId::BingoCredits:
            count = Ceil(a / Config::FlyingTokenToBingoCreditsFactor);
            break;
        case ItemId::AutoDaubBooster:
            count = Ceil(a / Config::FlyingTokenToAutoDaubFactor);
            break;
        case ItemId::AutoDaubBooster24:
            // Units are converted to hours first, so 3 of these give as many tokens as 72 of the
            // one-hour booster.
            count = Ceil(a * 24 / Config::FlyingTokenToAutoDaubFactor);
            break;
        case ItemId::AutoDaubBooster168:
            count = Ceil(a * 168 / Config::FlyingTokenToAutoDaubFactor);
            break;
        case ItemId::LeaguePoints:
            count = Ceil(a * 168 / Config::FlyingLeagueTokenFactor);
            break;
        case ItemId::LuckyCoins:
            count = Ceil(a / Config::FlyingTokenToLuckyCoinsFactor);
            break;
        case ItemId::GoldenBallTokens:
            count = amount;
            break;
        default:
            // Boosters fly one token per unit; an item not listed above flies as a single token
            // whatever its amount.
            count = ItemIdExtensions::IsBooster(item) ? amount : 1;
            break;
    }
    return std::max(count, 1);
}

// Looking up a target can change it: the auto-daub view restarts from a new base and the league
// icon fixes its position. Call it once per volley, as SendItemTokenVolley does. Null means that
// the item has nowhere to land.
FlyingTokenTargetView* FlyingTokenService::GetAnimationTarget(ItemId item) {
    switch (item) {
        case ItemId::Xp:
        case ItemId::PlayerFrame:
        case ItemId::PlayerNameplate:
            return _xp.Get();
        case ItemId::Coins:
            return _coins.Get();
        case ItemId::BingoCredits:
            return _bingoCredits.Get();
        case ItemId::AutoDaubBooster:
        case ItemId::AutoDaubBooster24:
        case ItemId::AutoDaubBooster168:
            if (_autoDaub) {
                _autoDaub->UpdateInitialValue(item == ItemId::AutoDaubBooster     ? 1
                                              : item == ItemId::AutoDaubBooster24 ? 24
                                                                                  : 168);
            }
            return _autoDaub.Get();
        case ItemId::LeaguePoints:
            if (!_league) {
                return nullptr;
            }
            _league->FixCurrentPosition();
            return _league->TokenTargetView();
        case ItemId::PartnersTokens:
            return _partnersTokens.Get();
        case ItemId::DiveVoded:
            return _applicationService && _applicationService->State() == ApplicationState::Lobby
                       ? _diveVodedLobby.Get()
                       : _diveVodedRoom.Get();
        case ItemId::LuckyCoins:
            return _luckyCoins.Get();
        case ItemId::Gift:
            return _gift.Get();
        // The collection events' items land on the overlay's icon when it has one, else on the target that
        // the event's bar on the screen registered for them.
        case ItemId::EventItem:
            if (_itemCollectionEventIcon) {
                return _itemCollectionEventIcon.Get();
            }
            break;
        case ItemId::AnimalQuestItem:
            if (_animalQuestEventIcon) {
                return _animalQuestEventIcon.Get();
            }
            break;
        default:
            break;
    }
    if (ItemIdExtensions::IsAnyEgg(item)) {
        return _eggsIncubator.Get();
    }
    if (ItemIdExtensions::IsBooster(item)) {
        return _boosters.Get();
    }
    // Registered views are looked up last, so registering one for an egg or a booster does not
    // change where it lands.
    auto registered = _flyingTokenTargetViews.find(item);
    return registered != _flyingTokenTargetViews.end() ? registered->second.Get() : nullptr;
}

// Without a camera the point stays in screen coordinates, with _zOffset as its depth.
Engine::Vector3 FlyingTokenService::ScreenToWorld(Engine::Vector2 screenPoint) const {
    const Engine::Vector3 screen{screenPoint.x, screenPoint.y, _zOffset};
    return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

// Credits currencies and boosters only; for other items, or without an inventory, the call does
// nothing.
void FlyingTokenService::UpdateBalance(ItemId item, int amount) {
    if (!_inventoryViewModel) {
        return;
    }
    if (ItemIdExtensions::IsCurrency(item)) {
        _inventoryViewModel->SourceCurrency(item, amount);
    } else if (ItemIdExtensions::IsBooster(item)) {
        _inventoryViewModel->SourceItem(item, amount);
    }
}

// Emits once when the caller may start, which is at once if the queue is idle. Otherwise the
// signal reaches all waiters, but the first to start sets _volleyInProgress again, so the filter
// holds the rest back. The speed-up signal bypasses the filter and releases them all.
Rx::Observable<Rx::Unit> FlyingTokenService::WaitForVolleyInProgress() {
    if (!_volleyInProgress) {
        return Rx::Observable<>::ReturnUnit();
    }
    Engine::Ref<FlyingTokenService> self(this);
    return _sendNextVolley.Where([self](const Rx::Unit&) { return self && !self->_volleyInProgress; })
        .Merge(_speedUp.AsObservable())
        .Take(1);
}

void FlyingTokenService::KeepWhileRunning(const Rx::Observable<Rx::Unit>& stream) {
    const std::uint64_t id = ++_lastRunningId;
    // Finally can run inside Subscribe, before the entry exists. Its erase then finds nothing, and
    // without this flag a dead entry would stay in _running.
    auto ended = std::make_shared<bool>(false);
    Engine::Ref<FlyingTokenService> self(this);
    Rx::Disposable subscription = stream
                                      .Finally([self, id, ended] {
                                          *ended = true;
                                          if (self) {
                                              self->_running.erase(id);
                                          }
                                      })
                                      .Subscribe();
    // A stream that ended within the subscription has nothing left to keep.
    if (!*ended) {
        _running.emplace(id, std::move(subscription));
    }
}

// Finding nothing is normal: Dispose has already emptied the list when the volleys it ends get
// here.
void FlyingTokenService::RemoveVolley(const std::shared_ptr<FlyingTokenVolley>& volley) {
    auto found = std::find(_volleys.begin(), _volleys.end(), volley);
    if (found != _volleys.end()) {
        _volleys.erase(found);
    }
}

Rx::Observable<Rx::Unit> FlyingTokenService::SendItemTokenVolley(
    ItemId itemId, Engine::Vector2 fromScreenPoint, int amount, int tokenAmount, float tokenFlightDuration,
    float tokenSpawnDelay, float nextVolleyDelay, float explosionRange, float explosionDuration) {
    const ItemId item = CombineItemByType(itemId);
    // A positive tokenAmount overrides the computed count, and the cap applies either way. A
    // reward of 50 with tokenAmount 5 flies 5 tokens worth 10 each, if the cap allows 5.
    int count = tokenAmount > 0 ? tokenAmount : CalculateTokenAmount(item, amount);
    count = std::min(count, Config::MaxFlyingTokensPerVolley);

    FlyingTokenTargetView* found = GetAnimationTarget(item);
    if (!found) {
        Log::Error("Cannot find Animation Target for " + Api::ItemId_Name(item) + ", flying tokens skipped");
        // The reward is the player's whether or not it can be shown flying.
        UpdateBalance(item, amount);
        return Rx::Observable<>::ReturnUnit();
    }

    auto state = std::make_shared<SendState>();
    state->target = Engine::Ref<FlyingTokenTargetView>(found);
    state->tokenLeft = count;
    state->amountLeft = amount;
    // With fewer units than tokens this is 0: for 2 over 5 tokens the first four landings add
    // nothing and the last adds 2. The check keeps a count below 1 from dividing by zero.
    state->amountPerToken = count >= 1 ? amount / count : 0;

    // Both ends are computed when the volley is queued, not when its turn comes.
    const Engine::Vector3 from = ScreenToWorld(fromScreenPoint);
    const Engine::Vector3 to = ScreenToWorld(found->GetTargetScreenPosition());
    FlyingTokenVolley::LandingCallback onLanding = [state]() -> Rx::Observable<Rx::Unit> {
        FlyingTokenTargetView* target = state->target.Get();
        // The counts go down even when the target is gone, so they stay in step with the landings.
        // After the last token amountLeft is 0, so a further landing would add nothing.
        const int added = state->tokenLeft > 1 ? state->amountPerToken : state->amountLeft;
        state->amountLeft -= added;
        --state->tokenLeft;
        if (!target) {
            return Rx::Observable<>::ReturnUnit();
        }
        target->SetAmount(target->Amount() + added);
        return target->Highlight(true);
    };
    std::shared_ptr<FlyingTokenVolley> volley = _volleyFactory->Create(item, count, onLanding, from, to);
    volley->SetTokenFlightDuration(tokenFlightDuration);
    volley->SetTokenSpawnDelay(tokenSpawnDelay);
    volley->SetExplosionRange(explosionRange);
    volley->SetExplosionDuration(explosionDuration);
    _volleys.push_back(volley);

    Engine::Ref<FlyingTokenService> self(this);
    // The handlers below hang on the volley's own streams, where a shared pointer could make the
    // volley keep itself alive.
    std::weak_ptr<FlyingTokenVolley> weakVolley = volley;
    // Runs on completion and cancellation alike. It is subscribed before the volley can start, so
    // a finish inside SendVolley is seen as well. The locked pointer keeps the volley alive after
    // RemoveVolley drops it, until Dispose has returned.
    KeepWhileRunning(volley->VolleyFinished().Take(1).DoOnCancelOrTerminate([self, state, weakVolley] {
        if (FlyingTokenTargetView* target = state->target.Get()) {
            target->Release();
        }
        std::shared_ptr<FlyingTokenVolley> finished = weakVolley.lock();
        if (self && finished) {
            self->RemoveVolley(finished);
        }
        if (finished) {
            finished->Dispose();
        }
    }));

    auto departed = std::make_shared<bool>(false);
    // The turn passes on nextVolleyDelay seconds after the last launch, not the last landing, so
    // the next volley may start while these tokens are in the air. Cancellation passes it on too;
    // otherwise a volley disposed early would block the queue.
    KeepWhileRunning(volley->LastTokenDeparted()
                         .Take(1)
                         .Do([departed](const Rx::Unit&) { *departed = true; })
                         .Delay(Core::TimeSpan::FromSeconds(nextVolleyDelay))
                         .DoOnCancelOrTerminate([self] {
                             if (self) {
                                 // Cleared before the signal, because the waiters' filter reads it
                                 // during OnNext.
                                 self->_volleyInProgress = false;
                                 self->_sendNextVolley.OnNext(Rx::Unit());
                             }
                         }));

    // Subscribed last, because an idle queue starts the volley right here and both handlers above
    // must be in place by then.
    KeepWhileRunning(
        WaitForVolleyInProgress().Take(1).Do([self, state, weakVolley, item, amount](const Rx::Unit&) {
            std::shared_ptr<FlyingTokenVolley> turn = weakVolley.lock();
            if (!self || !turn) {
                return;
            }
            if (FlyingTokenTargetView* target = state->target.Get()) {
                target->Retain(item);
            }
            self->_volleyInProgress = true;
            // From here on SpeedUp re-sends this volley itself; until then the start is left to
            // the queue's signals.
            turn->IsVolleySent = true;
            turn->SendVolley();
            // Crediting belongs to the turn, which comes once, and not to SendVolley, which
            // SpeedUp may call again for the same volley.
            self->UpdateBalance(item, amount);
        }));

    // The result tells the caller when the last token has launched, not when it lands. With a
    // single token it is ready at once, even if the volley is still queued.
    if (count <= 1) {
        return Rx::Observable<>::ReturnUnit();
    }
    // A last launch that already happened inside this call is reported too.
    return Rx::Observable<>::Defer([departed, weakVolley]() -> Rx::Observable<Rx::Unit> {
        std::shared_ptr<FlyingTokenVolley> pending = weakVolley.lock();
        if (*departed || !pending) {
            return Rx::Observable<>::ReturnUnit();
        }
        return pending->LastTokenDeparted().Take(1);
    });
}

// Goes straight to the top HUD, outside the volley queue and without a call to UpdateBalance.
void FlyingTokenService::SendCollectionItemToken(const std::string& collectionItemId,
                                                 Api::CollectionItemRarity rarity,
                                                 Engine::Vector2 screenPoint, Engine::Vector2 size) {
    if (_collectionTopHudView) {
        _collectionTopHudView->SetItemToTopHud(collectionItemId, rarity, screenPoint, size);
    }
}

void FlyingTokenService::SpeedUp(float duration) {
    // A re-sent volley may end at once and be removed from _volleys, so the loop walks a copy.
    const std::vector<std::shared_ptr<FlyingTokenVolley>> volleys = _volleys;
    for (const std::shared_ptr<FlyingTokenVolley>& volley : volleys) {
        volley->SetTokenFlightDuration(duration);
        volley->SetExplosionRange(0);
        volley->SetExplosionDuration(0);
        volley->SetTokenSpawnDelay(0);
        if (volley->IsVolleySent) {
            volley->SendVolley();
        }
    }
    // Fired after the loop so that waiting volleys start with the new timings. With one volley
    // flying and two queued, the first is re-sent above and the other two start here.
    _speedUp.OnNext(Rx::Unit());
    if (_collectionTopHudView) {
        _collectionTopHudView->SpeedUp(2);
    }
}

// Overwrites what the landings have counted so far. Since a landing adds to the amount shown, a
// value that already includes a flying reward would count it twice: 110 set before two landings of
// 5 ends at 120.
void FlyingTokenService::SetStartValues() {
    if (!_inventoryViewModel) {
        return;
    }
    auto set = [](const Engine::Ref<FlyingTokenTargetView>& target, std::int64_t amount) {
        if (target) {
            target->SetAmount(amount);
        }
    };
    set(_coins, _inventoryViewModel->Coins().Value());
    set(_bingoCredits, _inventoryViewModel->BingoCredits().Value());
    set(_diveVodedRoom, _inventoryViewModel->DiveVoded().Value());
    set(_luckyCoins, _inventoryViewModel->LuckyCoins().Value());
    set(_xp, _inventoryViewModel->Xp().Value());
    if (_levelView) {
        _levelView->UpdatePlayerImage();
    }
    set(_boosters, _inventoryViewModel->GetBoosterQuantity());
}

// Uses the same Retain and Release that a volley applies to its target, so a call here is to be
// paired with ReleaseCoins.
void FlyingTokenService::RetainCoins() {
    if (_coins) {
        _coins->Retain(ItemId::Coins);
    }
}

void FlyingTokenService::ReleaseCoins() {
    if (_coins) {
        _coins->Release();
    }
}

// Raises only the counter, not the inventory. The highlight's subscription is tied to the
// service's lifetime.
void FlyingTokenService::GrantCoins(int amount) {
    if (!_coins) {
        return;
    }
    _coins->SetAmount(_coins->Amount() + amount);
    _coins->Highlight(true).Subscribe().AddTo(*DisposeWithService);
}

// A later registration for the same item replaces the earlier one, but a volley already queued
// keeps the view it found.
void FlyingTokenService::SetAnimationTarget(ItemId item, Engine::SceneObject& target) {
    _flyingTokenTargetViews[item] =
        Engine::Ref<FlyingTokenTargetView>(target.GetComponent<FlyingTokenTargetView>());
}

}  // namespace Tovak::Framework
