#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "liveops/contracts/testing/FakeBingoHallViewModel.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "lobby/contracts/testing/FakeLobbyViewModel.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallMilestone.pb.h"

namespace Tovak::Application::Views::Testing {

// The bingo hall's views over the event views' context with the hall's view model, the live-ops pop-ups,
// the generic pop-ups and the lobby faked; the hall is on, with its logo and icon drawn at known addresses.
class BingoHallViewsTest : public ::testing::Test, public EventViewsFixture {
protected:
    // A name that takes two lines where it is shown in full.
    static constexpr const char* LongName = "Riverside Community Bingo & Social Club of Greater Millbrook";

    BingoHallViewsTest() {
        container.Bind<IBingoHallViewModel>().FromInstance(
            std::static_pointer_cast<IBingoHallViewModel>(hall));
        container.Bind<ILiveOpsPopUps>().FromInstance(std::static_pointer_cast<ILiveOpsPopUps>(popUps));
        container.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(generic));
        container.Bind<ILobbyViewModel>().FromInstance(std::static_pointer_cast<ILobbyViewModel>(lobby));
        hall->enabled.SetValue(true);
        hall->name = "Riverside Bingo";
        hall->logoUrl = "/event-art/popup.png";
        hall->iconUrl = "/event-art/bingo.png";
    }

    // The track of the milestones at these rounds, with `rounds_played`; each claimed and used as given.
    static Api::BingoHallProgressResponse Track(int played, const std::vector<int>& rounds,
                                                const std::vector<std::pair<bool, bool>>& claimedUsed = {}) {
        static const char* const prizes[] = {"Free Book of 6", "Free Drink",  "2 Free Books",
                                             "$5 Voucher",     "$10 Voucher", "$25 Voucher"};
        Api::BingoHallProgressResponse progress;
        progress.set_rounds_played(played);
        progress.set_address("Riverside Community Bingo & Social Club\n12 Mill Lane, Riverside");
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            Api::BingoHallMilestone& milestone = *progress.add_milestones();
            milestone.set_rounds(rounds[i]);
            milestone.set_rewards(prizes[i % 6]);
            if (i < claimedUsed.size()) {
                milestone.set_claimed(claimedUsed[i].first);
                milestone.set_used(claimedUsed[i].second);
            }
        }
        return progress;
    }

    std::shared_ptr<FakeBingoHallViewModel> hall = std::make_shared<FakeBingoHallViewModel>();
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeLobbyViewModel> lobby = std::make_shared<FakeLobbyViewModel>();
};

}  // namespace Tovak::Application::Views::Testing
