/*
 * Exercises two helper components of the room simulator on real scene objects. The service tester
 * passes its calls to the game service found on its own object, so a fake service placed beside it
 * keeps the bet and a log of calls for the test to read back. The dummy symbol writes its code
 * into a label and switches that label's object on or off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Label.h"
#include "simulators/room/DummySymbolView.h"
#include "simulators/room/SlotGameServiceTester.h"
#include "slots/contracts/ISlotGameService.h"

namespace Tovak::SlotClient {
namespace {

// The room engine's game service as far as the tester reaches it: the bet, and a record of its calls.
class FakeGameService final : public Engine::Component, public ISlotGameService {
public:
    Core::Event<>& OnStartSpin() override { return onStartSpin_.Get(); }
    SlotClient::SlotGameState SlotGameState() const override { return SlotClient::SlotGameState::Idle; }
    // The state is fixed at Idle, so there is no change to report and the stream stays silent.
    Rx::Observable<Rx::Unit> SlotGameStateChanged() const override {
        return Rx::Observable<>::Never<Rx::Unit>();
    }
    Rx::ReadOnlyReactiveProperty<std::int64_t> RollingPayout() const override { return rollingPayout_.Get(); }
    std::int64_t TotalPayout() const override { return 0; }
    int LinesCount() const override { return 35; }
    int BetPerLine() const override { return betPerLine; }
    // The total follows the bet over the 35 lines: 20 per line gives 700, and 30 gives 1050.
    int TotalBet() const override { return betPerLine * 35; }
    bool WasSpinStopped() const override { return false; }
    bool IsAutoSpin() const override { return false; }
    bool IsFreeSpin() const override { return false; }
    bool IsMinBet() const override { return false; }
    bool IsMaxBet() const override { return false; }
    // Bet steps change the number directly, without a limit, and are left out of the call log; a
    // test sees them through BetPerLine.
    void IncreaseBetPerLine() override { betPerLine += 10; }
    void DecreaseBetPerLine() override { betPerLine -= 10; }
    void SetMaxBetPerLine() override { calls.emplace_back("SetMaxBetPerLine"); }
    // The argument is written into the entry so that a test can tell a manual spin from an
    // automatic one.
    void Spin(bool isAutoSpin) override { calls.emplace_back(isAutoSpin ? "Spin(true)" : "Spin(false)"); }
    void StopSpin() override { calls.emplace_back("StopSpin"); }
    int GetInitialReelPosition(int /*reelIndex*/) override { return 0; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int /*symbolIndex*/) override { return nullptr; }
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& /*symbolView*/) override {}
    const ISymbolSettings* GetSettingsForSymbol(int /*symbolIndex*/) const override { return nullptr; }
    int GetRandomSymbolCache() override { return 0; }

    int betPerLine = 20;
    std::vector<std::string> calls;

private:
    Engine::NotCopied<Core::Event<>> onStartSpin_;
    Engine::NotCopied<Rx::ReactiveProperty<std::int64_t>> rollingPayout_;
};

TEST(RoomSlotTestersTest, TheServiceTesterDrivesTheServiceOnItsObjectAndReadsZeroWithoutOne) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& alone = f.scene.CreateObject("Alone");
    auto& lonely = alone.AddComponent<SlotGameServiceTester>();
    EXPECT_EQ(lonely.BetPerLine(), 0);
    // Without a service on the object both calls must simply return; the test passes by getting
    // past them.
    lonely.Spin();
    lonely.IncreaseBetPerLine();

    Engine::SceneObject& game = f.scene.CreateObject("Game");
    auto& service = game.AddComponent<FakeGameService>();
    auto& tester = game.AddComponent<SlotGameServiceTester>();
    EXPECT_EQ(tester.BetPerLine(), 20);
    tester.IncreaseBetPerLine();
    tester.IncreaseBetPerLine();
    tester.DecreaseBetPerLine();
    // Two steps up and one down: 20 + 10 + 10 - 10 = 30.
    EXPECT_EQ(tester.BetPerLine(), 30);
    tester.Spin();
    EXPECT_EQ(service.calls, std::vector<std::string>{"Spin(false)"}) << "a manual spin";
}

TEST(RoomSlotTestersTest, TheDummySymbolShowsItsCodeAndHidesAnEmptyOne) {
    Engine::Testing::SceneFixture f;
    auto& symbol = f.scene.CreateObject("Symbol").AddComponent<DummySymbolView>();
    symbol.SetOnSymbolText("H1");  // no text component: nothing happens
    Engine::SceneObject& label = f.scene.CreateObject("Code");
    // The label sits on an object of its own, so hiding it leaves the symbol's object active.
    symbol._codeText = &label.AddComponent<Engine::Label>();
    symbol.SetOnSymbolText("Wild");
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(symbol._codeText->Text(), "Wild");
    symbol.SetOnSymbolText("");
    EXPECT_FALSE(label.ActiveSelf()) << "an empty code hides the text";
    // An empty code only deactivates the label's object and leaves the old text in place, so
    // Text() alone does not tell what is on show.
    EXPECT_EQ(symbol._codeText->Text(), "Wild");
    symbol.SetOnSymbolText("L2");
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(symbol._codeText->Text(), "L2");
}

}  // namespace
}  // namespace Tovak::SlotClient
