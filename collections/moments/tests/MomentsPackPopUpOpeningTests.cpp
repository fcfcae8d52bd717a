// How the collections' pop-up service opens a moments pack: a pack with cards opens the pack pop-up, one
// without cards collects at once and shows nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/contracts/popups/CollectionsPopUpService.h"
#include "collections/contracts/testing/FakeMomentsShadowService.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application::Testing {
namespace {

TEST(MomentsPackPopUpOpeningTest, APackWithoutCardsCollectsAtOnceWithoutAPopUp) {
    // Turns the feature on in the shared configuration. There is no fixture here, so the test has
    // to put it back itself.
    Framework::Config::UpdateMomentsConfig(true, false, 0);
    auto gatekeeper = std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    CollectionsPopUpService popUps(gatekeeper, std::make_shared<FakeMomentsShadowService>());
    // Both passes use one service and one gatekeeper, hence the clearing of the addresses. Zero
    // cards must give one collect and no address; two cards give no collect and one address.
    for (int cards : {0, 2}) {
        SCOPED_TRACE(cards);
        gatekeeper->addresses.clear();
        Api::PackReward pack;
        for (int i = 0; i < cards; ++i) {
            pack.add_cards()->set_card_id("c" + std::to_string(i));
        }
        int collected = 0;
        Rx::Testing::Recorder<Rx::Unit> shown;
        // The stream completes once in both cases, so only the counter and the addresses tell them
        // apart. The callback refers to this pass's counter and must not be used after the pass
        // ends.
        shown.Watch(popUps.ShowMomentsPackRewardPopUp(pack, nullptr, false, true, [&collected] {
            ++collected;
            return Rx::Observable<>::ReturnUnit();
        }));
        EXPECT_EQ(shown.completions, 1);
        EXPECT_EQ(collected, cards == 0 ? 1 : 0) << "the pop-up collects when it is confirmed";
        EXPECT_EQ(gatekeeper->addresses,
                  cards == 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{
                                   std::string(CollectionsPopUpAddresses::MomentsPackRewardPopUp)});
    }
    // EXPECT does not leave the test, so this line is reached even after a mismatch. An ASSERT
    // above could leave the feature on for later tests.
    Framework::Config::UpdateMomentsConfig(false, false, 0);
}

}  // namespace
}  // namespace Tovak::Application::Testing
