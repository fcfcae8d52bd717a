/*
 * Runs the lucky-rocket offer from its appearance to the end of the launch. The view model's
 * running flag switches the layout, the apply button checks the price and asks for the rockets,
 * and the reply comes back through the boosters view model's event. That reply becomes one
 * asynchronous chain: a short wait, the staggered landings, the bingo call, a pause and the
 * clean-up. The chain's handle, the event connections and the spawned objects are kept in members,
 * so the view can stop the work when it is destroyed and return rockets and bursts to their pools.
 */
#include "bingo/views/luckydaub/LuckyDaubView.h"

#include <fmt/format.h>

#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"

namespace Tovak::BingoClient {

// Copies only the scene references. Services, connections, spawned objects and the running launch
// start empty in the copy, which therefore needs its own Init. A new reference field must be added
// to this list too, or copies will have it unset.
LuckyDaubView::LuckyDaubView(const LuckyDaubView& other)
    : ABingoView(other),
      _animator(other._animator),
      _applyButton(other._applyButton),
      _closeButton(other._closeButton),
      _applyMultiplierText(other._applyMultiplierText),
      _timerText(other._timerText),
      _startPointTransform(other._startPointTransform) {}

// Also stops a launch when the view goes without OnDestroy having run.
LuckyDaubView::~LuckyDaubView() {
    _launch->Dispose();
}

void LuckyDaubView::Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                         std::shared_ptr<IBingoPopUpViewModel> bingoPopUpViewModel,
                         std::shared_ptr<IBoostersViewModel> boostersViewModel,
                         std::shared_ptr<ILuckyDaubViewModel> luckyDaubViewModel,
                         std::shared_ptr<LuckyDaubFlyingTokenView::Pool> luckyDaubFlyingTokenPool,
                         std::shared_ptr<LuckyDaubLandingFxView::Pool> luckyDaubLandingFxPool) {
    _inventoryViewModel = std::move(inventoryViewModel);
    _bingoPopUpViewModel = std::move(bingoPopUpViewModel);
    _boostersViewModel = std::move(boostersViewModel);
    _luckyDaubViewModel = std::move(luckyDaubViewModel);
    _luckyDaubFlyingTokenPool = std::move(luckyDaubFlyingTokenPool);
    _luckyDaubLandingFxPool = std::move(luckyDaubLandingFxPool);
}

// Needs Init to have run, since the view models are used without a null check. The buttons are
// optional.
void LuckyDaubView::OnStart() {
    ABingoView::OnStart();
    _connections->push_back(_boostersViewModel->ApplyLuckyDaubToCards().Connect(
        [this](const IBoostersViewModel::CardEffects* effects,
               const std::vector<Api::LuckyRocketCallResult>* results) {
            OnApplyLuckyDaubToCards(effects, results);
        }));
    _connections->push_back(
        _luckyDaubViewModel->TimerUpdated().Connect([this](int seconds) { OnTimerUpdated(seconds); }));
    // This subscription checks a Ref before touching the view, whereas the event handlers capture
    // this directly and rely on OnDestroy dropping their connections.
    Engine::Ref<LuckyDaubView> self(this);
    _luckyDaubViewModel->IsLuckyDaubRoutineInProgress()
        .Subscribe([self](bool running) {
            if (self) {
                self->SetLayoutState(running ? Offer : NoOffer);
            }
        })
        .AddTo(DisposeOnDestroy());
    if (_applyButton) {
        _connections->push_back(_applyButton->onClick().Connect([this] { ApplyButtonClick(); }));
    }
    if (_closeButton) {
        _connections->push_back(_closeButton->onClick().Connect([this] { CloseButtonClick(); }));
    }
}

// The launch and the connections go before the base class is torn down, so no callback reaches a
// view that is half destroyed.
void LuckyDaubView::OnDestroy() {
    _launch->Dispose();
    _connections->clear();
    ABingoView::OnDestroy();
}

void LuckyDaubView::SetLayoutState(int state) {
    if (_animator) {
        _animator->SetInteger("state", state);
    }
    // The rest is needed only when the offer opens: the sound, a fresh price, and the buttons,
    // which the last apply may have left disabled.
    if (state != Offer) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::PopupAppearance);
    }
    if (_applyMultiplierText) {
        _applyMultiplierText->SetText(fmt::format("{}", GetTotalPrice()));
    }
    SetButtonsInteractable(true);
}

// Reads the state back from the animator, which is its only store. Without an animator the answer
// is NoOffer, whatever was set before.
int LuckyDaubView::LayoutState() const {
    return _animator ? _animator->GetInteger("state") : NoOffer;
}

void LuckyDaubView::SetButtonsInteractable(bool interactable) {
    for (Framework::SpriteRendererButton* button : {_applyButton.Get(), _closeButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

void LuckyDaubView::OnTimerUpdated(int seconds) {
    if (_timerText) {
        // Only 1 takes the singular: "1 second remaining", but "0 seconds remaining".
        _timerText->SetText(fmt::format("{} {} remaining", seconds, seconds == 1 ? "second" : "seconds"));
    }
}

// Charges for each playable card of the current round. With a price of 5 and three such cards the
// total is 15; cards of another round or in another state add nothing. Without a round id no card
// counts and the total is 0.
int LuckyDaubView::GetTotalPrice() const {
    const std::optional<std::string> round = BingoViewModel->RoundId();
    int playable = 0;
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        if (round && card->RoundId() == *round && card->CardState() == Api::CardState::playable) {
            ++playable;
        }
    }
    return _luckyDaubViewModel->LuckyDaubPrice() * playable;
}

void LuckyDaubView::ApplyButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // The total is worked out again at the click, not read from the label. A balance equal to the
    // price is enough: at a price of 15, 15 coins pass and 14 open the pop-up, with the buttons
    // left usable.
    if (_inventoryViewModel->LuckyCoins().Value() < GetTotalPrice()) {
        _bingoPopUpViewModel->ShowNotEnoughLuckyCoinsPopUp().Subscribe().AddTo(DisposeOnDestroy());
        return;
    }
    // Disabled before the request goes out, so a second tap can't send another one. They come back
    // when the offer layout is next entered.
    SetButtonsInteractable(false);
    BingoViewModel->ApplyLuckyDaub();
}

void LuckyDaubView::CloseButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    _luckyDaubViewModel->Hide();
}

// Turns the reply into rockets. Effects that are null or empty mean there is nothing to launch,
// and the offer closes at once.
void LuckyDaubView::OnApplyLuckyDaubToCards(const IBoostersViewModel::CardEffects* effects,
                                            const std::vector<Api::LuckyRocketCallResult>* results) {
    if (effects == nullptr || effects->empty()) {
        _luckyDaubViewModel->Hide();
        return;
    }
    const Engine::Vector3 start =
        _startPointTransform ? _startPointTransform->Position() : GetTransform().Position();
    std::vector<Rx::Observable<Rx::Unit>> landings;
    // Counts the cards that get rockets, not the cells. Rockets for one card share a start time,
    // and the next card follows 0.15 s later: 0, 0.15, 0.3 s. Cards skipped for having no effect
    // or a bingo already use no slot.
    int k = 0;
    for (const std::shared_ptr<ICardViewModel>& card : BingoViewModel->Cards()) {
        const auto entry = effects->find(card->CardId());
        if (entry == effects->end() || card->CardState() == Api::CardState::bingo) {
            continue;
        }
        const int cellsCount = static_cast<int>(card->Cells().size());
        for (const int cell : Api::CardFeaturesExtensions::GetUpdatedCells(entry->second)) {
            // The index comes from the reply, so it is checked against the card's own cell count.
            // A bad one is logged and skipped, and the other cells still get their rockets.
            if (cell < 0 || cell >= cellsCount) {
                Framework::Log::Error(
                    fmt::format("[LuckyDaubView] OnApplyLuckyDaubToCards(): cell {} is outside card {}", cell,
                                card->CardId()));
                continue;
            }
            std::shared_ptr<LuckyDaubFlyingTokenView> rocket = _luckyDaubFlyingTokenPool->Spawn();
            std::shared_ptr<LuckyDaubLandingFxView> fx = _luckyDaubLandingFxPool->Spawn();
            // Both stay hidden until their turn, since all rockets are taken from the pools now
            // but leave at different times.
            rocket->Object().SetActive(false);
            fx->Object().SetActive(false);
            // Listed before anything starts, so DespawnAllTokens can return them even if their
            // flight never begins.
            _spawnedTokens->push_back(rocket);
            _spawnedFxs->push_back(fx);
            const int index = card->Index();
            const bool buddy = card->IsBuddy();
            // Nothing flies yet: the timer starts when the chain below subscribes to it, so the
            // delays count from the end of the initial wait. The lambda holds its own copies of
            // the start point and the card's data, and keeps rocket and burst alive.
            landings.push_back(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(k * CardLaunchInterval))
                                   .AsUnitObservable()
                                   .ContinueWith([rocket, fx, start, index, cell, buddy](const Rx::Unit&) {
                                       return rocket->LandToCardCell(start, index, cell, *fx, buddy);
                                   })
                                   .DoOnError([](std::exception_ptr error) {
                                       Framework::Log::Error(
                                           "[LuckyDaubView] A lucky rocket's landing failed", error);
                                   }));
        }
        ++k;
    }
    SetLayoutState(Launch);
    // Copied because the chain runs long after this handler has returned, when the pointer may no
    // longer be valid.
    std::vector<Api::LuckyRocketCallResult> calls =
        results != nullptr ? *results : std::vector<Api::LuckyRocketCallResult>();
    Engine::Ref<LuckyDaubView> self(this);
    std::shared_ptr<ILuckyDaubViewModel> offer = _luckyDaubViewModel;
    // Used for both completion and error. It holds the view model itself, so the offer can be
    // hidden even if the view is gone by then.
    auto finish = [self, offer] {
        if (self) {
            self->DespawnAllTokens();
        }
        // However the launch ends the offer goes, so the round-finish chain never waits on it.
        offer->Hide();
    };
    // Stops an earlier launch before its handle is overwritten, so two chains never run for one
    // view.
    _launch->Dispose();
    *_launch =
        Rx::Observable<>::TimerFrame(LaunchWaitFrames)
            .AsUnitObservable()
            .ContinueWith([landings = std::move(landings)](const Rx::Unit&) {
                // A reply whose cells were all skipped has no landings; the unit value lets the
                // chain go on to the bingo call.
                return landings.empty() ? Rx::Observable<>::ReturnUnit()
                                        : Rx::Observable<>::WhenAll(landings);
            })
            .ContinueWith([self, calls](const Rx::Unit&) {
                // Reached only after all landings have completed, so the bingos don't show before
                // the rockets are down.
                if (self) {
                    self->BingoViewModel->CallLuckyBingo(calls);
                }
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(HideDelay)).AsUnitObservable();
            })
            .Subscribe([](const Rx::Unit&) {}, [finish](std::exception_ptr) { finish(); }, finish);
}

void LuckyDaubView::DespawnAllTokens() {
    // The lists are emptied before the pools are called, so a repeated call finds nothing and
    // can't return an object twice. The clear() calls are needed because a moved-from vector isn't
    // guaranteed to be empty.
    auto rockets = std::move(*_spawnedTokens);
    auto fxs = std::move(*_spawnedFxs);
    _spawnedTokens->clear();
    _spawnedFxs->clear();
    for (const auto& rocket : rockets) {
        _luckyDaubFlyingTokenPool->Despawn(rocket);
    }
    for (const auto& fx : fxs) {
        _luckyDaubLandingFxPool->Despawn(fx);
    }
}

}  // namespace Tovak::BingoClient
