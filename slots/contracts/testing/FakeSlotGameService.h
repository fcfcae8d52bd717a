/*
 * Lets a test drive the solo views without an engine: the views read the public fields, and their
 * commands end up as log lines that change nothing else. Spin does not leave Idle and the bet
 * calls leave betPerLine and totalBet alone, so the test makes such changes itself, using SetState
 * when the views must be told.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "slots/contracts/solo/ISlotGameService.h"

namespace Tovak::Slots {

// The solo slot engine as the solo views' tests see it. Records its calls as lines in calls:
// "IncreaseBetPerLine", "DecreaseBetPerLine", "SetMaxBetPerLine", "Spin(true)", "Stop", "SpawnSymbol(2)",
// "DespawnSymbol". SetState changes the state and notifies. Symbols spawn from spawned (null beyond it).
class FakeSlotGameService : public ISlotGameService {
public:
    Core::Event<>& OnStartSpin() override { return onStartSpin; }
    // The type is qualified because inside the class the plain name SlotGameState finds this
    // method, not the enum.
    Slots::SlotGameState SlotGameState() const override { return state; }
    Rx::Observable<Rx::Unit> SlotGameStateChanged() const override { return stateChanged; }
    Rx::ReadOnlyReactiveProperty<int> RollingPayout() const override { return rollingPayout; }
    int Payout() const override { return payout; }
    int BetPerLine() const override { return betPerLine; }
    int TotalBet() const override { return totalBet; }
    bool WasSpinStopped() const override { return wasSpinStopped; }
    bool IsAutoSpin() const override { return isAutoSpin; }
    bool IsFreeSpin() const override { return isFreeSpin; }
    void IncreaseBetPerLine() override { calls->emplace_back("IncreaseBetPerLine"); }
    void DecreaseBetPerLine() override { calls->emplace_back("DecreaseBetPerLine"); }
    void SetMaxBetPerLine() override { calls->emplace_back("SetMaxBetPerLine"); }
    void Spin(bool autoSpin) override {
        calls->emplace_back(std::string("Spin(") + (autoSpin ? "true" : "false") + ")");
    }
    void Stop() override { calls->emplace_back("Stop"); }
    // A reel past the end of the list starts at 0: with {4, 7}, reel 1 gets 7 and reel 2 gets 0.
    int GetInitialReelPosition(int reelIndex) override {
        return reelIndex < static_cast<int>(initialReelPositions.size())
                   ? initialReelPositions[static_cast<std::size_t>(reelIndex)]
                   : 0;
    }
    // Logged before the lookup, so a request that yields null shows up too. There is no pool:
    // asking twice for hash 2 returns the same view, despawned or not.
    SymbolView* SpawnSymbol(int symbolHash) override {
        calls->emplace_back("SpawnSymbol(" + std::to_string(symbolHash) + ")");
        return symbolHash >= 0 && symbolHash < static_cast<int>(spawned.size())
                   ? spawned[static_cast<std::size_t>(symbolHash)]
                   : nullptr;
    }
    void DespawnSymbol(SymbolView* /*symbolView*/) override { calls->emplace_back("DespawnSymbol"); }
    // The pointer is borrowed from settings and lasts only as long as that entry's object.
    const ISymbolSettings* GetSettingsForSymbol(int symbolHash) const override {
        return symbolHash >= 0 && symbolHash < static_cast<int>(settings.size())
                   ? settings[static_cast<std::size_t>(symbolHash)].get()
                   : nullptr;
    }
    // A fixed answer in place of a random pick, which keeps the filler symbols predictable.
    int GetRandomSymbolHash() override { return randomSymbolHash; }

    // The state is stored before the notification, so a handler that reads SlotGameState sees the
    // new one. Repeating the current state notifies again.
    void SetState(Slots::SlotGameState next) {
        state = next;
        stateChanged.OnNext(Rx::Unit{});
    }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    Core::Event<> onStartSpin;
    Slots::SlotGameState state = Slots::SlotGameState::Loading;
    Rx::Subject<Rx::Unit> stateChanged;
    // Independent of payout: a test moves each by itself.
    Rx::ReactiveProperty<int> rollingPayout{0};
    int payout = 0;
    int betPerLine = 0;
    int totalBet = 0;
    bool wasSpinStopped = false;
    bool isAutoSpin = false;
    bool isFreeSpin = false;
    std::vector<int> initialReelPositions;
    // Indexed by symbol hash and not owned; the test keeps the views alive while they are in use.
    std::vector<SymbolView*> spawned;
    std::vector<std::shared_ptr<ISymbolSettings>> settings;
    int randomSymbolHash = ParsedSymbol::BlankSymbolHash;
};

}  // namespace Tovak::Slots
