/*
 * Gives slot views an in-memory ISlotGameService: a test writes the public fields, the view reads
 * them back through the overrides, and the commands the view issues are appended to the calls log.
 * The bet getters all derive from betIndex and betsPerLine, so the stepping commands only move the
 * index. Spin and StopSpin do not advance the game; a test does that with SetState, the one method
 * here that raises SlotGameStateChanged. Writing the state field directly changes what the getter
 * returns but tells no subscriber.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "slots/contracts/ISlotGameService.h"

namespace Tovak::SlotClient::Testing {

// The room machine's game service as its views' tests see it. Records "Spin(false)", "Spin(true)",
// "StopSpin", "IncreaseBetPerLine", "DecreaseBetPerLine" and "SetMaxBetPerLine" in calls; the bet steps walk
// betsPerLine (TotalBet is the step times lines) and StopSpin sets WasSpinStopped. SetState notifies.
class FakeRoomGameService final : public ISlotGameService {
public:
    Core::Event<>& OnStartSpin() override { return onStartSpin; }
    SlotClient::SlotGameState SlotGameState() const override { return state; }
    Rx::Observable<Rx::Unit> SlotGameStateChanged() const override { return stateChanged; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> RollingPayout() const override { return rollingPayout; }
    std::int64_t TotalPayout() const override { return totalPayout; }
    int LinesCount() const override { return lines; }
    // betIndex is used unchecked, so a test that sets it must keep it inside betsPerLine. Index 2
    // gives 50 a line, and with 35 lines TotalBet gives 1750.
    int BetPerLine() const override { return betsPerLine[static_cast<std::size_t>(betIndex)]; }
    int TotalBet() const override { return BetPerLine() * lines; }
    bool WasSpinStopped() const override { return wasSpinStopped; }
    bool IsAutoSpin() const override { return isAutoSpin; }
    bool IsFreeSpin() const override { return isFreeSpin; }
    bool IsMinBet() const override { return betIndex == 0; }
    bool IsMaxBet() const override { return betIndex + 1 == static_cast<int>(betsPerLine.size()); }
    void IncreaseBetPerLine() override {
        // Logged before the limit is tested, so a press at the highest bet still shows in calls
        // while betIndex stays where it is.
        calls->emplace_back("IncreaseBetPerLine");
        betIndex = IsMaxBet() ? betIndex : betIndex + 1;
    }
    void DecreaseBetPerLine() override {
        calls->emplace_back("DecreaseBetPerLine");
        betIndex = IsMinBet() ? betIndex : betIndex - 1;
    }
    void SetMaxBetPerLine() override {
        calls->emplace_back("SetMaxBetPerLine");
        betIndex = static_cast<int>(betsPerLine.size()) - 1;
    }
    void Spin(bool autoSpin) override { calls->emplace_back(autoSpin ? "Spin(true)" : "Spin(false)"); }
    void StopSpin() override {
        calls->emplace_back("StopSpin");
        // Nothing in the class sets this back to false, so a test that goes on to another spin
        // clears it itself.
        wasSpinStopped = true;
    }

    int GetInitialReelPosition(int /*reelIndex*/) override { return 0; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int /*symbolIndex*/) override { return nullptr; }
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& /*symbolView*/) override {}
    const ISymbolSettings* GetSettingsForSymbol(int /*symbolIndex*/) const override { return nullptr; }
    int GetRandomSymbolCache() override { return -1; }

    void SetState(SlotClient::SlotGameState next) {
        // Stored before the notification, so a handler that reads SlotGameState() sees the new
        // state. There is no comparison with the old one: setting the same state twice notifies
        // twice.
        state = next;
        stateChanged.OnNext(Rx::Unit{});
    }

    // Held by shared pointer, so a copy of it reads the same log and keeps it alive after the fake
    // is gone.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    Core::Event<> onStartSpin;
    SlotClient::SlotGameState state = SlotClient::SlotGameState::Loading;
    Rx::Subject<Rx::Unit> stateChanged;
    Rx::ReactiveProperty<std::int64_t> rollingPayout{0};
    std::int64_t totalPayout = 0;
    int lines = 35;
    std::vector<int> betsPerLine = {10, 20, 50, 100, 500};
    int betIndex = 0;
    bool wasSpinStopped = false;
    bool isAutoSpin = false;
    bool isFreeSpin = false;
};

}  // namespace Tovak::SlotClient::Testing
