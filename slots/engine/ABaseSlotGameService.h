#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/AMonoService.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/contracts/ParsedSymbol.h"
#include "slots/contracts/SlotGameClientData.h"
#include "slots/engine/SymbolCaches.h"

namespace Tovak::Application {
class ICollectionsService;
class IRewardViewModel;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IApplicationService;
class IAudioService;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class ISlotFanfareView;
class ISlotLimitService;
class ISlotPaytable;
class ISlotViewModel;

// The part of a slot game's engine that does not depend on its reel views: the symbols and their view
// pools, the parsed strips, the bet kept across runs, the published state, the pay table and the fanfares.
// A component of the game's scene; the container injects it, calls Initialize once and Dispose when the
// scene goes. A copy takes the scene's fields and nothing of the run-time state.
struct SlotGameSceneFields {
    // The pay table's button and pop-up, may be absent.
    ISlotPaytable* _paytable = nullptr;
    // The game's symbols; a symbol's index is its place here. A missing entry is refused.
    std::vector<std::shared_ptr<ISymbolSettings>> _symbolSettings;
    Engine::Ref<Engine::Transform> _symbolPoolRoot;
    // By FanfareType value.
    std::vector<ISlotFanfareView*> _fanfares;

    // A copy of the scene pools its symbols under its own root.
    using Level = Di::Level<SlotGameSceneFields>;
    using References = Engine::References<&SlotGameSceneFields::_symbolPoolRoot>;
};

class ABaseSlotGameService : public Framework::AMonoService,
                             public SlotGameSceneFields,
                             public ISlotGameService {
public:
    // Values 0 to 4 index _fanfares.
    enum class FanfareType : int {
        NoFanfare = -1,
        BigWin = 0,
        HugeWin = 1,
        MassiveWin = 2,
        Jackpot = 3,
        GrandJackpot = 4,
    };
    static const char* FanfareTypeName(FanfareType type);

    void Init(std::shared_ptr<Di::Instantiator> instantiator, std::shared_ptr<ISlotViewModel> slotViewModel,
              std::shared_ptr<Framework::IAudioService> audioService,
              std::shared_ptr<Application::IRewardViewModel> rewardViewModel,
              std::shared_ptr<Application::ICollectionsService> collectionsService,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
              std::shared_ptr<ISlotLimitService> slotLimitService,
              std::shared_ptr<ISymbolViewPoolFactory> symbolViewPoolFactory);
    using Level = Di::Level<ABaseSlotGameService>;
    using Injection = Di::Method<&ABaseSlotGameService::Init>;

    void Initialize() override;
    void Dispose() override;

    SlotClient::SlotGameState SlotGameState() const override { return _slotGameState; }
    Rx::Observable<Rx::Unit> SlotGameStateChanged() const override;
    int BetPerLine() const override;
    int LinesCount() const override;
    // The storage key of the game's client data.
    virtual std::string SlotGameId() const = 0;
    int BetPerLineIndex() const { return _slotGameClientData.BetPerLineIndex; }

    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int symbolIndex) override;
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbolView) override;
    const ISymbolSettings* GetSettingsForSymbol(int symbolIndex) const override;
    int GetRandomSymbolCache() override;

    void IncreaseBetPerLine() override;
    void DecreaseBetPerLine() override;
    void SetMaxBetPerLine() override;
    bool IsMinBet() const override;
    bool IsMaxBet() const override;
    // Ends an auto-spin series or lands the spin; the spin flow's.
    void StopSpin() override = 0;

    const std::vector<std::optional<std::vector<ParsedSymbol>>>& ParsedReels() const { return _parsedReels; }
    const std::unordered_map<std::string, int>& SymbolCodeToCacheMap() const {
        return _symbolCaches.CodeToIndex();
    }
    FanfareType LastFanfareType() const { return _fanfareType; }

protected:
    ABaseSlotGameService() = default;
    ABaseSlotGameService(const ABaseSlotGameService& other)
        : AMonoService(other), SlotGameSceneFields(other) {}

    // On the model's Initialized: parses the strips, then RestoreState.
    virtual void OnInitialized();
    // Pulls a stored bet index beyond the bet list back to the last bet, then Idle.
    virtual void RestoreState();
    void RestoreBetPerLine();
    // The game's fanfare for the last spin, then shows it: one unit when its animation ends, at once without
    // one.
    Rx::Observable<Rx::Unit> PlayFanfare();
    virtual FanfareType SelectFanfare() = 0;
    // Reel index → strip index.
    virtual int RouteReelIndex(int reelIndex) const { return reelIndex; }
    virtual Engine::Transform* GetSymbolPoolRoot(int symbolIndex, bool isAnimation) const;
    virtual bool IsSymbolValidForRandom(const ISymbolSettings& setting) const {
        return !setting.IsBlankSymbol();
    }
    // Ignores an index outside the bet list; otherwise stores it at once.
    virtual void SetBetPerLine(int betPerLineIndex);
    // Nothing for the same state; otherwise the pay table's button is usable exactly outside Loading, and the
    // change is published.
    void SetSlotGameState(SlotClient::SlotGameState state);

    std::shared_ptr<Di::Instantiator> Instantiator;
    std::shared_ptr<ISlotViewModel> SlotViewModel;
    std::shared_ptr<Framework::IAudioService> AudioService;
    std::shared_ptr<Application::IRewardViewModel> RewardViewModel;
    std::shared_ptr<Application::ICollectionsService> CollectionsService;
    std::shared_ptr<Framework::IApplicationService> ApplicationService;
    std::shared_ptr<Framework::IKeyValueStorage> KeyValueStorage;
    std::shared_ptr<ISlotLimitService> SlotLimitService;
    std::shared_ptr<ISymbolViewPoolFactory> SymbolViewPoolFactory;

private:
    void BuildSymbolCaches();
    void StoreClientData();

    SlotClient::SlotGameState _slotGameState = SlotClient::SlotGameState::Loading;
    SlotGameClientData _slotGameClientData;
    SymbolCaches _symbolCaches;
    std::vector<std::optional<std::vector<ParsedSymbol>>> _parsedReels;
    FanfareType _fanfareType = FanfareType::NoFanfare;
    std::shared_ptr<Rx::Subject<Rx::Unit>> _slotGameStateChanged;
    Rx::SerialDisposable _fanfareSound;
};

}  // namespace Tovak::SlotClient
