/*
 * Runs the half of a slot game that needs no reel views: the symbol pools, the parsed strips, the
 * stored bet, the published state and the fanfares. Init has to run before Initialize, which
 * already uses the storage, the model and the pool factory. Initialize loads the stored bet and
 * builds the symbol caches before it listens to the model, because OnInitialized parses the strips
 * against those caches and then restores the state. The bet buttons' calls go through
 * SetBetPerLine, which stores an accepted index at once, and state changes go through
 * SetSlotGameState, which publishes real changes only.
 */
#include "slots/engine/ABaseSlotGameService.h"

#include <algorithm>
#include <cctype>

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotGameUtils.h"
#include "slots/engine/views/ISlotFanfareView.h"

namespace Tovak::SlotClient {

using Framework::Log;

const char* ABaseSlotGameService::FanfareTypeName(FanfareType type) {
    switch (type) {
        case FanfareType::NoFanfare:
            return "NoFanfare";
        case FanfareType::BigWin:
            return "BigWin";
        case FanfareType::HugeWin:
            return "HugeWin";
        case FanfareType::MassiveWin:
            return "MassiveWin";
        case FanfareType::Jackpot:
            return "Jackpot";
        case FanfareType::GrandJackpot:
            return "GrandJackpot";
    }
    // Reached only for a value outside the enumerators, such as one cast from an int. With no
    // default case, compilers can warn when a new enumerator is left out above.
    return "NoFanfare";
}

void ABaseSlotGameService::Init(std::shared_ptr<Di::Instantiator> instantiator,
                                std::shared_ptr<ISlotViewModel> slotViewModel,
                                std::shared_ptr<Framework::IAudioService> audioService,
                                std::shared_ptr<Application::IRewardViewModel> rewardViewModel,
                                std::shared_ptr<Application::ICollectionsService> collectionsService,
                                std::shared_ptr<Framework::IApplicationService> applicationService,
                                std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                                std::shared_ptr<ISlotLimitService> slotLimitService,
                                std::shared_ptr<ISymbolViewPoolFactory> symbolViewPoolFactory) {
    Instantiator = std::move(instantiator);
    SlotViewModel = std::move(slotViewModel);
    AudioService = std::move(audioService);
    RewardViewModel = std::move(rewardViewModel);
    CollectionsService = std::move(collectionsService);
    ApplicationService = std::move(applicationService);
    KeyValueStorage = std::move(keyValueStorage);
    SlotLimitService = std::move(slotLimitService);
    SymbolViewPoolFactory = std::move(symbolViewPoolFactory);
}

void ABaseSlotGameService::Initialize() {
    AMonoService::Initialize();
    // A game with nothing stored starts from default client data. This comes before the
    // subscription below, as RestoreBetPerLine checks the loaded index against the model's bet
    // list.
    _slotGameClientData =
        KeyValueStorage->Load<SlotGameClientData>(SlotGameId()).value_or(SlotGameClientData{});
    _slotGameStateChanged = std::make_shared<Rx::Subject<Rx::Unit>>();
    // The action holds its own shared pointer to the subject, so observers get their completion
    // when the disposables run, whatever has become of the member by then.
    DisposeWithService->Add(
        Rx::Disposable::Create([subject = _slotGameStateChanged] { subject->OnCompleted(); }));
    // Must come before the subscription to Initialized: OnInitialized takes its usable settings
    // and its code map from these caches.
    BuildSymbolCaches();
    Rx::Observable<>::FromEvent(SlotViewModel->Initialized())
        .Subscribe([this] { OnInitialized(); })
        .AddTo(*DisposeWithService);
    if (_paytable != nullptr) {
        _paytable->Clicked()
            .Subscribe([this] {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                _paytable->Open();
            })
            .AddTo(*DisposeWithService);
    }
}

void ABaseSlotGameService::Dispose() {
    // The fanfare's subscription is not among DisposeWithService's, so it has to be ended here by
    // hand.
    _fanfareSound.Dispose();
    AMonoService::Dispose();
}

Rx::Observable<Rx::Unit> ABaseSlotGameService::SlotGameStateChanged() const {
    // Before Initialize there is no subject, and the caller gets a stream that completes without a
    // value. Subscribe after Initialize to hear the changes.
    return _slotGameStateChanged ? _slotGameStateChanged->AsObservable()
                                 : Rx::Observable<>::Empty<Rx::Unit>();
}

void ABaseSlotGameService::BuildSymbolCaches() {
    // Root and random filter are asked for through virtual methods, so a derived game can place
    // its pools elsewhere or keep further symbols out of the random choice.
    _symbolCaches.Build(
        _symbolSettings, *SymbolViewPoolFactory,
        [this](int index) { return GetSymbolPoolRoot(index, false); },
        [this](const ISymbolSettings& setting) { return IsSymbolValidForRandom(setting); });
}

void ABaseSlotGameService::OnInitialized() {
    const std::vector<const ISymbolSettings*> settings = _symbolCaches.Usable(_symbolSettings);
    const auto& reels = SlotViewModel->Reels();
    // Drops the strips of an earlier call and gives each reel of the model an empty entry. An
    // entry stays empty when its reel has no codes, so readers must test the optional before using
    // it.
    _parsedReels.assign(reels.size(), std::nullopt);
    for (std::size_t r = 0; r < reels.size(); ++r) {
        const int reelIndex = static_cast<int>(r);
        if (reels[r].empty()) {
            Log::Error("Invalid reel: reelIndex=" + std::to_string(reelIndex));
            continue;
        }
        _parsedReels[r] =
            SlotGameUtils::ParseReel(reelIndex, reels[r], _symbolCaches.CodeToIndex(), settings);
    }
    // Comes last because an override of RestoreState may look at the parsed strips to decide
    // whether the game can become Idle.
    RestoreState();
}

void ABaseSlotGameService::RestoreState() {
    RestoreBetPerLine();
    SetSlotGameState(SlotClient::SlotGameState::Idle);
}

void ABaseSlotGameService::RestoreBetPerLine() {
    const int betsCount = static_cast<int>(SlotViewModel->BetsPerLine().size());
    // With four bets a stored index of 5 becomes 3, and the new value is stored, so the next run
    // starts from it. An empty bet list gives index 0, for which BetPerLine returns 0.
    if (_slotGameClientData.BetPerLineIndex >= betsCount) {
        _slotGameClientData.BetPerLineIndex = std::max(betsCount - 1, 0);
        StoreClientData();
    }
}

void ABaseSlotGameService::SetSlotGameState(SlotClient::SlotGameState state) {
    if (state == _slotGameState) {
        return;
    }
    // Set before anything is told of it, so an observer that reads SlotGameState() from its
    // handler sees the new state.
    _slotGameState = state;
    if (_paytable != nullptr) {
        _paytable->SetInteractable(state != SlotClient::SlotGameState::Loading);
    }
    if (_slotGameStateChanged) {
        _slotGameStateChanged->OnNext(Rx::Unit{});
    }
}

int ABaseSlotGameService::BetPerLine() const {
    const auto& bets = SlotViewModel->BetsPerLine();
    const int index = _slotGameClientData.BetPerLineIndex;
    // An index outside the list gives a bet of 0 in place of a read past the end. With bets 1, 5
    // and 10, index 2 gives 10.
    return index >= 0 && index < static_cast<int>(bets.size()) ? bets[static_cast<std::size_t>(index)] : 0;
}

int ABaseSlotGameService::LinesCount() const {
    return SlotViewModel->LinesCount();
}

std::shared_ptr<ISlotSymbolView> ABaseSlotGameService::SpawnSymbol(int symbolIndex) {
    return _symbolCaches.Spawn(symbolIndex);
}

void ABaseSlotGameService::DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbolView) {
    _symbolCaches.Despawn(symbolView);
}

const ISymbolSettings* ABaseSlotGameService::GetSettingsForSymbol(int symbolIndex) const {
    // Null means either an index outside the list or an empty entry; callers cannot tell the two
    // apart.
    if (symbolIndex < 0 || symbolIndex >= static_cast<int>(_symbolSettings.size())) {
        return nullptr;
    }
    return _symbolSettings[static_cast<std::size_t>(symbolIndex)].get();
}

int ABaseSlotGameService::GetRandomSymbolCache() {
    return _symbolCaches.Random();
}

void ABaseSlotGameService::IncreaseBetPerLine() {
    // At the highest bet this asks for an index past the end, which SetBetPerLine ignores, so the
    // bet does not wrap round to the lowest. DecreaseBetPerLine relies on the same check at index
    // 0.
    SetBetPerLine(_slotGameClientData.BetPerLineIndex + 1);
}

void ABaseSlotGameService::DecreaseBetPerLine() {
    SetBetPerLine(_slotGameClientData.BetPerLineIndex - 1);
}

void ABaseSlotGameService::SetMaxBetPerLine() {
    // An empty bet list makes this −1, which is ignored as well.
    SetBetPerLine(static_cast<int>(SlotViewModel->BetsPerLine().size()) - 1);
}

bool ABaseSlotGameService::IsMinBet() const {
    return _slotGameClientData.BetPerLineIndex == 0;
}

bool ABaseSlotGameService::IsMaxBet() const {
    // With an empty list the last index is −1, so index 0 counts as both the lowest and the
    // highest bet.
    return _slotGameClientData.BetPerLineIndex >= static_cast<int>(SlotViewModel->BetsPerLine().size()) - 1;
}

void ABaseSlotGameService::SetBetPerLine(int betPerLineIndex) {
    if (betPerLineIndex < 0 || betPerLineIndex >= static_cast<int>(SlotViewModel->BetsPerLine().size())) {
        return;
    }
    _slotGameClientData.BetPerLineIndex = betPerLineIndex;
    StoreClientData();
}

void ABaseSlotGameService::StoreClientData() {
    // Uses the key that Initialize loads from, so a changed SlotGameId loses sight of the stored
    // bet.
    KeyValueStorage->Store(SlotGameId(), std::optional<SlotGameClientData>(_slotGameClientData));
}

Engine::Transform* ABaseSlotGameService::GetSymbolPoolRoot(int /*symbolIndex*/, bool /*isAnimation*/) const {
    return _symbolPoolRoot.Get();
}

Rx::Observable<Rx::Unit> ABaseSlotGameService::PlayFanfare() {
    // Kept in a member even when no fanfare is shown, because the spin's analytics read it later
    // through LastFanfareType.
    _fanfareType = SelectFanfare();
    if (_fanfareType == FanfareType::NoFanfare) {
        return Rx::Observable<>::ReturnUnit();
    }
    // A fanfare interrupts an auto-spin series, so the next spin does not start by itself after
    // it.
    StopSpin();
    const auto index = static_cast<std::size_t>(_fanfareType);
    // NoFanfare, the one negative value, has returned above, so the cast gives a real index. A
    // list that is too short and an empty slot both end as null.
    ISlotFanfareView* fanfare = index < _fanfares.size() ? _fanfares[index] : nullptr;
    if (fanfare == nullptr) {
        Log::Error(std::string("No fanfare view for ") + FanfareTypeName(_fanfareType));
        // Still gives its one unit, so a caller that waits for the fanfare goes on without it.
        return Rx::Observable<>::ReturnUnit();
    }
    fanfare->Show();
    // Putting a new subscription into the serial disposable disposes of the former one, so the
    // sound of an earlier fanfare is let go here.
    _fanfareSound.Set(AudioService
                          ->PlaySoundAsObservable(fanfare->SoundClip(), fanfare->SoundDelay(),
                                                  fanfare->SoundVolume(), 1.0f, false)
                          .Subscribe());
    // The event is listened to from the moment the result is subscribed to, which callers should
    // do at once: an end that comes earlier is not seen.
    return Rx::Observable<>::FromEvent(fanfare->AnimationFinished()).First().AsUnitObservable();
}

}  // namespace Tovak::SlotClient
