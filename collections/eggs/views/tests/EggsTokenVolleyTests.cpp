// A reward's egg tiles flying to the top bar's egg target through the overlay's own flying-token service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/eggs/views/EggBadgeTemplates.h"
#include "collections/eggs/views/EggsFlyingTokenTargetView.h"
#include "framework/tests/FlyingTokenFixture.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

// The reward views fly each egg tile as a volley of its item; the service sends every egg to its egg target,
// here the top bar's own, handed over as the top bar's holder hands it. The target shows while the eggs fly,
// with the most valuable egg's picture, and hides once the last has landed and its clips have played.
TEST(EggsTokenVolleyTest, AnEggRewardsTilesLandOnTheTopBarsEggTargetWhichShowsTheBestEggUntilTheyHaveLanded) {
    Framework::Testing::FlyingTokenFixture f;
    f.Start();
    const auto made = f.context->Container().InstantiateComponent<EggsFlyingTokenTargetView>(
        *EggBadgeTemplates::BuildTokenTarget(), Engine::HandleOf(f.overlay).get());
    EggsFlyingTokenTargetView& target = *made;
    f.service._eggsIncubator = &target;
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.1), 10);
    ASSERT_FALSE(target.Object().ActiveSelf()) << "hidden until eggs fly to it";

    std::vector<Rx::Disposable> volleys;
    for (const auto& [item, amount] : {std::pair{Api::EggsSilver, 1}, std::pair{Api::EggsGold, 2}}) {
        volleys.push_back(
            f.service.SendItemTokenVolley(item, f.Screen({0, -4, 0}), amount, 0, 0.4f, 0.1f, 0, 0, 0)
                .Subscribe());
    }
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.7), 100);
    EXPECT_TRUE(target.Object().ActiveSelf()) << "shown while the eggs fly";
    std::vector<std::string> shown;
    for (std::size_t index = 0; index < target._eggs.size(); ++index) {
        if (target._eggs[index]->ActiveSelf()) {
            shown.push_back("egg " + std::to_string(index));
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"egg 2"}) << "the gold egg's picture";

    f.driver.RunFor(Core::TimeSpan::FromSeconds(3), 300);
    EXPECT_EQ(target.Usage(), 0) << "every egg landed";
    EXPECT_FALSE(target.Object().ActiveSelf()) << "hidden again once the last egg's clips have played";
    for (Rx::Disposable& volley : volleys) {
        volley.Dispose();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
