/*
 * Takes a game from opening to closing against its host. Init stores the services; Initialize then
 * loads the bet, builds the symbol table, parses the host's strips with it and starts the opening
 * wait, whose end calls RestoreState. Close sets the state back to Loading and reuses the same
 * wait slot, so an opening and a closing timer are never pending together. State changes go
 * through SetSlotGameState, which stores the value, adjusts the paytable button and then notifies
 * subscribers.
 */
#include "slots/solo/ABaseSlotGameService.h"

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/SymbolView.h"

namespace Tovak::Slots {

using Framework::Log;

// Copies the values set in the scene. Services, bet, symbol table, strips and state keep their
// defaults, so a copy needs its own Init and Initialize before it can play.
ABaseSlotGameService::ABaseSlotGameService(const ABaseSlotGameService& other)
    : AMonoService(other),
      _startAnimationDuration(other._startAnimationDuration),
      _animator(other._animator),
      _closeAnimationState(other._closeAnimationState),
      _closeAnimationDuration(other._closeAnimationDuration),
      _closeButton(other._closeButton),
      _paytablePopUp(other._paytablePopUp),
      _paytableButton(other._paytableButton),
      _symbolSettings(other._symbolSettings),
      _symbolPoolRoot(other._symbolPoolRoot),
      _symbolAnimationPoolRoot(other._symbolAnimationPoolRoot) {}

void ABaseSlotGameService::Init(std::shared_ptr<ISlotGameContainerService> slotGameContainerService,
                                std::shared_ptr<Framework::IAudioService> audioService,
                                std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                                std::shared_ptr<SlotClient::ISlotLimitService> slotLimitService,
                                std::shared_ptr<ISymbolViewPoolFactory> symbolViewPoolFactory) {
    SlotGameContainerService = std::move(slotGameContainerService);
    AudioService = std::move(audioService);
    KeyValueStorage = std::move(keyValueStorage);
    SlotLimitService = std::move(slotLimitService);
    SymbolViewPoolFactory = std::move(symbolViewPoolFactory);
}

void ABaseSlotGameService::Initialize() {
    AMonoService::Initialize();
    _bet = std::make_unique<SlotBetSelection>(KeyValueStorage, SlotGameId());
    _bet->Load(SlotGameContainerService->BetsPerLine());

    // Until this subject exists, SlotGameStateChanged hands out an empty stream, so a subscriber
    // from before Initialize hears no later change. The disposable holds the subject itself and
    // completes it without touching the component.
    _slotGameStateChanged = std::make_shared<Rx::Subject<Rx::Unit>>();
    DisposeWithService->Add(
        Rx::Disposable::Create([subject = _slotGameStateChanged] { subject->OnCompleted(); }));
    _symbols.Build(
        _symbolSettings, *SymbolViewPoolFactory,
        [this](int hash, bool isAnimation) { return GetSymbolPoolRoot(hash, isAnimation); },
        [this](const ISymbolSettings& setting) { return IsSymbolValidForRandom(setting); });
    // Needs the table built just above, because the table turns the host's strips into parsed
    // symbols.
    ParseReels();

    if (_closeButton) {
        _closeButton->OnClickAsObservable()
            .Subscribe([this](Rx::Unit) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                Close();
            })
            .AddTo(*DisposeWithService);
    }
    SetCloseButtonInteractable(false);
    if (_paytableButton) {
        _paytableButton->OnClickAsObservable()
            .Subscribe([this](Rx::Unit) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                if (Framework::GenericPopUpView* paytable = _paytablePopUp.Get()) {
                    paytable->Open();
                }
            })
            .AddTo(*DisposeWithService);
    }
    // Disabled directly because the state already starts as Loading: SetSlotGameState returns
    // early for an equal state and would leave the button as it was.
    if (_paytableButton) {
        _paytableButton->SetInteractable(false);
    }

    SetSlotGameState(Slots::SlotGameState::Loading);
    SlotGameContainerService->OnGameLoaded();
    _pendingWait.Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_startAnimationDuration))
                         .DelayFrame(1)
                         .Subscribe([this](std::int64_t) { RestoreState(); }));

    Rx::Observable<>::FromEvent(SlotGameContainerService->ForceClose())
        .Subscribe([this] {
            if (_slotGameState == Slots::SlotGameState::Loading ||
                _slotGameState == Slots::SlotGameState::Idle) {
                Close();
            } else {
                OnForceCloseDuringSpin();
            }
        })
        .AddTo(*DisposeWithService);
    // Compares by the enum's numeric order, so reordering SlotGameState's values changes which
    // states react to ForceStop.
    Rx::Observable<>::FromEvent(SlotGameContainerService->ForceStop())
        .Subscribe([this] {
            if (static_cast<int>(_slotGameState) > static_cast<int>(Slots::SlotGameState::Idle)) {
                // The game's stop button, not the component's own Stop.
                static_cast<ISlotGameService&>(*this).Stop();
            }
        })
        .AddTo(*DisposeWithService);

    // Comes after the opening wait is set: when the strips don't fit, Close replaces that wait,
    // and RestoreState can't make a closing game playable.
    if (!BindReels()) {
        Close();
    }
    // Set even after a failed BindReels, so whoever waits on WhenInitialized is released for a
    // closing game too.
    _isInitialized->SetValue(true);
}

Rx::Observable<Rx::Unit> ABaseSlotGameService::WhenInitialized() const {
    return _isInitialized->AsObservable()
        .Where([](bool initialized) { return initialized; })
        .Take(1)
        .AsUnitObservable();
}

void ABaseSlotGameService::Dispose() {
    // Goes first because the wait's callbacks use this component and must not fire while it is
    // torn down.
    _pendingWait.Dispose();
    if (SlotLimitService) {
        SlotLimitService->Reset();
    }
    AMonoService::Dispose();
}

void ABaseSlotGameService::ParseReels() {
    const std::vector<ISlotGameContainerService::Strip> reels = SlotGameContainerService->Reels();
    // Keeps one entry per host strip, so an index means the same reel in both lists. With three
    // strips and the second empty, entry 1 stays empty and entry 2 still belongs to the third
    // reel.
    _parsedReels.assign(reels.size(), {});
    for (std::size_t index = 0; index < reels.size(); ++index) {
        if (reels[index].empty()) {
            Log::Error("Invalid reel: reelIndex=" + std::to_string(index));
            continue;
        }
        _parsedReels[index] = _symbols.ParseReel(static_cast<int>(index), reels[index]);
    }
}

Rx::Observable<Rx::Unit> ABaseSlotGameService::SlotGameStateChanged() const {
    return _slotGameStateChanged ? _slotGameStateChanged->AsObservable()
                                 : Rx::Observable<>::Empty<Rx::Unit>();
}

void ABaseSlotGameService::RestoreState() {
    // Precedes the state change so that subscribers told of Idle already find the close button
    // usable.
    SetCloseButtonInteractable(true);
    SetSlotGameState(Slots::SlotGameState::Idle);
}

void ABaseSlotGameService::Close() {
    SetCloseButtonInteractable(false);
    SetSlotGameState(Slots::SlotGameState::Loading);
    // Cancels a running opening wait; otherwise its RestoreState would set the state to Idle and
    // enable the close button during the closing animation.
    _pendingWait.Set(Rx::Disposable::Empty());
    SlotGameContainerService->OnGameClosed();
    // Without an animator there is nothing to wait for, so the host hears of the close and of its
    // end in the same call.
    if (!_animator) {
        SlotGameContainerService->OnGameCloseAnimationFinished();
        return;
    }
    _animator->SetInteger("state", _closeAnimationState);
    _pendingWait.Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_closeAnimationDuration))
            .Subscribe([this](std::int64_t) { SlotGameContainerService->OnGameCloseAnimationFinished(); }));
}

void ABaseSlotGameService::SelectBetPerLineIndex(int index) {
    if (_bet) {
        _bet->Select(index, SlotGameContainerService->BetsPerLine());
    }
}

void ABaseSlotGameService::SetSlotGameState(Slots::SlotGameState state) {
    if (state == _slotGameState) {
        return;
    }
    // Stored before the notification, since subscribers get a bare unit and have to read the new
    // state back from SlotGameState.
    _slotGameState = state;
    if (_paytableButton) {
        _paytableButton->SetInteractable(state != Slots::SlotGameState::Loading);
    }
    if (_slotGameStateChanged) {
        _slotGameStateChanged->OnNext(Rx::Unit{});
    }
}

void ABaseSlotGameService::SetCloseButtonInteractable(bool interactable) {
    if (_closeButton) {
        _closeButton->SetInteractable(interactable);
    }
}

// Gives 0 until Initialize has made the bet, so views may read it early.
int ABaseSlotGameService::BetPerLine() const {
    return _bet && SlotGameContainerService ? _bet->BetPerLine(SlotGameContainerService->BetsPerLine()) : 0;
}

// Requires Initialize to have run, as do the two setters below: the bet is created there and isn't
// checked here.
void ABaseSlotGameService::IncreaseBetPerLine() {
    _bet->Increase(SlotGameContainerService->BetsPerLine());
}

void ABaseSlotGameService::DecreaseBetPerLine() {
    _bet->Decrease(SlotGameContainerService->BetsPerLine());
}

void ABaseSlotGameService::SetMaxBetPerLine() {
    _bet->SetMax(SlotGameContainerService->BetsPerLine());
}

// Returns null when the table has no cache for the hash; callers have to check.
SymbolView* ABaseSlotGameService::SpawnSymbol(int symbolHash) {
    SymbolCache* cache = _symbols.Cache(symbolHash);
    return cache != nullptr ? cache->SpawnSymbol() : nullptr;
}

void ABaseSlotGameService::DespawnSymbol(SymbolView* symbolView) {
    if (symbolView == nullptr) {
        Log::Error("Can't despawn null");
        return;
    }
    // The view's own hash picks the cache, so a view goes back to the pool of its symbol. A view
    // whose hash has no cache is logged and destroyed through the factory instead.
    if (SymbolCache* cache = _symbols.Cache(symbolView->SymbolHash())) {
        cache->DespawnSymbol(symbolView);
        return;
    }
    // The hash doubles as an index into the settings, here just to name the symbol in the log. A
    // negative hash would become a huge index after the cast, hence the separate sign check.
    const auto hash = static_cast<std::size_t>(symbolView->SymbolHash());
    const bool named =
        symbolView->SymbolHash() >= 0 && hash < _symbolSettings.size() && _symbolSettings[hash];
    Log::Error("Despawning symbol for non existent pool: code=" +
               (named ? _symbolSettings[hash]->Code() : ""));
    SymbolViewPoolFactory->Destroy(*symbolView);
}

const ISymbolSettings* ABaseSlotGameService::GetSettingsForSymbol(int symbolHash) const {
    return _symbols.Setting(symbolHash);
}

int ABaseSlotGameService::GetRandomSymbolHash() {
    return _symbols.RandomHash();
}

// The base ignores the hash and separates animated from plain symbols; an override can use it to
// give a symbol its own root.
Engine::Transform* ABaseSlotGameService::GetSymbolPoolRoot(int /*symbolHash*/, bool isAnimation) const {
    return isAnimation ? _symbolAnimationPoolRoot.Get() : _symbolPoolRoot.Get();
}

bool ABaseSlotGameService::IsSymbolValidForRandom(const ISymbolSettings& setting) const {
    return !SlotGameUtils::IsBlankSymbol(&setting);
}

}  // namespace Tovak::Slots
