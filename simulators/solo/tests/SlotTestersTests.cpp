/*
 * Checks the two small scene helpers, the service tester and the placeholder symbol, on objects of
 * a test scene. Each is tried first without the component it depends on, then with it, so both the
 * quiet case and the working one are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Label.h"
#include "simulators/solo/DummySymbolView.h"
#include "simulators/solo/SlotGameServiceTester.h"
#include "slots/contracts/testing/FakeSlotGameService.h"

namespace Tovak::Slots {
namespace {

// The recording solo game service, as a component of the tester's object.
class FakeSlotGameComponent final : public Engine::Component, public FakeSlotGameService {
public:
    // Declaring the copy constructor below removes the implicit default one, which AddComponent
    // needs here.
    FakeSlotGameComponent() = default;
    // A copy records on its own.
    FakeSlotGameComponent(const FakeSlotGameComponent& other) : Engine::Component(other) {}
};

TEST(SoloSlotTestersTest, TheServiceTesterDrivesTheServiceOnItsObjectAndReadsZeroWithoutOne) {
    Engine::Testing::SceneFixture f;
    auto& lonely = f.scene.CreateObject("Alone").AddComponent<SlotGameServiceTester>();
    EXPECT_EQ(lonely.BetPerLine(), 0);
    lonely.Spin();
    lonely.DecreaseBetPerLine();

    Engine::SceneObject& game = f.scene.CreateObject("Game");
    // The service is added before the tester, because the tester looks for it when it is created.
    auto& service = game.AddComponent<FakeSlotGameComponent>();
    service.betPerLine = 500;
    auto& tester = game.AddComponent<SlotGameServiceTester>();
    EXPECT_EQ(tester.BetPerLine(), 500);
    tester.IncreaseBetPerLine();
    tester.DecreaseBetPerLine();
    tester.Spin();
    // The whole record is compared, so the order counts too, and reading BetPerLine must leave no
    // entry in it.
    EXPECT_EQ(*service.calls,
              (std::vector<std::string>{"IncreaseBetPerLine", "DecreaseBetPerLine", "Spin(false)"}));
}

TEST(SoloSlotTestersTest, TheDummySymbolShowsItsCodeAndHidesAnEmptyOne) {
    Engine::Testing::SceneFixture f;
    auto& symbol = f.scene.CreateObject("Symbol").AddComponent<DummySymbolView>();
    symbol.SetOnSymbolText("Low2");  // no text component: nothing happens
    Engine::SceneObject& label = f.scene.CreateObject("Code");
    // The label sits on an object of its own, so hiding it leaves the symbol's object active.
    symbol._codeText = &label.AddComponent<Engine::Label>();
    symbol.SetOnSymbolText("Low2");
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(symbol._codeText->Text(), "Low2");
    symbol.SetOnSymbolText("");
    EXPECT_FALSE(label.ActiveSelf()) << "an empty code hides the text";
}

}  // namespace
}  // namespace Tovak::Slots
